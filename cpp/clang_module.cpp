#include "cpp/clang_module.h"

#include <exception>
#include <string>
#include <vector>

namespace {

// The reader with nothing thrown past the module: a program with a C++ runtime of its own
// could not catch it.
tolvane::ClangReading ReadWithoutThrowing(const std::vector<std::string>& headers,
                                          const tolvane::ClangOptions& options) {
  tolvane::ClangReading reading;
  try {
    return tolvane::ReadHeaderModelWithClang(headers, options);
  } catch (const std::exception& error) {
    reading.m_error = std::string("the clang reader failed: ") + error.what();
  } catch (...) {
    reading.m_error = "the clang reader failed";
  }
  return reading;
}

}  // namespace

// The module is linked with its libraries' symbols hidden (cpp/CMakeLists.txt): this is
// the one it shows.
extern "C" __attribute__((visibility("default"))) const tolvane::ClangModule* TolvaneClangModule() {
  static const tolvane::ClangModule module{&ReadWithoutThrowing};
  return &module;
}
