#include "as2/left_out_section.h"

#include <vector>

#include "as2/source_text.h"

namespace tolvane {

void WriteLeftOut(FileContext& file) {
  std::vector<LeftOutEntry> leftOut = file.Plan().m_leftOut;
  const std::vector<LeftOutEntry>& unselected = file.Selected().m_leftOut;
  leftOut.insert(leftOut.end(), unselected.begin(), unselected.end());
  file.Line();
  if (leftOut.empty()) {
    file.Line("// Left out: nothing.");
    return;
  }
  file.Line("// Left out:");
  for (const LeftOutEntry& entry : leftOut)
    file.Line("//   " + CommentText(entry.m_what) + ": " + CommentText(entry.m_reason));
}

}  // namespace tolvane
