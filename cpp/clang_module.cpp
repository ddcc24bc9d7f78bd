#include "cpp/clang_module.h"

// The module is linked with its libraries' symbols hidden (cpp/CMakeLists.txt): this is
// the one it shows.
extern "C" __attribute__((visibility("default"))) const tolvane::ClangModule* TolvaneClangModule() {
  static const tolvane::ClangModule module{&tolvane::ReadHeaderModelWithClang};
  return &module;
}
