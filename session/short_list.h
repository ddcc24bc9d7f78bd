#ifndef TOLVANE_SESSION_SHORT_LIST_H_
#define TOLVANE_SESSION_SHORT_LIST_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

// How many lines a window's message lists before it counts the rest.
constexpr size_t kShownLines = 10;

// The first kShownLines of |lines|, each ended by |lineEnd|, then "and N more" for the
// rest: a message box of hundreds of lines would run off the screen.
std::string ShortList(const std::vector<std::string>& lines, const char* lineEnd);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_SHORT_LIST_H_
