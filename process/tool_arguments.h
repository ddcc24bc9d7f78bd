#ifndef TOLVANE_PROCESS_TOOL_ARGUMENTS_H_
#define TOLVANE_PROCESS_TOOL_ARGUMENTS_H_

#include <iterator>
#include <string>
#include <vector>

namespace tolvane {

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

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_TOOL_ARGUMENTS_H_
