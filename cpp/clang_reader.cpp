/*
 * Reads a set of headers through libclang by parsing one in-memory source that includes them all.
 * Paths are checked first, then the build's flags and the options become the arguments of the
 * parse. Diagnostics, the list of files and the declaration model are taken from that first parse,
 * because the same unit is then reparsed with questions about class traits appended. A failure
 * before or in the first parse ends the reading with m_error set, while errors in the headers'
 * code go to m_diagnostics and the reading continues.
 */
#include "cpp/clang_reader.h"

#include <clang-c/Index.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>

#include "cpp/clang_class_traits.h"
#include "cpp/clang_model_builder.h"
#include "cpp/clang_string.h"
#include "cpp/compile_commands.h"
#include "cpp/template_instances.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

using Index = std::unique_ptr<std::remove_pointer_t<CXIndex>, decltype(&clang_disposeIndex)>;
using Unit = std::unique_ptr<std::remove_pointer_t<CXTranslationUnit>,
                             decltype(&clang_disposeTranslationUnit)>;

// Declarations are what is read: function bodies are skipped, and after an error that
// would stop a compiler (a missing include) the rest is read all the same.
constexpr unsigned kParseFlags = CXTranslationUnit_SkipFunctionBodies |
                                 CXTranslationUnit_KeepGoing |
                                 CXTranslationUnit_IgnoreNonErrorsFromIncludedFiles;

// Makes each path absolute and normalized, so "a/../kit.h" and "kit.h" count as one header,
// included once in the place it first had. The first bad header ends the check with its message in
// |error|.
bool ReadablePaths(const std::vector<std::string>& headers, std::vector<std::string>* paths,
                   std::string* error) {
  if (headers.empty()) {
    *error = "no header to read";
    return false;
  }
  for (const std::string& header : headers) {
    std::error_code ignored;
    if (!fs::is_regular_file(header, ignored) || !std::ifstream(header)) {
      *error = header + ": no such header, or it cannot be read";
      return false;
    }
    std::string path = fs::absolute(header).lexically_normal().string();
    // The set's file includes the header by this path in quotes.
    if (path.find_first_of("\"\n") != std::string::npos) {
      *error = header + ": a path with a quote or a line break cannot be included";
      return false;
    }
    if (std::find(paths->begin(), paths->end(), path) == paths->end()) paths->push_back(path);
  }
  return true;
}

// When no command is picked for the set this still succeeds, with |flags| left as it was; only a
// failed read of the commands is an error.
bool BuildFlags(const std::string& buildDir, const std::vector<std::string>& paths,
                std::vector<std::string>* flags, std::string* error) {
  std::vector<CompileCommand> commands;
  if (!ReadCompileCommands(buildDir, &commands, error)) return false;
  if (const CompileCommand* command = PickCompileCommand(commands, paths)) *flags = HeaderFlags(*command);
  return true;
}

std::string IncludeSource(const std::vector<std::string>& paths) {
  std::string source;
  for (const std::string& path : paths) source += "#include \"" + path + "\"\n";
  return source;
}

std::vector<ClangDiagnostic> Errors(CXTranslationUnit unit) {
  std::vector<ClangDiagnostic> errors;
  for (unsigned i = 0, n = clang_getNumDiagnostics(unit); i < n; ++i) {
    CXDiagnostic diagnostic = clang_getDiagnostic(unit, i);
    // Severities are ordered, so this keeps fatal errors, such as a missing include, along with
    // plain ones, and drops warnings and notes.
    if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
      CXFile file = nullptr;
      unsigned line = 0, column = 0;
      clang_getExpansionLocation(clang_getDiagnosticLocation(diagnostic), &file, &line, &column,
                                 nullptr);
      errors.push_back({file ? TakeString(clang_getFileName(file)) : "", line, column,
                        TakeString(clang_getDiagnosticSpelling(diagnostic))});
    }
    clang_disposeDiagnostic(diagnostic);
  }
  return errors;
}

std::vector<CXFile> SetFiles(CXTranslationUnit unit, const std::vector<std::string>& paths) {
  std::vector<CXFile> files;
  for (const std::string& path : paths)
    if (CXFile file = clang_getFile(unit, path.c_str())) files.push_back(file);
  return files;
}

std::string Join(const std::vector<std::string>& paths) {
  std::string joined;
  for (const std::string& path : paths) joined += (joined.empty() ? "" : ", ") + path;
  return joined;
}

// Every file |unit| read but |mainFile|, the set's include file, which is no file on disk.
std::vector<std::string> FilesRead(CXTranslationUnit unit, const std::string& mainFile) {
  std::vector<std::string> files;
  clang_getInclusions(
      unit,
      [](CXFile included, CXSourceLocation*, unsigned, CXClientData data) {
        static_cast<std::vector<std::string>*>(data)->push_back(
            TakeString(clang_getFileName(included)));
      },
      &files);
  files.erase(std::remove(files.begin(), files.end(), mainFile), files.end());
  return files;
}

// Asks the compiler what each class allows, in a second parse of the same file with the
// questions after the includes.
void ReadClassTraits(CXTranslationUnit unit, const std::string& mainFile, const std::string& includes,
                     const std::vector<ClassTraitQuery>& queries, HeaderModel* model) {
  if (queries.empty()) return;
  std::string source = includes + TraitQuerySource(queries);
  CXUnsavedFile file{mainFile.c_str(), source.c_str(), static_cast<unsigned long>(source.size())};
  // Zero means success. After a failed reparse the unit may only be disposed of, so the answers
  // are left unread and the model stays without them.
  if (clang_reparseTranslationUnit(unit, 1, &file, clang_defaultReparseOptions(unit)) == 0)
    ReadTraitAnswers(unit, queries, model);
}

}  // namespace

ClangReading ReadHeaderModelWithClang(const std::vector<std::string>& headers,
                                      const ClangOptions& options) {
  ClangReading reading;
  std::vector<std::string> paths, buildFlags;
  if (!ReadablePaths(headers, &paths, &reading.m_error)) return reading;
  if (!options.m_buildDir.empty() &&
      !BuildFlags(options.m_buildDir, paths, &buildFlags, &reading.m_error))
    return reading;
  std::vector<std::string> arguments = ClangArguments(options, buildFlags);
  // These pointers borrow from |arguments|, which must stay unchanged until the parse returns.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  // The set's includes, in a file of its own beside the first header.
  std::string mainFile = (fs::path(paths.front()).parent_path() / "tolvane-header-set.cpp").string();
  std::string includes = IncludeSource(paths);
  CXUnsavedFile file{mainFile.c_str(), includes.c_str(), static_cast<unsigned long>(includes.size())};
  // Declared before the unit so that it is destroyed after it: a unit must not outlive its index.
  Index index(clang_createIndex(0, 0), &clang_disposeIndex);
  CXTranslationUnit parsed = nullptr;
  CXErrorCode status = clang_parseTranslationUnit2(index.get(), mainFile.c_str(), argv.data(),
                                                   static_cast<int>(argv.size()), &file, 1,
                                                   kParseFlags, &parsed);
  // Takes ownership before the status is looked at, so each return below disposes of whatever was
  // parsed.
  Unit unit(parsed, &clang_disposeTranslationUnit);
  if (status != CXError_Success || !unit) {
    reading.m_error = "clang could not read " + Join(paths);
    return reading;
  }
  // The reparse below replaces this unit's diagnostics and invalidates its cursors, so what the
  // first parse has to give is gathered before it.
  reading.m_diagnostics = Errors(unit.get());
  reading.m_filesRead = FilesRead(unit.get(), mainFile);
  ClangModelBuilder builder(unit.get(), SetFiles(unit.get(), paths));
  builder.Build();
  reading.m_model = std::move(builder.Model());
  // The queries are a member of the builder apart from the model, so they are still there after
  // the move above.
  ReadClassTraits(unit.get(), mainFile, includes, builder.TraitQueries(), &reading.m_model);
  AddTemplateInstances(&reading.m_model);
  return reading;
}

}  // namespace tolvane
