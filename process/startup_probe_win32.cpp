// A Windows helper for the runner's tests: writes the startup record it was given, as
// one line of "name=value" fields.
#include <cstdio>

#include "process/windows_headers_win32.h"

int main() {
  STARTUPINFOA info;
  GetStartupInfoA(&info);
  std::printf("flags=0x%lx show=%u\n", info.dwFlags, info.wShowWindow);
  return 0;
}
