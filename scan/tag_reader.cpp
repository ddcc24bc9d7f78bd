#include "scan/tag_reader.h"

#include <memory>
#include <unordered_map>

#include "scan/declaration_rules.h"
#include "scan/regex.h"
#include "scan/tag_generator.h"
#include "scan/tag_line_pattern.h"

namespace tolvane {

namespace {

using ClassIndex = std::unordered_map<std::string, NodeHandle>;

std::string Group(const Regex& pattern, std::string_view text, int group) {
  return std::string(text.substr(pattern.Start(group), pattern.Length(group)));
}

void ClassPass(BindingTree& tree, std::string_view text, ClassIndex& index) {
  static const TagLinePattern lines(kClassTagLines);
  const Regex& pattern = lines.regex();
  lines.ForEachMatch(text, [&](std::string_view match) {
    std::string name = Group(pattern, match, 1);
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kClass;
    item->m_className = name;
    item->m_name = name;
    NodeHandle node = tree.InsertNode(nullptr, name, std::move(item));
    tree.SetCheckState(node, kTicked);
    index[name] = node;
  });
}

void MemberPass(BindingTree& tree, std::string_view text, const ClassIndex& index) {
  static const TagLinePattern lines(kMemberTagLines);
  const Regex& pattern = lines.regex();
  lines.ForEachMatch(text, [&](std::string_view match) {
    std::string className = Group(pattern, match, 4);
    auto owner = index.find(className);
    if (owner == index.end()) return;
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kProperty;
    item->m_name = Group(pattern, match, 1);
    item->m_className = std::move(className);
    NodeHandle node = tree.InsertNode(owner->second, Group(pattern, match, 3), std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

void FunctionPass(BindingTree& tree, std::string_view text, const ClassIndex& index) {
  static const TagLinePattern lines(kFunctionTagLines);
  const Regex& pattern = lines.regex();
  lines.ForEachMatch(text, [&](std::string_view match) {
    std::string params = Group(pattern, match, 5);
    NormalizeParams(params);
    std::string className = Group(pattern, match, 4);
    auto owner = index.find(className);
    if (owner == index.end()) return;
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kMethod;
    item->m_name = Group(pattern, match, 1);
    item->m_label = ExtractReturnType(match.substr(pattern.Start(3), pattern.Length(3))) + " " +
                    item->m_name + params;
    item->m_className = std::move(className);
    item->m_params = std::move(params);
    std::string label = item->m_label;
    NodeHandle node = tree.InsertNode(owner->second, label, std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

// Holds off drawing of the tree for as long as it lives, so the drawing comes back
// even when the rebuild is left by an exception.
class DrawingSuspended {
 public:
  explicit DrawingSuspended(BindingTree& tree) : tree_(tree) { tree_.SuspendDrawing(); }
  ~DrawingSuspended() { tree_.ResumeDrawing(); }
  DrawingSuspended(const DrawingSuspended&) = delete;
  DrawingSuspended& operator=(const DrawingSuspended&) = delete;

 private:
  BindingTree& tree_;
};

}  // namespace

void ReadTags(BindingTree& tree, std::string_view output) {
  std::string_view text = output.substr(0, output.find('\0'));
  ClassIndex index;
  tree.ClearTree();
  ClassPass(tree, text, index);
  MemberPass(tree, text, index);
  FunctionPass(tree, text, index);
}

ToolOutput Load(BindingTree& tree, const std::string& toolPath, const std::string& headerPath) {
  std::string output;
  ToolOutput result = CaptureToolOutput(toolPath, TagGeneratorArguments(headerPath), &output);
  // Output past the bound comes from a misbehaving tool, not from a header: keep the
  // tree as it was, as for a tool that did not start.
  if (result != ToolOutput::kCaptured) return result;
  DrawingSuspended suspended(tree);
  ReadTags(tree, output);
  return result;
}

}  // namespace tolvane
