#include "scan/tag_generator.h"

#include <cstring>

#include "scan/tool_path.h"

namespace tolvane {

namespace {

// The generator's options: C++ tags without namespaces, typedefs, unions, enums and
// enumerators; kind, scope, access and signature fields written out in full; file-scope
// tags kept; the tags written to standard output.
const char* const kTagGeneratorOptions[] = {
    "--c++-kinds=-ntued", "--fields=+afkKSz", "--file-scope=yes", "-f", "-",
};

bool NeedsQuotes(const std::string& argument) {
  if (argument.empty()) return true;
  for (unsigned char c : argument) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::strchr("_+=-.,:/", c) != nullptr;
    if (!plain) return true;
  }
  return false;
}

// Quotes by the rules the C run time parses a command line with: backslashes are
// literal unless they come before a double quote, so a run of them before a quote, or
// before the closing quote, is doubled.
void AppendQuoted(const std::string& argument, std::string* line) {
  line->push_back('"');
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    line->append(backslashes, '\\');
    backslashes = 0;
    line->push_back(c);
  }
  line->append(backslashes * 2, '\\');
  line->push_back('"');
}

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
  std::vector<std::string> arguments(std::begin(kTagGeneratorOptions),
                                     std::end(kTagGeneratorOptions));
  arguments.push_back(HeaderArgument(headerPath));
  return arguments;
}

std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments) {
  std::string line = "\"" + program + "\"";
  for (const std::string& argument : arguments) {
    line.push_back(' ');
    if (NeedsQuotes(argument))
      AppendQuoted(argument, &line);
    else
      line += argument;
  }
  return line;
}

}  // namespace tolvane
