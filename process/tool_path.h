#ifndef TOLVANE_PROCESS_TOOL_PATH_H_
#define TOLVANE_PROCESS_TOOL_PATH_H_

#include <string>

namespace tolvane {

// The path of |fileName| in the running program's own folder, where the programs keep
// their tag generators. Empty when the program's own path is unknown or too long, so
// that nothing is started rather than a file found elsewhere.
std::string ToolPathBesideProgram(const char* fileName);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_TOOL_PATH_H_
