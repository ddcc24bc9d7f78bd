#ifndef TOLVANE_APP_CLI_CLI_HELP_H_
#define TOLVANE_APP_CLI_CLI_HELP_H_

#include <string>

namespace tolvane {

// What --help prints: usage, options and exit statuses.
std::string HelpText();

// The most tag generator output the programs keep, as the messages name it ("256 MiB").
std::string ToolOutputBound();

// What --version prints.
std::string VersionText();

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_CLI_HELP_H_
