#include "classic/exuberant_ctags.h"

#include "process/tool_arguments.h"
#include "process/tool_path.h"

namespace tolvane {

namespace {

// The generator's options: C++ tags without namespaces, typedefs, unions, enums and
// enumerators; kind, scope, access and signature fields written out in full; file-scope
// tags kept; the tags written to standard output.
const char* const kExuberantCtagsOptions[] = {
    "--c++-kinds=-ntued", "--fields=+afkKSz", "--file-scope=yes", "-f", "-",
};

}  // namespace

std::string ExuberantCtagsPath() {
#ifdef _WIN32
  return ToolPathBesideProgram("ctags.exe");
#else
  return ToolPathBesideProgram("ctags");
#endif
}

std::vector<std::string> ExuberantCtagsArguments(const std::string& headerPath) {
  return OptionsThenHeader(kExuberantCtagsOptions, headerPath);
}

}  // namespace tolvane
