#include <limits.h>
#include <unistd.h>

#include <string>

#include "process/tool_path.h"

namespace tolvane {

std::string ToolPathBesideProgram(const char* fileName) {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  // Without our own path there is no folder to look in; an empty path fails to start
  // rather than letting a bare name resolve against the current folder.
  if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) return std::string();
  std::string path(buffer, static_cast<size_t>(n));
  std::string::size_type slash = path.rfind('/');
  path.erase(slash == std::string::npos ? 0 : slash + 1);
  return path + fileName;
}

}  // namespace tolvane
