#ifndef TOLVANE_SESSION_HEADER_SESSION_H_
#define TOLVANE_SESSION_HEADER_SESSION_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/file_writer.h"
#include "cpp/clang_diagnostic.h"
#include "cpp/header_model.h"
#include "process/tool_output.h"
#include "session/header_set.h"
#include "session/read_options.h"
#include "session/selection_file.h"
#include "session/target.h"
#include "tree/binding_tree.h"
#include "tree/output_area.h"

namespace tolvane {

// How Generate writes, whatever the target.
struct GenerateOptions {
  const char* m_lineEnd = "\r\n";
  std::string
      m_functionName;  // AngelScript 2: the registering function's name; empty for the default
  std::string
      m_include;  // AngelScript 2: what the file includes for the header; empty for the default
};

// The tag generator each target runs: by default the ones beside the program.
struct ToolPaths {
  std::string m_classic;
  std::string m_as2;

  static ToolPaths BesideProgram();
  const std::string& For(Target target) const { return target == Target::kAs2 ? m_as2 : m_classic; }
};

// What came of reading headers.
struct ReadResult {
  ToolOutput m_tool = ToolOutput::kCaptured;   // the tag generator, where one reads: whether it ran
  std::vector<ClangDiagnostic> m_diagnostics;  // libclang: the errors it read past
  std::string m_error;                         // libclang: why nothing was read, naming the file
  // Every file the reading read: the headers, and where the reader tells, what they
  // include. What a build's dependency file lists.
  std::vector<std::string> m_filesRead;

  bool Read() const { return m_tool == ToolOutput::kCaptured && m_error.empty(); }
};

// What a front end holds for the header it shows under one target: which tag generator
// reads it, and what Generate needs besides the tree. The one place that tells the
// targets apart; front ends pass it the target and nothing else.
class HeaderSession {
 public:
  // |read|: which reader the AngelScript 2 target uses and what it is told besides what
  // it finds itself; the classic target takes none.
  explicit HeaderSession(Target target = Target::kClassic, ReadOptions read = ReadOptions());

  Target target() const { return m_target; }
  const ReadOptions& readOptions() const { return m_read; }
  const PreprocessorOptions& preprocessor() const { return m_read.m_preprocessor; }
  // Whether reading runs a tag generator, which must then be there: libclang runs none.
  bool RunsTagGenerator() const;

  // The tag generator this target runs: the one beside the program.
  std::string DefaultToolPath() const;
  // Its arguments for |headerPath|.
  std::vector<std::string> ToolArguments(const std::string& headerPath) const;

  // Runs |toolPath| on |headerPath| and rebuilds |tree| from its output. Returns
  // kCaptured when it did; otherwise |tree| and the session stay as they were.
  // |filesRead|, when given, receives every file the reading read (ReadResult::m_filesRead).
  ToolOutput Load(BindingTree& tree, const std::string& toolPath, const std::string& headerPath,
                  std::vector<std::string>* filesRead = nullptr);

  // AngelScript 2: the same for every header of |set| at once, read in one run of
  // |toolPath| and registered as one header would be, in one file that includes them all.
  ToolOutput LoadSet(BindingTree& tree, const std::string& toolPath, const HeaderSet& set,
                     std::vector<std::string>* filesRead = nullptr);

  // AngelScript 2: rebuilds |tree| from |model|, which a reader that runs no tag
  // generator (libclang) made of |set|: one header named alone is registered as Load
  // registers it, several as LoadSet registers them.
  void LoadModel(BindingTree& tree, const HeaderModel& model, const HeaderSet& set, bool oneHeader);

  // Reads |set| into |tree| with the session's reader: its one header alone where
  // |oneHeader|, as Load does, otherwise the whole set, as LoadSet does. |toolPath| is the
  // tag generator, where one reads. When nothing was read, |tree| and the session stay as
  // they were.
  ReadResult Read(BindingTree& tree, const std::string& toolPath, const HeaderSet& set,
                  bool oneHeader);

  // Replaces |output|'s content with the text for the ticked entries of |tree|, which
  // the last Load filled.
  void Generate(const BindingTree& tree, OutputArea& output, const GenerateOptions& options) const;

  // AngelScript 2 (for the classic target these do nothing and hold nothing):
  // Applies |decisions| to |tree| as this session last filled it: unticks, and sets
  // labels. Returns the keys that named nothing, each once; the session keeps those
  // decisions and SelectionOf writes them back, so a declaration that comes back finds
  // its decision. A new Read forgets them.
  std::vector<std::string> ApplySelection(BindingTree& tree,
                                          const std::vector<SelectionDecision>& decisions);
  // The decisions |tree| shows against a fresh reading (unticked nodes; labels, trimmed,
  // that differ from the entry's own), plus the kept ones that named nothing.
  std::vector<SelectionDecision> SelectionOf(const BindingTree& tree) const;

 private:
  Target m_target;
  ReadOptions m_read;
  // AngelScript 2: how the file includes the one header read, where an -I folder holds it.
  std::string m_include;
  std::shared_ptr<const BindingPlan> m_plan;  // AngelScript 2: what the tree's items point into
  // AngelScript 2: the decisions ApplySelection was given that named nothing in m_plan.
  std::vector<SelectionDecision> m_unmatched;

  // Runs |toolPath| with |arguments| and rebuilds |tree| from the plan |read| makes of
  // its output.
  ToolOutput LoadPlan(BindingTree& tree, const std::string& toolPath,
                      const std::vector<std::string>& arguments,
                      const std::function<BindingPlan(std::string_view)>& read);
  void ShowPlan(BindingTree& tree, BindingPlan plan);
};

}  // namespace tolvane

#endif  // TOLVANE_SESSION_HEADER_SESSION_H_
