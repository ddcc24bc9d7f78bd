#include "app/cli/cli_platform.h"

#include <cstdio>

namespace tolvane {

// POSIX streams never translate line ends.
void UseBinaryStdout() {}

bool MoveOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

const char* TagGeneratorInstallHint() {
  return "Install Exuberant Ctags (the Debian package exuberant-ctags) and link it as 'ctags'\n"
         "beside tolvane-cli, or name it with --ctags=PATH.\n";
}

}  // namespace tolvane
