// The programs' side of the clang module: libclang and LLVM cost a run tens of
// milliseconds to load, so they are loaded, with the module that links them, only when
// a header is first read with clang or the reader is asked for.
#include <dlfcn.h>

#include <string>

#include "cpp/clang_module.h"
#include "cpp/clang_reader.h"
#include "process/tool_path.h"

namespace tolvane {

namespace {

struct LoadedModule {
  const ClangModule* m_module = nullptr;
  std::string m_error;  // why it did not load
};

// The module beside the program, as the build and the package place it. It stays
// loaded for the rest of the run.
LoadedModule Load() {
  LoadedModule loaded;
  const std::string path = ToolPathBesideProgram(TOLVANE_CLANG_MODULE_FILE);
  if (path.empty()) {
    loaded.m_error = "the program's own folder is unknown";
    return loaded;
  }
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    loaded.m_error = dlerror();
    return loaded;
  }
  auto entry = reinterpret_cast<decltype(&TolvaneClangModule)>(dlsym(library, kClangModuleEntry));
  if (!entry) {
    loaded.m_error = dlerror();
    dlclose(library);
    return loaded;
  }
  loaded.m_module = entry();
  return loaded;
}

const LoadedModule& Module() {
  static const LoadedModule loaded = Load();
  return loaded;
}

}  // namespace

ClangReading ReadHeaderModelWithClang(const std::vector<std::string>& headers,
                                      const ClangOptions& options) {
  const LoadedModule& loaded = Module();
  if (loaded.m_module) return loaded.m_module->m_read(headers, options);
  ClangReading reading;
  reading.m_error = "the clang reader did not load (it needs libclang 16): " + loaded.m_error;
  return reading;
}

bool ClangReaderBuiltIn() { return Module().m_module != nullptr; }

}  // namespace tolvane
