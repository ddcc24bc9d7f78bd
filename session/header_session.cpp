/*
 * Reads headers into a tree of bindings and writes registration code from that tree, for either of
 * two targets. Read picks the reader: a tag generator run through Load or LoadSet, or libclang,
 * whose model goes through LoadModel. For AngelScript 2 each route ends in ShowPlan, which fills
 * the tree and keeps the plan whose entries the tree's nodes index. Generate, ApplySelection and
 * SelectionOf combine that plan with the tree, so they must be given the tree last filled here.
 * Load for the classic target fills the tree without a plan, and Generate then works from the tree
 * alone.
 */
#include "session/header_session.h"

#include <algorithm>
#include <map>
#include <utility>

#include "as2/entry_key.h"
#include "as2/script_binding_reader.h"
#include "as2/selection.h"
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

// The classic target runs one whatever m_reader says.
bool HeaderSession::RunsTagGenerator() const {
  return m_target == Target::kClassic || m_read.m_reader == Reader::kUniversalCtags;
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
    // Qualified, because the member of the same name hides the namespace's function.
    return tolvane::Load(tree, toolPath, headerPath);
  }
  // Handed over while the arguments are built, before the tool runs, so it stays local until the
  // output is captured; a failed run then leaves the caller's list alone.
  std::vector<std::string> read;
  ToolOutput result = LoadPlan(
      tree, toolPath, UniversalCtagsArguments(headerPath, m_read.m_preprocessor, &read),
      [&headerPath](std::string_view output) { return ReadBindingPlan(output, headerPath); });
  // Returning here keeps m_include at the earlier header's value, which belongs with the plan that
  // also stays.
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
  // The set's includes went into the plan above. An include kept from an earlier single header
  // would otherwise reach WriteAs2File along with them.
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
  // The first step that changes anything: a tool that fails returns above, with the tree and
  // m_plan untouched.
  ShowPlan(tree, read(output));
  return ToolOutput::kCaptured;
}

void HeaderSession::LoadModel(BindingTree& tree, const HeaderModel& model, const HeaderSet& set,
                              bool oneHeader) {
  // Here front() needs a set with at least one path.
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
  // m_tool keeps its default kCaptured on this route, so ReadResult::Read() depends on m_error
  // alone. Diagnostics do not stop the tree from being rebuilt; a non-empty m_error does.
  ClangReading reading = ReadHeaderModelWithClang(set.m_paths, m_read.ForClang());
  result.m_diagnostics = std::move(reading.m_diagnostics);
  result.m_error = std::move(reading.m_error);
  result.m_filesRead = std::move(reading.m_filesRead);
  if (result.m_error.empty()) LoadModel(tree, reading.m_model, set, oneHeader);
  return result;
}

// Moves the plan to the heap before filling the tree, so that the entries stay at the same address
// when m_plan takes over. Until that assignment m_plan still holds the previous plan, which the
// tree's old items point into.
void HeaderSession::ShowPlan(BindingTree& tree, BindingPlan plan) {
  auto shown = std::make_shared<BindingPlan>(std::move(plan));
  DrawingSuspended<BindingTree> suspended(tree);
  FillBindingTree(tree, *shown);
  m_plan = std::move(shown);
  m_unmatched.clear();
}

namespace {

// Calls |visit| with each node of |tree| that stands for an entry of |plan|, and the entry.
template <typename Tree, typename Visit>
void ForEachEntryNode(Tree& tree, const BindingPlan& plan, Visit visit) {
  auto visitNode = [&](NodeHandle node) {
    const BindingItem* item = tree.GetItem(node);
    // Passes over nodes without an item and nodes whose index is negative or beyond the plan's
    // entries.
    if (item && item->m_entry >= 0 && static_cast<size_t>(item->m_entry) < plan.m_entries.size())
      visit(node, plan.m_entries[static_cast<size_t>(item->m_entry)]);
  };
  // Covers two levels, the roots and their children; a deeper node would not be visited.
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    visitNode(root);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      visitNode(child);
  }
}

}  // namespace

// Indexes the nodes by EntryKey once, then looks up each decision. Nodes that share a key all get
// it, and of two labels for one key the later in the list wins.
std::vector<std::string> HeaderSession::ApplySelection(
    BindingTree& tree, const std::vector<SelectionDecision>& decisions) {
  std::vector<std::string> unmatched;
  if (!m_plan) return unmatched;
  std::map<std::string, std::vector<NodeHandle>> nodesOf;
  ForEachEntryNode(tree, *m_plan, [&](NodeHandle node, const PlanEntry& entry) {
    nodesOf[EntryKey(entry, *m_plan)].push_back(node);
  });
  for (const SelectionDecision& decision : decisions) {
    auto found = nodesOf.find(decision.m_key);
    if (found == nodesOf.end()) {
      // Keys are returned once each, but whole decisions are kept: an untick and a label for one
      // unknown key return one key and leave two decisions in m_unmatched.
      if (std::find(unmatched.begin(), unmatched.end(), decision.m_key) == unmatched.end())
        unmatched.push_back(decision.m_key);
      // m_unmatched outlives the call, so applying the same list again must not double it.
      if (std::find(m_unmatched.begin(), m_unmatched.end(), decision) == m_unmatched.end())
        m_unmatched.push_back(decision);
      continue;
    }
    for (NodeHandle node : found->second) {
      if (decision.m_kind == SelectionDecision::kUntick)
        tree.SetCheckState(node, kUnticked);
      else
        tree.SetLabel(node, decision.m_label);
    }
  }
  return unmatched;
}

std::vector<SelectionDecision> HeaderSession::SelectionOf(const BindingTree& tree) const {
  std::vector<SelectionDecision> decisions = m_unmatched;
  if (!m_plan) return decisions;
  ForEachEntryNode(tree, *m_plan, [&](NodeHandle node, const PlanEntry& entry) {
    std::string key = EntryKey(entry, *m_plan);
    // One node can give two decisions: unticked and relabelled, it adds a kUntick and a kLabel
    // under the same key.
    if (tree.GetCheckState(node) == kUnticked)
      decisions.push_back({SelectionDecision::kUntick, key, std::string()});
    // An emptied label is no declaration a file could hold.
    std::string label = TrimmedLabel(tree.GetLabel(node));
    if (!label.empty() && label != TrimmedLabel(entry.m_label))
      decisions.push_back({SelectionDecision::kLabel, key, label});
  });
  // Entries that share a key decide once.
  std::sort(decisions.begin(), decisions.end());
  // unique drops only equal neighbours, which is why the sort comes first.
  decisions.erase(std::unique(decisions.begin(), decisions.end()), decisions.end());
  return decisions;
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
  // The caller's include wins. m_include itself is empty after a set, or when no include folder
  // holds the header.
  fileOptions.m_include = options.m_include.empty() ? m_include : options.m_include;
  fileOptions.m_lineEnd = options.m_lineEnd;
  WriteAs2File(tree, *m_plan, fileOptions, output);
}

}  // namespace tolvane
