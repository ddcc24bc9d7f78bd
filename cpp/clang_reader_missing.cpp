#include "cpp/clang_reader.h"

namespace tolvane {

// A build without libclang 16 (the Windows program, a machine without the package)
// reads with Universal Ctags alone; asking it for the compiler's reading says so.
ClangReading ReadHeaderModelWithClang(const std::vector<std::string>&, const ClangOptions&) {
  ClangReading reading;
  reading.m_error =
      "this build reads headers with Universal Ctags only: it was built without libclang 16";
  return reading;
}

bool ClangReaderBuiltIn() { return false; }

}  // namespace tolvane
