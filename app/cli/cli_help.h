#ifndef TOLVANE_APP_CLI_CLI_HELP_H_
#define TOLVANE_APP_CLI_CLI_HELP_H_

#include <string>

namespace tolvane {

// What --help prints: usage, options and exit statuses.
std::string HelpText();

// What --version prints.
std::string VersionText();

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_CLI_HELP_H_
