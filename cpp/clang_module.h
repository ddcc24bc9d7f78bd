#ifndef TOLVANE_CPP_CLANG_MODULE_H_
#define TOLVANE_CPP_CLANG_MODULE_H_

#include "cpp/clang_reader.h"

namespace tolvane {

// What the clang module, the reader on libclang built as a library that the programs
// load when they first read with it, gives them. Both sides are this build's, with one
// compiler and one C++ library's headers, so the reader's C++ types cross as they are.
// A program may carry its own copy of that library (tolvane-cli links it in) beside the
// module's shared one: memory is malloc's on both sides, and no exception crosses.
struct ClangModule {
  decltype(&ReadHeaderModelWithClang) m_read;
};

}  // namespace tolvane

// The module's one exported symbol, which the programs look up by this name.
extern "C" const tolvane::ClangModule* TolvaneClangModule();
constexpr const char kClangModuleEntry[] = "TolvaneClangModule";

#endif  // TOLVANE_CPP_CLANG_MODULE_H_
