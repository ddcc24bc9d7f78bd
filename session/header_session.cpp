#include "session/header_session.h"

#include <utility>

#include "as2/script_binding_reader.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "cpp/universal_ctags.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

ToolPaths ToolPaths::BesideProgram() { return ToolPaths{ExuberantCtagsPath(), UniversalCtagsPath()}; }

HeaderSession::HeaderSession(Target target, PreprocessorOptions preprocessor)
    : m_target(target), m_preprocessor(std::move(preprocessor)) {}

std::string HeaderSession::DefaultToolPath() const {
  return ToolPaths::BesideProgram().For(m_target);
}

std::vector<std::string> HeaderSession::ToolArguments(const std::string& headerPath) const {
  return m_target == Target::kAs2 ? UniversalCtagsArguments(headerPath, m_preprocessor)
                                  : ExuberantCtagsArguments(headerPath);
}

ToolOutput HeaderSession::Load(BindingTree& tree, const std::string& toolPath,
                               const std::string& headerPath) {
  if (m_target == Target::kClassic) return tolvane::Load(tree, toolPath, headerPath);
  std::string output;
  ToolOutput result = CaptureToolOutput(toolPath, ToolArguments(headerPath), &output);
  if (result != ToolOutput::kCaptured) return result;
  auto plan = std::make_shared<BindingPlan>(ReadBindingPlan(output, headerPath));
  DrawingSuspended<BindingTree> suspended(tree);
  FillBindingTree(tree, *plan);
  m_plan = std::move(plan);
  return ToolOutput::kCaptured;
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
  fileOptions.m_include = options.m_include;
  fileOptions.m_lineEnd = options.m_lineEnd;
  WriteAs2File(tree, *m_plan, fileOptions, output);
}

}  // namespace tolvane
