#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>

#include "process/windows_headers_win32.h"

#include "app/cli/cli_platform.h"

namespace tolvane {

void UseBinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }

// The run time's rename will not replace an existing file.
bool MoveOver(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  errno = EACCES;
  return false;
}

const char* TagGeneratorInstallHint() {
  return "Place ctags.exe (Exuberant Ctags) beside Tolvane.exe and tolvane-cli.exe,\n"
         "or name it with --ctags=PATH.\n";
}

}  // namespace tolvane
