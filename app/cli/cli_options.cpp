#include "app/cli/cli_options.h"

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

enum class Option {
  kHelp,
  kVersion,
  kList,
  kLf,
  kUntick,
  kCtags,
  kTarget,
  kFunction,
  kInclude,
  kDefine,
  kIncludeFolder,
  kReader,
  kStandard,
  kBuildPath,
  kOutput,
  kDepfile,
  kSelection,
  kWriteSelection
};

struct OptionDef {
  Option option;
  char shortName;  // 0: long form only
  const char* longName;
  bool takesValue;
};

const OptionDef kOptions[] = {
    {Option::kHelp, 'h', "help", false},
    {Option::kVersion, 'V', "version", false},
    {Option::kList, 'l', "list", false},
    {Option::kLf, 0, "lf", false},
    {Option::kUntick, 'u', "untick", true},
    {Option::kCtags, 0, "ctags", true},
    {Option::kTarget, 0, "target", true},
    {Option::kFunction, 0, "function", true},
    {Option::kInclude, 0, "include", true},
    {Option::kOutput, 'o', "output", true},
    {Option::kDepfile, 0, "depfile", true},
    {Option::kSelection, 0, "selection", true},
    {Option::kWriteSelection, 0, "write-selection", true},
    {Option::kDefine, 'D', "define", true},
    {Option::kIncludeFolder, 'I', "include-dir", true},
    {Option::kReader, 0, "reader", true},
    {Option::kStandard, 0, "std", true},
    {Option::kBuildPath, 'p', "build-path", true},
};

const OptionDef* FindLong(const std::string& name) {
  for (const OptionDef& option : kOptions)
    if (name == option.longName) return &option;
  return nullptr;
}

const OptionDef* FindShort(char name) {
  for (const OptionDef& option : kOptions)
    if (option.shortName != 0 && name == option.shortName) return &option;
  return nullptr;
}

// Keeps the path an option names in |path|; an empty value names nothing.
std::string TakePath(const std::string& value, const char* what, std::string* path) {
  if (value.empty()) return std::string("no ") + what + " named";
  *path = value;
  return std::string();
}

// Records one recognised option and returns an error message, empty when |value| is
// fit for it. Sets |stop| when parsing should stop here.
std::string Apply(const OptionDef& option, const std::string& value, CliOptions* options,
                  bool* stop) {
  switch (option.option) {
    case Option::kHelp:
      options->m_help = *stop = true;
      break;
    case Option::kVersion:
      options->m_version = *stop = true;
      break;
    case Option::kList:
      options->m_list = true;
      break;
    case Option::kLf:
      options->m_lfLineEnds = true;
      break;
    case Option::kUntick:
      options->m_unticks.push_back(value);
      break;
    case Option::kCtags:
      options->m_toolPath = value;
      break;
    case Option::kTarget:
      if (std::optional<Target> target = FindTarget(value)) {
        options->m_target = *target;
        break;
      }
      return "unknown target '" + value + "' (classic or as2)";
    case Option::kFunction:
      if (!IsIdentifier(value)) return "function name '" + value + "' is no C++ identifier";
      options->m_functionName = value;
      break;
    case Option::kInclude:
      options->m_include = value;
      break;
    case Option::kDefine:
      if (std::string error = CheckDefine(value); !error.empty()) return error;
      options->m_preprocessor.m_defines.push_back(value);
      break;
    case Option::kIncludeFolder:
      if (value.empty()) return "no include folder named";
      options->m_preprocessor.m_includeFolders.push_back(value);
      break;
    case Option::kReader:
      if (value != "uctags" && value != "clang")
        return "unknown reader '" + value + "' (uctags or clang)";
      options->m_reader = value == "clang" ? Reader::kClang : Reader::kUniversalCtags;
      break;
    case Option::kStandard:
      if (std::string error = CheckStandard(value); !error.empty()) return error;
      options->m_standard = value;
      break;
    case Option::kBuildPath:
      return TakePath(value, "build folder", &options->m_buildPath);
    case Option::kOutput:
      return TakePath(value, "output file", &options->m_outputPath);
    case Option::kDepfile:
      return TakePath(value, "dependency file", &options->m_depfilePath);
    case Option::kSelection:
      return TakePath(value, "selection file", &options->m_selectionPath);
    case Option::kWriteSelection:
      return TakePath(value, "selection file", &options->m_writeSelectionPath);
  }
  return std::string();
}

// The arguments and how far they have been read; each Read function takes what it
// reads and returns an error message, empty when the arguments were understood.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

  ParsedArguments ReadAll() {
    for (; m_next < m_arguments.size() && !m_stopped && m_parsed.m_error.empty(); ++m_next) {
      const std::string& argument = m_arguments[m_next];
      if (m_optionsEnded || argument.size() < 2 || argument[0] != '-')
        m_parsed.m_error = ReadHeader(argument);
      else if (argument == "--")
        m_optionsEnded = true;
      else if (argument.compare(0, 2, "--") == 0)
        m_parsed.m_error = ReadLongOption(argument);
      else
        m_parsed.m_error = ReadShortOptions(argument);
    }
    if (!m_stopped && m_parsed.m_error.empty()) m_parsed.m_error = CheckPaths();
    const CliOptions& options = m_parsed.m_options;
    // The classic output never changes: nothing tells its reader more.
    bool preprocessor = !options.m_preprocessor.m_defines.empty() ||
                        !options.m_preprocessor.m_includeFolders.empty();
    if (!m_stopped && m_parsed.m_error.empty()) m_parsed.m_error = CheckReader();
    if (!m_stopped && m_parsed.m_error.empty() && preprocessor && options.m_target != Target::kAs2)
      m_parsed.m_error = "-D and -I are for the as2 target only (--target=as2)";
    // Selection files key the as2 tree's entries; the classic tree has no such keys.
    bool selection = !options.m_selectionPath.empty() || !options.m_writeSelectionPath.empty();
    if (!m_stopped && m_parsed.m_error.empty() && selection && options.m_target != Target::kAs2)
      m_parsed.m_error =
          "--selection and --write-selection are for the as2 target only (--target=as2)";
    return m_parsed;
  }

 private:
  std::string ReadHeader(const std::string& argument) {
    m_parsed.m_options.m_paths.push_back(argument);
    return std::string();
  }

  // Only the as2 target reads a set; the header a set's file includes is each one's own.
  std::string CheckPaths() const {
    const CliOptions& options = m_parsed.m_options;
    const std::vector<std::string>& paths = options.m_paths;
    if (paths.empty()) return "no header named";
    if (paths.size() > 1 && options.m_target != Target::kAs2)
      return "only one header can be named, not both '" + paths[0] + "' and '" + paths[1] + "'";
    if (paths.size() > 1 && !options.m_include.empty())
      return "--include names the include of one header; a set's headers are each included "
             "as found (-I) or by their paths";
    // A dependency file names the file that depends on the headers.
    if (!options.m_depfilePath.empty() && options.m_outputPath.empty())
      return "--depfile lists what the file -o writes depends on: give -o too";
    return std::string();
  }

  // The reader is the as2 target's to choose; the standard and the build's flags are
  // the compiler's, which only the clang reader runs.
  std::string CheckReader() const {
    const CliOptions& options = m_parsed.m_options;
    if (options.m_reader && options.m_target != Target::kAs2)
      return "--reader is for the as2 target only (--target=as2)";
    if ((!options.m_standard.empty() || !options.m_buildPath.empty()) &&
        (options.m_target != Target::kAs2 || options.Read().reader() != Reader::kClang))
      return "--std and -p are for the clang reader only (--target=as2 --reader=clang)";
    return std::string();
  }

  // "--name=value", or "--name" with the value in the next argument when it takes one.
  std::string ReadLongOption(const std::string& argument) {
    std::string::size_type equals = argument.find('=');
    std::string name = argument.substr(2, equals == std::string::npos ? equals : equals - 2);
    const OptionDef* option = FindLong(name);
    if (!option) return "unknown option '--" + name + "'";
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takesValue) return "option '--" + name + "' takes no value";
      value = argument.substr(equals + 1);
    } else if (option->takesValue && !TakeNextArgument(&value)) {
      return "option '--" + name + "' needs a value";
    }
    return Apply(*option, value, &m_parsed.m_options, &m_stopped);
  }

  // A bundle of short options; one that takes a value takes the rest of the bundle, or
  // the next argument when nothing is left.
  std::string ReadShortOptions(const std::string& argument) {
    for (size_t j = 1; j < argument.size() && !m_stopped; ++j) {
      const OptionDef* option = FindShort(argument[j]);
      if (!option) return std::string("unknown option '-") + argument[j] + "'";
      std::string value;
      if (option->takesValue) {
        if (j + 1 < argument.size())
          value = argument.substr(j + 1);
        else if (!TakeNextArgument(&value))
          return std::string("option '-") + argument[j] + "' needs a value";
        j = argument.size();
      }
      std::string error = Apply(*option, value, &m_parsed.m_options, &m_stopped);
      if (!error.empty()) return error;
    }
    return std::string();
  }

  bool TakeNextArgument(std::string* value) {
    if (m_next + 1 >= m_arguments.size()) return false;
    *value = m_arguments[++m_next];
    return true;
  }

  const std::vector<std::string>& m_arguments;
  size_t m_next = 0;
  ParsedArguments m_parsed;
  bool m_optionsEnded = false;
  bool m_stopped = false;  // --help or --version: what follows is not read
};

}  // namespace

ReadOptions CliOptions::Read() const {
  ReadOptions read;
  read.m_reader = m_reader;
  read.m_preprocessor = m_preprocessor;
  read.m_standard = m_standard;
  read.m_buildPath = m_buildPath;
  return read;
}

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
  return ArgumentReader(arguments).ReadAll();
}

}  // namespace tolvane
