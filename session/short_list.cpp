/*
 * Joins the leading lines into one text and replaces those past the limit with a count.
 */
#include "session/short_list.h"

#include <algorithm>

namespace tolvane {

std::string ShortList(const std::vector<std::string>& lines, const char* lineEnd) {
  std::string text;
  size_t shown = std::min(lines.size(), kShownLines);
  for (size_t i = 0; i < shown; ++i) text += lines[i] + lineEnd;
  // Exactly ten lines get no count; twelve end with "and 2 more".
  if (lines.size() > shown) text += "and " + std::to_string(lines.size() - shown) + " more" + lineEnd;
  return text;
}

}  // namespace tolvane
