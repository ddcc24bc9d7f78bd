#include "scan/tag_generator.h"

#include "scan/tool_path.h"

namespace tolvane {

namespace {

// The generator's options: C++ tags without namespaces, typedefs, unions, enums and
// enumerators; kind, scope, access and signature fields written out in full; file-scope
// tags kept; the tags written to standard output.
const char* const kTagGeneratorOptions[] = {
    "--c++-kinds=-ntued", "--fields=+afkKSz", "--file-scope=yes", "-f", "-",
};

}  // namespace

std::string TagGeneratorPath() {
#ifdef _WIN32
  return ToolPathBesideProgram("ctags.exe");
#else
  return ToolPathBesideProgram("ctags");
#endif
}

std::string HeaderArgument(const std::string& headerPath) {
  return headerPath.compare(0, 1, "-") == 0 ? "./" + headerPath : headerPath;
}

std::vector<std::string> TagGeneratorArguments(const std::string& headerPath) {
  return OptionsThenHeader(kTagGeneratorOptions, headerPath);
}

}  // namespace tolvane
