/*
 * Builds clang's argument list from the reader's options and a build's flags, in an order that
 * lets a later -std= or -D override an earlier one.
 */
#include "cpp/clang_options.h"

namespace tolvane {

namespace {

bool NamesStandard(const std::vector<std::string>& flags) {
  for (const std::string& flag : flags)
    if (flag.compare(0, 5, "-std=") == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> ClangArguments(const ClangOptions& options,
                                        const std::vector<std::string>& buildFlags) {
  std::vector<std::string> arguments = {"-x", "c++"};
  arguments.insert(arguments.end(), buildFlags.begin(), buildFlags.end());
  // The option's standard follows the build's rather than replacing it, so -std=gnu++14 and then
  // -std=c++20 reads as c++20.
  if (!options.m_standard.empty())
    arguments.push_back("-std=" + options.m_standard);
  else if (!NamesStandard(buildFlags))
    arguments.push_back("-std=c++17");
  for (const std::string& folder : options.m_includeDirs) arguments.push_back("-I" + folder);
  for (const std::string& define : options.m_defines) arguments.push_back("-D" + define);
  return arguments;
}

}  // namespace tolvane
