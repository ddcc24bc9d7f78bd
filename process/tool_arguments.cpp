#include "process/tool_arguments.h"

namespace tolvane {

std::string HeaderArgument(const std::string& headerPath) {
  return headerPath.compare(0, 1, "-") == 0 ? "./" + headerPath : headerPath;
}

}  // namespace tolvane
