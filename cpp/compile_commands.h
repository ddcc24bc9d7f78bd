#ifndef TOLVANE_CPP_COMPILE_COMMANDS_H_
#define TOLVANE_CPP_COMPILE_COMMANDS_H_

#include <string>
#include <vector>

namespace tolvane {

// One entry of a project's compile_commands.json.
struct CompileCommand {
  std::string m_directory;               // where the command runs
  std::string m_file;                    // the source it compiles, as the entry names it
  std::vector<std::string> m_arguments;  // the compiler first
};

// Reads BUILD_DIR/compile_commands.json (through libclang, which knows both the
// "arguments" and the "command" form). False, with |error| naming the file, when there
// is none or it cannot be read.
bool ReadCompileCommands(const std::string& buildDir, std::vector<CompileCommand>* commands,
                         std::string* error);

// The entry whose flags the headers are read with. Headers seldom have entries of their
// own, so the first that exists of: an entry for one of the headers; one for a source
// named as a header ("garden.cpp" for "garden.h"); the one whose source lies nearest the
// first header (most folders of their paths in common). Among equals the first in the
// file. Null when there are no entries.
const CompileCommand* PickCompileCommand(const std::vector<CompileCommand>& commands,
                                         const std::vector<std::string>& headers);

// The flags of |command| that change how a header reads, in their order: include
// folders (-I, -isystem, -iquote, -idirafter), macros (-D, -U), forced includes
// (-include), each followed by its value as an argument of its own ("-I", "folder"),
// and the standard ("-std=c++20"). Folders and files are made absolute from the
// command's directory.
std::vector<std::string> HeaderFlags(const CompileCommand& command);

}  // namespace tolvane

#endif  // TOLVANE_CPP_COMPILE_COMMANDS_H_
