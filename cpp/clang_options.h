#ifndef TOLVANE_CPP_CLANG_OPTIONS_H_
#define TOLVANE_CPP_CLANG_OPTIONS_H_

#include <string>
#include <vector>

namespace tolvane {

// How the clang reader runs the preprocessor and the parser, as a user gives it:
// -I DIR, -D NAME[=VALUE], --std=c++NN and -p BUILD_DIR.
struct ClangOptions {
  std::vector<std::string> m_includeDirs;
  std::vector<std::string> m_defines;  // "NAME" or "NAME=VALUE"
  std::string m_standard;              // "c++20"; empty: the build's, else c++17
  std::string m_buildDir;              // the folder of compile_commands.json; empty for none
};

// clang's arguments: C++ of the chosen standard, the build's flags (HeaderFlags of its
// compile command), then the options' own folders and macros, which come later and so
// win over the build's.
std::vector<std::string> ClangArguments(const ClangOptions& options,
                                        const std::vector<std::string>& buildFlags);

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_OPTIONS_H_
