#ifndef TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_
#define TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "cpp/clang_diagnostic.h"

namespace tolvane {

// How many errors a window's message lists before it counts the rest.
constexpr size_t kShownDiagnostics = 10;

// A window's message about the errors libclang read past: the first kShownDiagnostics as
// compilers write them, one a line ended by |lineEnd|, then "and N more" for the rest.
// A box of hundreds of lines would run off the screen.
std::string DiagnosticsText(const std::vector<ClangDiagnostic>& diagnostics, const char* lineEnd);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_DIAGNOSTICS_TEXT_H_
