#ifndef TOLVANE_APP_CLI_CLI_COMMAND_H_
#define TOLVANE_APP_CLI_CLI_COMMAND_H_

#include <ostream>
#include <string>
#include <vector>

namespace tolvane {

// Does what the command line |arguments| (those after the program name) ask and
// returns the exit status (exit_status.h). The result goes to |out| in one piece, and
// only when nothing failed; messages and warnings go to |err|. |out| should be binary
// so that CR LF line ends stay as written.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_CLI_COMMAND_H_
