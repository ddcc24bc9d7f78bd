/*
 * Puts an error's place and message into the single line that compilers print.
 */
#include "cpp/clang_diagnostic.h"

namespace tolvane {

std::string FormatClangDiagnostic(const ClangDiagnostic& diagnostic) {
  return diagnostic.m_file + ":" + std::to_string(diagnostic.m_line) + ":" +
         std::to_string(diagnostic.m_column) + ": error: " + diagnostic.m_message;
}

}  // namespace tolvane
