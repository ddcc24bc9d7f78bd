#include "cpp/universal_ctags.h"

#include <iterator>

#include "cpp/attribute_macros.h"
#include "process/tool_arguments.h"
#include "process/tool_path.h"

namespace tolvane {

namespace {

#ifdef _WIN32
const char kUniversalCtagsName[] = "uctags.exe";
#else
const char kUniversalCtagsName[] = "uctags";
#endif

// "--options=NONE" comes first: it keeps a user's own option files from changing what
// is read. Line numbers as addresses keep the source lines, and their escaping, out of
// the output; the signature field carries what the reader needs of them.
const char* const kUniversalCtagsOptions[] = {
    "--options=NONE",
    "--language-force=C++",
    "--kinds-C++=+pxN",
    "--fields=+aefikKSstz",
    "--fields-C++=+{properties}{template}",
    "--extras=-{anonymous}",
    "--sort=no",
    "--excmd=number",
    "-f",
    "-",
};

}  // namespace

std::string UniversalCtagsPath() { return ToolPathBesideProgram(kUniversalCtagsName); }

std::string UniversalCtagsMissingText(const std::string& expectedPath) {
  return "The AngelScript 2 target needs Universal Ctags, which was not found at\n  " +
         expectedPath + "\nPut a Universal Ctags program there under the name " +
         kUniversalCtagsName +
#ifdef _WIN32
         " (Tolvane's release archive holds it: take it from there again).\n";
#else
         " (Debian's package universal-ctags installs it as /usr/bin/ctags-universal;"
         " link it there).\n";
#endif
}

std::vector<std::string> UniversalCtagsArguments(const std::string& headerPath,
                                                 const PreprocessorOptions& preprocessor,
                                                 std::vector<std::string>* filesRead) {
  return UniversalCtagsArguments(std::vector<std::string>{headerPath}, preprocessor, filesRead);
}

std::vector<std::string> UniversalCtagsArguments(const std::vector<std::string>& headerPaths,
                                                 const PreprocessorOptions& preprocessor,
                                                 std::vector<std::string>* filesRead) {
  std::vector<std::string> arguments(std::begin(kUniversalCtagsOptions),
                                     std::end(kUniversalCtagsOptions));
  // Universal Ctags reads a C++11 attribute as the compiler does, and reports a
  // deprecated declaration as such.
  for (const AttributeMacro& macro :
       FindAttributeMacros(headerPaths, preprocessor.m_includeFolders, filesRead))
    arguments.push_back("-D" + macro.m_name + (macro.m_deprecated ? "=[[deprecated]]" : "="));
  for (const std::string& define : preprocessor.m_defines) arguments.push_back("-D" + define);
  for (const std::string& headerPath : headerPaths) arguments.push_back(HeaderArgument(headerPath));
  return arguments;
}

}  // namespace tolvane
