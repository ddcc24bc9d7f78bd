#ifndef TOLVANE_APP_WIN32_CHOSEN_PATHS_H_
#define TOLVANE_APP_WIN32_CHOSEN_PATHS_H_

#include <string>
#include <vector>

namespace tolvane {

// The paths an Explorer-style open dialog leaves in its buffer |chosen|: one file chosen
// gives its full path; several give their folder, then each name, every part ended by a
// NUL and the last by two. The buffer must end in two NULs either way.
std::vector<std::string> ChosenPaths(const char* chosen);

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_CHOSEN_PATHS_H_
