#ifndef TOLVANE_PROCESS_TOOL_PATH_WIN32_H_
#define TOLVANE_PROCESS_TOOL_PATH_WIN32_H_

#include <string>

namespace tolvane {

// The path of |fileName| for a program whose executable is |modulePath|: the program's
// folder, one backslash and the name ("C:\Tolvane.exe" and "ctags.exe" give
// "C:\ctags.exe"). Empty when the folder and the name do not fit in MAX_PATH
// characters, so that nothing is started rather than a file elsewhere.
std::string ToolPathFromModulePath(const char* modulePath, const char* fileName);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_TOOL_PATH_WIN32_H_
