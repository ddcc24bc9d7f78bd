#include "session/header_session.h"

#include <utility>

#include "as2/script_binding_reader.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "cpp/clang_reader.h"
#include "cpp/universal_ctags.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

ToolPaths ToolPaths::BesideProgram() {
  return ToolPaths{ExuberantCtagsPath(), UniversalCtagsPath()};
}

HeaderSession::HeaderSession(Target target, ReadOptions read)
    : m_target(target), m_read(std::move(read)) {}

bool HeaderSession::RunsTagGenerator() const {
  return m_target == Target::kClassic || m_read.reader() == Reader::kUniversalCtags;
}

std::string HeaderSession::DefaultToolPath() const {
  return ToolPaths::BesideProgram().For(m_target);
}

std::vector<std::string> HeaderSession::ToolArguments(const std::string& headerPath) const {
  return m_target == Target::kAs2 ? UniversalCtagsArguments(headerPath, m_read.m_preprocessor)
                                  : ExuberantCtagsArguments(headerPath);
}

ToolOutput HeaderSession::Load(BindingTree& tree, const std::string& toolPath,
                               const std::string& headerPath, std::vector<std::string>* filesRead) {
  if (m_target == Target::kClassic) {
    if (filesRead) *filesRead = {headerPath};
    return tolvane::Load(tree, toolPath, headerPath);
  }
  std::vector<std::string> read;
  ToolOutput result = LoadPlan(
      tree, toolPath, UniversalCtagsArguments(headerPath, m_read.m_preprocessor, &read),
      [&headerPath](std::string_view output) { return ReadBindingPlan(output, headerPath); });
  if (result != ToolOutput::kCaptured) return result;
  m_include = IncludeFromFolders(headerPath, m_read.m_preprocessor.m_includeFolders);
  if (filesRead) *filesRead = std::move(read);
  return result;
}

ToolOutput HeaderSession::LoadSet(BindingTree& tree, const std::string& toolPath,
                                  const HeaderSet& set, std::vector<std::string>* filesRead) {
  std::vector<std::string> read;
  ToolOutput result =
      LoadPlan(tree, toolPath, UniversalCtagsArguments(set.m_paths, m_read.m_preprocessor, &read),
               [&set](std::string_view output) {
                 return ReadSetBindingPlan(output, set.m_paths, set.m_includes, set.m_name);
               });
  if (result != ToolOutput::kCaptured) return result;
  m_include.clear();
  if (filesRead) *filesRead = std::move(read);
  return result;
}

ToolOutput HeaderSession::LoadPlan(BindingTree& tree, const std::string& toolPath,
                                   const std::vector<std::string>& arguments,
                                   const std::function<BindingPlan(std::string_view)>& read) {
  std::string output;
  ToolOutput result = CaptureToolOutput(toolPath, arguments, &output);
  if (result != ToolOutput::kCaptured) return result;
  ShowPlan(tree, read(output));
  return ToolOutput::kCaptured;
}

void HeaderSession::LoadModel(BindingTree& tree, const HeaderModel& model, const HeaderSet& set,
                              bool oneHeader) {
  if (oneHeader) {
    ShowPlan(tree, PlanHeaderModel(model, set.m_paths.front()));
    m_include = IncludeFromFolders(set.m_paths.front(), m_read.m_preprocessor.m_includeFolders);
  } else {
    ShowPlan(tree, PlanHeaderSetModel(model, set.m_includes, set.m_name));
    m_include.clear();
  }
}

ReadResult HeaderSession::Read(BindingTree& tree, const std::string& toolPath, const HeaderSet& set,
                               bool oneHeader) {
  ReadResult result;
  if (RunsTagGenerator()) {
    result.m_tool = oneHeader ? Load(tree, toolPath, set.m_paths.front(), &result.m_filesRead)
                              : LoadSet(tree, toolPath, set, &result.m_filesRead);
    return result;
  }
  ClangReading reading = ReadHeaderModelWithClang(set.m_paths, m_read.ForClang());
  result.m_diagnostics = std::move(reading.m_diagnostics);
  result.m_error = std::move(reading.m_error);
  result.m_filesRead = std::move(reading.m_filesRead);
  if (result.m_error.empty()) LoadModel(tree, reading.m_model, set, oneHeader);
  return result;
}

void HeaderSession::ShowPlan(BindingTree& tree, BindingPlan plan) {
  auto shown = std::make_shared<BindingPlan>(std::move(plan));
  DrawingSuspended<BindingTree> suspended(tree);
  FillBindingTree(tree, *shown);
  m_plan = std::move(shown);
}

void HeaderSession::Generate(const BindingTree& tree, OutputArea& output,
                             const GenerateOptions& options) const {
  if (m_target == Target::kClassic) {
    GenerateRegistration(tree, output, options.m_lineEnd);
    return;
  }
  if (!m_plan) {
    output.Clear();  // no header read yet
    return;
  }
  As2FileOptions fileOptions;
  fileOptions.m_functionName = options.m_functionName;
  fileOptions.m_include = options.m_include.empty() ? m_include : options.m_include;
  fileOptions.m_lineEnd = options.m_lineEnd;
  WriteAs2File(tree, *m_plan, fileOptions, output);
}

}  // namespace tolvane
