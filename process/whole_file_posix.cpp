#include <cstdio>

#include "process/whole_file.h"

namespace tolvane {

bool MoveOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace tolvane
