#ifndef TOLVANE_APP_CLI_CLI_OPTIONS_H_
#define TOLVANE_APP_CLI_CLI_OPTIONS_H_

#include <optional>
#include <string>
#include <vector>

#include "cpp/universal_ctags.h"
#include "session/read_options.h"
#include "session/target.h"

namespace tolvane {

// What the command line asks for.
struct CliOptions {
  bool m_help = false;
  bool m_version = false;
  bool m_list = false;                 // print the binding tree instead of the registration text
  bool m_lfLineEnds = false;           // end registration lines with LF instead of CR LF
  std::string m_toolPath;              // empty: the tag generator beside the program
  std::vector<std::string> m_unticks;  // "Class" or "Class::member", in command-line order
  Target m_target = Target::kClassic;
  std::string m_functionName;          // AngelScript 2: the registering function's name
  std::string m_include;               // AngelScript 2: the header's include line
  PreprocessorOptions m_preprocessor;  // AngelScript 2: -D and -I, in command-line order
  std::optional<Reader> m_reader;       // AngelScript 2: --reader; unset for DefaultReader()
  std::string m_standard;              // the clang reader: --std, "c++20"
  std::string m_buildPath;             // the clang reader: -p, compile_commands.json's folder
  std::string m_outputPath;            // empty: standard output
  std::string m_depfilePath;           // --depfile: the headers -o's file depends on
  std::string m_selectionPath;         // AngelScript 2: --selection, applied before the unticks
  std::string m_writeSelectionPath;    // AngelScript 2: --write-selection, the run's selection
  // The header; for the as2 target, headers and folders, read as one set when more than
  // one is named or a folder is.
  std::vector<std::string> m_paths;

  // The reader and what it is told, as the as2 target's session takes them.
  ReadOptions Read() const;
};

struct ParsedArguments {
  CliOptions m_options;
  std::string m_error;  // empty when the arguments were understood
};

// Parses the arguments that follow the program name, GNU style: "--name=value" or
// "--name value", short options bundled ("-lu Vec", "-uVec"), "--" ends the options,
// and a lone "-" is a header name. Parsing stops at "--help" or "--version", so that
// they work whatever follows. Exactly one header must be named otherwise, or for the as2
// target one or more paths, --include with one only; -D, -I, --reader, --selection and
// --write-selection only with the as2 target, --std and -p only with the clang reader.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_CLI_OPTIONS_H_
