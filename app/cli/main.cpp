// tolvane-cli: the registration text for one header, for scripts and builds.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_platform.h"

int main(int argc, char** argv) {
  tolvane::UseBinaryStdout();
  return tolvane::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
