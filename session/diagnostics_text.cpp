#include "session/diagnostics_text.h"

#include <algorithm>

namespace tolvane {

std::string DiagnosticsText(const std::vector<ClangDiagnostic>& diagnostics, const char* lineEnd) {
  std::string text;
  size_t shown = std::min(diagnostics.size(), kShownDiagnostics);
  for (size_t i = 0; i < shown; ++i) text += FormatClangDiagnostic(diagnostics[i]) + lineEnd;
  if (diagnostics.size() > shown)
    text += "and " + std::to_string(diagnostics.size() - shown) + " more" + lineEnd;
  return text;
}

}  // namespace tolvane
