#ifndef TOLVANE_CPP_CLANG_READER_H_
#define TOLVANE_CPP_CLANG_READER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "cpp/clang_diagnostic.h"
#include "cpp/clang_options.h"
#include "cpp/header_model.h"

namespace tolvane {

struct ClangReading {
  HeaderModel m_model;
  // Errors clang recovered from: the model holds what it read around them.
  std::vector<ClangDiagnostic> m_diagnostics;
  // Why nothing was read, naming the file; empty when the model was read.
  std::string m_error;
  // Every file the parse read, the set's headers and all they include: what the model
  // depends on.
  std::vector<std::string> m_filesRead;
};

// Reads |headers| as one set with libclang (where its module does not load, or in a build
// without libclang 16, an error that says so): a file that includes each of them, parsed
// once, function bodies skipped, the preprocessor run as the compiler runs it with
// |options|. The model holds what the set's headers declare (see ClangModelBuilder),
// with what only the compiler knows: canonical types, layouts, enumerator values and
// what each class allows (CppClassTraits), which takes a second, shorter parse.
ClangReading ReadHeaderModelWithClang(const std::vector<std::string>& headers,
                                      const ClangOptions& options);

// Whether ReadHeaderModelWithClang reads: this build has libclang 16 and the clang module
// that holds the reader loads (clang_module_posix.cpp), which asking loads.
bool ClangReaderBuiltIn();

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_READER_H_
