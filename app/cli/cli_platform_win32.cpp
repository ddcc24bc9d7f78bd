#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "app/cli/cli_platform.h"

namespace tolvane {

void UseBinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }

const char* TagGeneratorInstallHint() {
  return "Place ctags.exe (Exuberant Ctags) beside Tolvane.exe and tolvane-cli.exe,\n"
         "or name it with --ctags=PATH.\n";
}

}  // namespace tolvane
