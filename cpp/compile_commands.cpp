/*
 * Turns a build folder's compilation database into the few flags that reading a header needs.
 * ReadCompileCommands copies libclang's entries into plain CompileCommand values,
 * PickCompileCommand chooses one of them for a set of headers, and HeaderFlags reduces that one to
 * its include, macro and standard flags. libclang's handles live only within the first step; the
 * other two work on the copied strings. The picked pointer leads into the caller's vector, so it
 * holds only while that vector lives and does not reallocate.
 */
#include "cpp/compile_commands.h"

#include <clang-c/CXCompilationDatabase.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "cpp/clang_string.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

using Database = std::unique_ptr<std::remove_pointer_t<CXCompilationDatabase>,
                                 decltype(&clang_CompilationDatabase_dispose)>;
using Commands = std::unique_ptr<std::remove_pointer_t<CXCompileCommands>,
                                 decltype(&clang_CompileCommands_dispose)>;

CompileCommand ReadCommand(CXCompileCommand command) {
  CompileCommand read;
  read.m_directory = TakeString(clang_CompileCommand_getDirectory(command));
  read.m_file = TakeString(clang_CompileCommand_getFilename(command));
  for (unsigned i = 0, n = clang_CompileCommand_getNumArgs(command); i < n; ++i)
    read.m_arguments.push_back(TakeString(clang_CompileCommand_getArg(command, i)));
  return read;
}

// An absolute m_file replaces the directory; a relative one is joined to it, so "/p/build" and
// "../lib/a.cpp" give "/p/lib/a.cpp". The work is purely lexical: the file need not exist, and
// links are not followed.
fs::path SourcePath(const CompileCommand& command) {
  return (fs::path(command.m_directory) / command.m_file).lexically_normal();
}

// Counts equal leading path elements, the root being one: "/p/src/main.cpp" and "/p/src/sub/bed.h"
// share "/", "p" and "src", so 3.
size_t CommonFolders(const fs::path& a, const fs::path& b) {
  size_t common = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end() && *i == *j; ++i, ++j)
    ++common;
  return common;
}

// The flags that take a value, and whether that value is a path.
struct ValueFlag {
  const char* m_name;
  // true makes HeaderFlags resolve the value against the command's directory
  bool m_path;
};

const ValueFlag kValueFlags[] = {
    {"-I", true},       {"-isystem", true}, {"-iquote", true}, {"-idirafter", true},
    {"-include", true}, {"-D", false},      {"-U", false},
};

}  // namespace

// Entries are appended to what |commands| already holds, and |error| is written only on failure.
bool ReadCompileCommands(const std::string& buildDir, std::vector<CompileCommand>* commands,
                         std::string* error) {
  std::string path = (fs::path(buildDir) / "compile_commands.json").string();
  std::error_code ignored;
  // Checked first: libclang would tell standard error itself of a database it misses.
  CXCompilationDatabase_Error status = CXCompilationDatabase_CanNotLoadDatabase;
  Database database(fs::is_regular_file(path, ignored)
                        ? clang_CompilationDatabase_fromDirectory(buildDir.c_str(), &status)
                        : nullptr,
                    &clang_CompilationDatabase_dispose);
  // The status starts out as a failure, so a missing file, for which libclang is not called, ends
  // here too.
  if (status != CXCompilationDatabase_NoError || !database) {
    *error = path + ": no compilation database could be read";
    return false;
  }
  // Declared after the database, so it is released before it. A null result counts as no entries,
  // not as a failure.
  Commands all(clang_CompilationDatabase_getAllCompileCommands(database.get()),
               &clang_CompileCommands_dispose);
  for (unsigned i = 0, n = all ? clang_CompileCommands_getSize(all.get()) : 0; i < n; ++i)
    commands->push_back(ReadCommand(clang_CompileCommands_getCommand(all.get(), i)));
  return true;
}

const CompileCommand* PickCompileCommand(const std::vector<CompileCommand>& commands,
                                         const std::vector<std::string>& headers) {
  if (commands.empty() || headers.empty()) return nullptr;
  std::vector<fs::path> paths;
  // Relative headers are resolved from this process's working directory, not from a command's.
  // Both sides are normalized, since the paths are compared element by element.
  for (const std::string& header : headers)
    paths.push_back(fs::absolute(header).lexically_normal());
  // Each rule runs over all entries before the next, weaker one, so an exact match late in the
  // database beats an earlier match by name.
  for (const CompileCommand& command : commands)
    for (const fs::path& path : paths)
      if (SourcePath(command) == path) return &command;
  // Only the names without folder and last extension are compared, so a source in quite another
  // folder can match.
  for (const CompileCommand& command : commands)
    for (const fs::path& path : paths)
      if (fs::path(command.m_file).stem() == path.stem()) return &command;
  const CompileCommand* nearest = &commands.front();
  size_t most = 0;
  for (const CompileCommand& command : commands) {
    size_t common = CommonFolders(SourcePath(command), paths.front());
    // Strictly more, so the first of equals stays.
    if (common > most) {
      most = common;
      nearest = &command;
    }
  }
  return nearest;
}

std::vector<std::string> HeaderFlags(const CompileCommand& command) {
  std::vector<std::string> flags;
  const std::vector<std::string>& arguments = command.m_arguments;
  // Argument 0 is the compiler.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.compare(0, 5, "-std=") == 0 || argument.compare(0, 6, "--std=") == 0) {
      // "--std=c++20" loses its first dash, so callers meet one form only.
      flags.push_back(argument[1] == '-' ? argument.substr(1) : argument);
      continue;
    }
    for (const ValueFlag& flag : kValueFlags) {
      std::string name = flag.m_name;
      // Only the two-letter flags join their value: "-Ifolder", "-DNAME=1".
      bool joined = name.size() == 2 && argument.size() > 2 && argument.compare(0, 2, name) == 0;
      // Case counts: "-isystem" is not taken for a joined "-I".
      if (argument != name && !joined) continue;
      // A separate value is consumed by moving i on, so it is not read as a flag itself. A flag
      // that ends the command gets an empty value and is dropped below.
      std::string value = joined ? argument.substr(2) : i + 1 < arguments.size() ? arguments[++i] : "";
      if (value.empty()) break;
      // An absolute value stays as it is, because joining it replaces the directory.
      if (flag.m_path) value = (fs::path(command.m_directory) / value).lexically_normal().string();
      flags.push_back(name);
      flags.push_back(value);
      break;
    }
  }
  return flags;
}

}  // namespace tolvane
