#include "process/tool_path_win32.h"

#include "process/windows_headers_win32.h"
// shlwapi.h needs the types of windows.h.
#include <shlwapi.h>

#include "process/tool_path.h"

namespace tolvane {

std::string ToolPathFromModulePath(const char* modulePath, const char* fileName) {
  char path[MAX_PATH];
  if (lstrlenA(modulePath) >= MAX_PATH) return {};
  lstrcpyA(path, modulePath);
  PathRemoveFileSpecA(path);
  // A drive's root folder already ends with its backslash; PathAddBackslashA adds none
  // then, and fails when no room is left for one.
  if (!PathAddBackslashA(path) || lstrlenA(path) + lstrlenA(fileName) >= MAX_PATH) return {};
  lstrcatA(path, fileName);
  return path;
}

std::string ToolPathBesideProgram(const char* fileName) {
  char module[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, module, MAX_PATH);
  // A cut path would name another folder.
  if (n == 0 || n == MAX_PATH) return {};
  return ToolPathFromModulePath(module, fileName);
}

}  // namespace tolvane
