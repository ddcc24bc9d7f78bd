#ifndef TOLVANE_CPP_CLANG_DIAGNOSTIC_H_
#define TOLVANE_CPP_CLANG_DIAGNOSTIC_H_

#include <cstddef>
#include <string>

namespace tolvane {

// An error clang found in the headers, or in what they include.
struct ClangDiagnostic {
  std::string m_file;  // as clang names it; the set's headers by their absolute paths
  size_t m_line = 0;
  size_t m_column = 0;
  std::string m_message;  // "expected ';' after class"
};

// "garden.h:12:3: error: expected ';' after class", as compilers write it.
std::string FormatClangDiagnostic(const ClangDiagnostic& diagnostic);

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_DIAGNOSTIC_H_
