#include "session/diagnostics_text.h"

#include "session/short_list.h"

namespace tolvane {

std::string DiagnosticsText(const std::vector<ClangDiagnostic>& diagnostics, const char* lineEnd) {
  std::vector<std::string> lines;
  for (const ClangDiagnostic& diagnostic : diagnostics)
    lines.push_back(FormatClangDiagnostic(diagnostic));
  return ShortList(lines, lineEnd);
}

}  // namespace tolvane
