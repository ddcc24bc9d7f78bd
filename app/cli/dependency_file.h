#ifndef TOLVANE_APP_CLI_DEPENDENCY_FILE_H_
#define TOLVANE_APP_CLI_DEPENDENCY_FILE_H_

#include <string>
#include <vector>

namespace tolvane {

// A Make-style dependency file, as Make and Ninja read those compilers write: |target|
// depends on each of |files|, absolute with links followed, each once, in the order first
// named. Spaces, '#' and '$' are escaped as Make reads them.
std::string MakeDependencies(const std::string& target, const std::vector<std::string>& files);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_DEPENDENCY_FILE_H_
