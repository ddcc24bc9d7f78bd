#include <cerrno>

#include "process/windows_headers_win32.h"

#include "process/whole_file.h"

namespace tolvane {

// The run time's rename will not replace an existing file.
bool MoveOver(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  errno = EACCES;
  return false;
}

}  // namespace tolvane
