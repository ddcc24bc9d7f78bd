#ifndef TOLVANE_SESSION_READ_OPTIONS_H_
#define TOLVANE_SESSION_READ_OPTIONS_H_

#include <optional>
#include <string>

#include "cpp/clang_options.h"
#include "cpp/universal_ctags.h"

namespace tolvane {

// What reads the headers for the AngelScript 2 target: Universal Ctags, or libclang as
// the compiler reads them.
enum class Reader { kUniversalCtags, kClang };

// libclang where this build has it and its module loads: it sees the headers as the
// compiler does (the branches of #if it takes, the types typedefs name, how classes are
// laid out). Asking loads the module.
Reader DefaultReader();

// "uctags" and "clang", as the command line names them.
const char* ReaderName(Reader reader);

// Why |define| is no macro definition as -D takes it ("NAME" or "NAME=VALUE"); empty when
// it is one.
std::string CheckDefine(const std::string& define);
// Why |standard| is not what clang's -std= takes for C++ ("c++17", "gnu++2b"); empty when
// it is.
std::string CheckStandard(const std::string& standard);

// How the AngelScript 2 target reads headers, as the user sets it on the command line
// or in a window's "Parse options..." dialog.
struct ReadOptions {
  std::optional<Reader> m_reader;      // unset for DefaultReader()
  PreprocessorOptions m_preprocessor;  // -D and -I, for either reader
  std::string m_standard;              // libclang: "c++20"; empty for the build's, else c++17
  std::string m_buildPath;             // libclang: compile_commands.json's folder; empty for none

  // The reader chosen, or DefaultReader(): asked only when the reader matters, so that a
  // run that reads otherwise does not load libclang.
  Reader reader() const;
  ClangOptions ForClang() const;
};

}  // namespace tolvane

#endif  // TOLVANE_SESSION_READ_OPTIONS_H_
