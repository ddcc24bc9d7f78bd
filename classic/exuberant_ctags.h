#ifndef TOLVANE_SCAN_TAG_GENERATOR_H_
#define TOLVANE_SCAN_TAG_GENERATOR_H_

#include <iterator>
#include <string>
#include <vector>

namespace tolvane {

// The tag generator is looked for in the program's own folder: "ctags.exe" on
// Windows, "ctags" elsewhere. Whether it exists is only found out when it is run.
std::string TagGeneratorPath();

// A header path as a tag generator's last argument: a path beginning with a dash gets
// "./" before it, so the generator cannot read it as an option; the file stays the same.
std::string HeaderArgument(const std::string& headerPath);

// A tag generator's fixed |options|, then the header as HeaderArgument gives it.
template <size_t N>
std::vector<std::string> OptionsThenHeader(const char* const (&options)[N],
                                           const std::string& headerPath) {
  std::vector<std::string> arguments(std::begin(options), std::end(options));
  arguments.push_back(HeaderArgument(headerPath));
  return arguments;
}

// The tag generator's arguments for one header: the fixed options, then the header
// argument as the last.
std::vector<std::string> TagGeneratorArguments(const std::string& headerPath);

}  // namespace tolvane

#endif  // TOLVANE_SCAN_TAG_GENERATOR_H_
