/*
 * Writes the closing comment that reports what was left out. WriteLeftOut joins the plan's entries
 * and the selection's into one list, then prints it flat or, for more than one header, through
 * WriteByHeader. Both ways print their entries with WriteEntry, and the entries' text passes
 * through CommentText before it reaches the file.
 */
#include "as2/left_out_section.h"

#include <vector>

#include "as2/source_text.h"

namespace tolvane {

namespace {

void WriteEntry(FileContext& file, const LeftOutEntry& entry, const char* indent) {
  file.Line("//" + std::string(indent) + CommentText(entry.m_what) + ": " +
            CommentText(entry.m_reason));
}

// A set's list goes header by header, in the set's order, each named first as the file
// includes it, without its quotes or brackets.
void WriteByHeader(FileContext& file, const std::vector<LeftOutEntry>& leftOut) {
  const std::vector<std::string>& includes = file.Plan().m_setIncludes;
  std::vector<std::vector<const LeftOutEntry*>> byHeader(includes.size());
  // An index outside the includes falls back to the first header, so its entry is still listed.
  for (const LeftOutEntry& entry : leftOut)
    byHeader[entry.m_header < includes.size() ? entry.m_header : 0].push_back(&entry);
  for (size_t header = 0; header < includes.size(); ++header) {
    if (byHeader[header].empty()) continue;
    const std::string& include = includes[header];
    file.Line("//   " + CommentText(include.substr(1, include.size() - 2)));
    for (const LeftOutEntry* entry : byHeader[header]) WriteEntry(file, *entry, "     ");
  }
}

}  // namespace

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
  // WriteByHeader therefore has at least two headers, and its fallback to header 0 has a list to
  // land in.
  if (file.Plan().m_setIncludes.size() > 1) return WriteByHeader(file, leftOut);
  for (const LeftOutEntry& entry : leftOut) WriteEntry(file, entry, "   ");
}

}  // namespace tolvane
