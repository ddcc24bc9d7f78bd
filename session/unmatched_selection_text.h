#ifndef TOLVANE_SESSION_UNMATCHED_SELECTION_TEXT_H_
#define TOLVANE_SESSION_UNMATCHED_SELECTION_TEXT_H_

#include <string>
#include <vector>

namespace tolvane {

// A window's message about the keys of a selection file that named nothing in the
// headers (HeaderSession::ApplySelection): a line saying so, then a ShortList of the
// keys, each line ended by |newline|.
std::string UnmatchedSelectionText(const std::vector<std::string>& keys, const char* newline);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_UNMATCHED_SELECTION_TEXT_H_
