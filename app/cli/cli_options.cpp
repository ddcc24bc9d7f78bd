#include "app/cli/cli_options.h"

#include <cctype>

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
  kOutput
};

struct OptionSpec {
  Option option;
  char shortName;  // 0: long form only
  const char* longName;
  bool takesValue;
};

const OptionSpec kOptions[] = {
    {Option::kHelp, 'h', "help", false},    {Option::kVersion, 'V', "version", false},
    {Option::kList, 'l', "list", false},    {Option::kLf, 0, "lf", false},
    {Option::kUntick, 'u', "untick", true}, {Option::kCtags, 0, "ctags", true},
    {Option::kTarget, 0, "target", true},   {Option::kFunction, 0, "function", true},
    {Option::kInclude, 0, "include", true}, {Option::kOutput, 'o', "output", true},
};

const OptionSpec* FindLong(const std::string& name) {
  for (const OptionSpec& spec : kOptions)
    if (name == spec.longName) return &spec;
  return nullptr;
}

const OptionSpec* FindShort(char name) {
  for (const OptionSpec& spec : kOptions)
    if (spec.shortName != 0 && name == spec.shortName) return &spec;
  return nullptr;
}

bool IsIdentifier(const std::string& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

// Records one recognised option; true when parsing should stop here. A value it cannot
// take sets |error|.
bool Apply(const OptionSpec& spec, const std::string& value, CliOptions* options,
           std::string* error) {
  switch (spec.option) {
    case Option::kHelp:
      options->m_help = true;
      return true;
    case Option::kVersion:
      options->m_version = true;
      return true;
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
      if (std::optional<Target> target = FindTarget(value))
        options->m_target = *target;
      else
        *error = "unknown target '" + value + "' (classic or as2)";
      break;
    case Option::kFunction:
      if (IsIdentifier(value))
        options->m_functionName = value;
      else
        *error = "function name '" + value + "' is no C++ identifier";
      break;
    case Option::kInclude:
      options->m_include = value;
      break;
    case Option::kOutput:
      if (value.empty())
        *error = "no output file named";
      else
        options->m_outputPath = value;
      break;
  }
  return !error->empty();
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
  ParsedArguments parsed;
  CliOptions& options = parsed.m_options;
  bool optionsEnded = false;
  bool haveHeader = false;  // an empty argument still names a header, one that fails to open
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      if (haveHeader) {
        parsed.m_error = "only one header can be named, not both '" + options.m_header + "' and '" +
                         argument + "'";
        return parsed;
      }
      options.m_header = argument;
      haveHeader = true;
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument.compare(0, 2, "--") == 0) {
      std::string::size_type equals = argument.find('=');
      std::string name = argument.substr(2, equals == std::string::npos ? equals : equals - 2);
      const OptionSpec* spec = FindLong(name);
      if (!spec) {
        parsed.m_error = "unknown option '--" + name + "'";
        return parsed;
      }
      std::string value;
      if (equals != std::string::npos) {
        if (!spec->takesValue) {
          parsed.m_error = "option '--" + name + "' takes no value";
          return parsed;
        }
        value = argument.substr(equals + 1);
      } else if (spec->takesValue) {
        if (i + 1 == arguments.size()) {
          parsed.m_error = "option '--" + name + "' needs a value";
          return parsed;
        }
        value = arguments[++i];
      }
      if (Apply(*spec, value, &options, &parsed.m_error)) return parsed;
      continue;
    }
    // A bundle of short options; one that takes a value takes the rest of the bundle,
    // or the next argument when nothing is left.
    for (size_t j = 1; j < argument.size(); ++j) {
      const OptionSpec* spec = FindShort(argument[j]);
      if (!spec) {
        parsed.m_error = std::string("unknown option '-") + argument[j] + "'";
        return parsed;
      }
      std::string value;
      if (spec->takesValue) {
        if (j + 1 < argument.size()) {
          value = argument.substr(j + 1);
        } else if (i + 1 < arguments.size()) {
          value = arguments[++i];
        } else {
          parsed.m_error = std::string("option '-") + argument[j] + "' needs a value";
          return parsed;
        }
        j = argument.size();
      }
      if (Apply(*spec, value, &options, &parsed.m_error)) return parsed;
    }
  }
  if (!haveHeader) parsed.m_error = "no header named";
  return parsed;
}

}  // namespace tolvane
