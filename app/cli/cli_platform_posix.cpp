#include "app/cli/cli_platform.h"

namespace tolvane {

// POSIX streams never translate line ends.
void UseBinaryStdout() {}

const char* TagGeneratorInstallHint() {
  return "Install Exuberant Ctags (the Debian package exuberant-ctags) and link it as 'ctags'\n"
         "beside tolvane-cli, or name it with --ctags=PATH.\n";
}

}  // namespace tolvane
