#include "app/cli/cli_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/cli_help.h"
#include "app/cli/cli_options.h"
#include "app/cli/cli_platform.h"
#include "app/cli/dependency_file.h"
#include "app/cli/exit_status.h"
#include "app/cli/untick.h"
#include "cpp/clang_reader.h"
#include "cpp/universal_ctags.h"
#include "process/whole_file.h"
#include "session/header_session.h"
#include "session/header_set.h"
#include "session/selection_file.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {

namespace {

constexpr char kProgram[] = "tolvane-cli: ";
constexpr char kTryHelp[] = "Try 'tolvane-cli --help' for more information.\n";

// The tag generator reports a header it cannot open as a warning and no tags, which
// would pass for an empty header; so the header is tried first. Reading one byte also
// catches a folder, which opens but cannot be read.
bool CanRead(const std::string& path, std::string* reason) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) {
    bool failed = std::fgetc(file) == EOF && std::ferror(file);
    int error = errno;
    std::fclose(file);
    if (!failed) return true;
    errno = error;
  }
  *reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
  return false;
}

int Write(const std::string& text, std::ostream& out, std::ostream& err) {
  out << text;
  out.flush();
  if (out) return kExitOk;
  err << kProgram << "cannot write to standard output\n";
  return kExitOutputFailed;
}

// Replaces the file at |path| whole (WriteWholeFile): a build that reads it never sees
// half a file, nor a new one that holds the same text.
int WriteFile(const std::string& text, const std::string& path, std::ostream& err) {
  std::string reason;
  if (WriteWholeFile(path, text, &reason)) return kExitOk;
  err << kProgram << "cannot write '" << path << "': " << reason << "\n";
  return kExitOutputFailed;
}

// The message and the status for a load whose tag generator did not start or wrote
// too much.
int ReportFailedLoad(ToolOutput loaded, Target target, const std::string& toolPath,
                     std::ostream& err) {
  if (loaded == ToolOutput::kTooLarge) {
    err << kProgram << "the tag generator '" << toolPath << "' wrote more than "
        << ToolOutputBound() << " and was ended\n";
    return kExitToolOutputTooLarge;
  }
  err << kProgram << "cannot start the tag generator '" << toolPath << "'\n"
      << (target == Target::kAs2 ? UniversalCtagsMissingText(toolPath) : TagGeneratorInstallHint());
  return kExitToolNotStarted;
}

// Reads the header, or the set, into |tree| with the reader the options choose: the errors
// clang read past go to |err| with their file and line, and a set it could not read at all
// is an error naming the file.
int LoadHeaders(const CliOptions& options, const HeaderSet& headers, bool set,
                HeaderSession& session, MemoryTree& tree, std::vector<std::string>* filesRead,
                std::ostream& err) {
  std::string toolPath =
      options.m_toolPath.empty() ? session.DefaultToolPath() : options.m_toolPath;
  ReadResult read = session.Read(tree, toolPath, headers, !set);
  for (const ClangDiagnostic& diagnostic : read.m_diagnostics)
    err << FormatClangDiagnostic(diagnostic) << "\n";
  if (!read.m_error.empty()) {
    err << kProgram << read.m_error << "\n";
    return kExitHeaderUnreadable;
  }
  if (read.m_tool != ToolOutput::kCaptured)
    return ReportFailedLoad(read.m_tool, options.m_target, toolPath, err);
  *filesRead = std::move(read.m_filesRead);
  return kExitOk;
}

// The registration text, or the tree when --list asks for it.
std::string Result(const CliOptions& options, const HeaderSession& session,
                   const MemoryTree& tree) {
  if (options.m_list) return DumpTree(tree);
  GenerateOptions generate;
  generate.m_lineEnd = options.m_lfLineEnds ? "\n" : "\r\n";
  generate.m_functionName = options.m_functionName;
  generate.m_include = options.m_include;
  StringOutputArea output;
  session.Generate(tree, output, generate);
  return output.text();
}

// Applies the selection file's |decisions|, warning of each key that names nothing.
void ApplySelectionFile(const CliOptions& options, const std::vector<SelectionDecision>& decisions,
                        HeaderSession& session, MemoryTree& tree, std::ostream& err) {
  for (const std::string& key : session.ApplySelection(tree, decisions))
    err << kProgram << "warning: selection '" << options.m_selectionPath << "': '" << key
        << "' names nothing in the headers\n";
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  ParsedArguments parsed = ParseArguments(arguments);
  if (!parsed.m_error.empty()) {
    err << kProgram << parsed.m_error << "\n" << kTryHelp;
    return kExitUsage;
  }
  const CliOptions& options = parsed.m_options;
  if (options.m_help) return Write(HelpText(), out, err);
  if (options.m_version) return Write(VersionText(), out, err);

  // The as2 target reads folders, and several headers, as one set.
  bool set = NamesHeaderSet(options.m_target, options.m_paths);
  if (set && !options.m_include.empty()) {
    err << kProgram << "--include names the include of one header, not of a folder's\n" << kTryHelp;
    return kExitUsage;
  }
  for (const std::string& path : options.m_paths) {
    std::string reason;
    if (set && IsFolder(path)) continue;
    if (!CanRead(path, &reason)) {
      err << kProgram << "cannot read header '" << path << "': " << reason << "\n";
      return kExitHeaderUnreadable;
    }
  }
  HeaderSet headers = HeadersNamed(options.m_paths, set, options.m_preprocessor.m_includeFolders);
  if (headers.m_paths.empty()) {
    err << kProgram << "no header (.h, .hh, .hpp, .hxx) in '" << options.m_paths.front() << "'\n";
    return kExitHeaderUnreadable;
  }
  std::vector<SelectionDecision> decisions;
  if (std::string error; !options.m_selectionPath.empty() &&
                         !ReadSelectionFile(options.m_selectionPath, &decisions, &error)) {
    err << kProgram << error << "\n";
    return kExitSelectionUnreadable;
  }
  HeaderSession session(options.m_target, options.Read());
  MemoryTree tree;
  std::vector<std::string> filesRead;
  if (int status = LoadHeaders(options, headers, set, session, tree, &filesRead, err);
      status != kExitOk)
    return status;
  ApplySelectionFile(options, decisions, session, tree, err);
  for (const std::string& name : options.m_unticks) {
    if (!Untick(tree, name))
      err << kProgram << "warning: --untick '" << name << "' matches no class or member\n";
  }
  if (std::string error; !options.m_writeSelectionPath.empty() &&
                         !WriteSelectionFile(options.m_writeSelectionPath,
                                             session.SelectionOf(tree), &error)) {
    err << kProgram << error << "\n";
    return kExitOutputFailed;
  }

  std::string text = Result(options, session, tree);
  if (!options.m_outputPath.empty()) {
    int status = WriteFile(text, options.m_outputPath, err);
    if (status != kExitOk || options.m_depfilePath.empty()) return status;
    return WriteFile(MakeDependencies(options.m_outputPath, filesRead), options.m_depfilePath, err);
  }
  return Write(text, out, err);
}

}  // namespace tolvane
