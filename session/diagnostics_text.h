#ifndef TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_
#define TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_

#include <string>
#include <vector>

#include "cpp/clang_diagnostic.h"

namespace tolvane {

// A window's message about the errors libclang read past: a ShortList of them as
// compilers write them, one a line ended by |lineEnd|.
std::string DiagnosticsText(const std::vector<ClangDiagnostic>& diagnostics, const char* lineEnd);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_
