#ifndef TOLVANE_CLASSIC_EXUBERANT_CTAGS_H_
#define TOLVANE_CLASSIC_EXUBERANT_CTAGS_H_

#include <string>
#include <vector>

namespace tolvane {

// The classic target's tag generator, Exuberant Ctags, is looked for in the program's
// own folder: "ctags.exe" on Windows, "ctags" elsewhere. Whether it exists is only found
// out when it is run.
std::string ExuberantCtagsPath();

// Its arguments for one header: the fixed options, then the header argument as the last.
std::vector<std::string> ExuberantCtagsArguments(const std::string& headerPath);

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_EXUBERANT_CTAGS_H_
