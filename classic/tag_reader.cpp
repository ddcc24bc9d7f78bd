#include "classic/tag_reader.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "classic/declaration_rules.h"
#include "classic/exuberant_ctags.h"
#include "classic/tag_line_pattern.h"
#include "classic/tag_line_scan.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

namespace {

// The class nodes by name; the names are views into the output being read.
using ClassIndex = std::unordered_map<std::string_view, NodeHandle>;

std::string Group(const TagLineMatch& match, TagLineGroup group) {
  return std::string(match.Group(group));
}

void ClassPass(BindingTree& tree, const TagLineIndex& lines, ClassIndex& index) {
  static const TagLinePattern pattern(kClassTagLines);
  pattern.ForEachMatch(lines, [&](const TagLineMatch& match) {
    std::string name = Group(match, kTagName);
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kClass;
    item->m_className = name;
    item->m_name = name;
    NodeHandle node = tree.InsertNode(nullptr, name, std::move(item));
    tree.SetCheckState(node, kTicked);
    index[match.Group(kTagName)] = node;
  });
}

void MemberPass(BindingTree& tree, const TagLineIndex& lines, const ClassIndex& index) {
  static const TagLinePattern pattern(kMemberTagLines);
  pattern.ForEachMatch(lines, [&](const TagLineMatch& match) {
    auto owner = index.find(match.Group(kTagClass));
    if (owner == index.end()) return;
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kProperty;
    item->m_name = Group(match, kTagName);
    item->m_className = Group(match, kTagClass);
    NodeHandle node =
        tree.InsertNode(owner->second, Group(match, kTagDeclaration), std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

// The item of a member function's tag line; null when the engine gave up on one of
// the declaration rules, so that the line is skipped rather than read wrong.
std::unique_ptr<BindingItem> MethodItem(const TagLineMatch& match) {
  std::string params = Group(match, kTagSignature);
  std::optional<std::string> returnType = ExtractReturnType(match.Group(kTagDeclaration));
  if (!returnType || !NormalizeParams(params)) return nullptr;
  auto item = std::make_unique<BindingItem>();
  item->m_kind = BindingItem::kMethod;
  item->m_name = Group(match, kTagName);
  std::string& label = item->m_label;
  label.reserve(returnType->size() + 1 + item->m_name.size() + params.size());
  label.append(*returnType).append(" ").append(item->m_name).append(params);
  item->m_className = Group(match, kTagClass);
  item->m_params = std::move(params);
  return item;
}

void FunctionPass(BindingTree& tree, const TagLineIndex& lines, const ClassIndex& index) {
  static const TagLinePattern pattern(kFunctionTagLines);
  pattern.ForEachMatch(lines, [&](const TagLineMatch& match) {
    auto owner = index.find(match.Group(kTagClass));
    if (owner == index.end()) return;
    std::unique_ptr<BindingItem> item = MethodItem(match);
    if (!item) return;
    // The node keeps the item, and with it the label the node copies.
    const std::string& label = item->m_label;
    NodeHandle node = tree.InsertNode(owner->second, label, std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

}  // namespace

void ReadTags(BindingTree& tree, std::string_view output) {
  TagLineIndex lines(output.substr(0, output.find('\0')));
  ClassIndex index;
  tree.ClearTree();
  ClassPass(tree, lines, index);
  MemberPass(tree, lines, index);
  FunctionPass(tree, lines, index);
}

ToolOutput Load(BindingTree& tree, const std::string& toolPath, const std::string& headerPath) {
  std::string output;
  ToolOutput result = CaptureToolOutput(toolPath, ExuberantCtagsArguments(headerPath), &output);
  // Output past the bound comes from a misbehaving tool, not from a header: keep the
  // tree as it was, as for a tool that did not start.
  if (result != ToolOutput::kCaptured) return result;
  DrawingSuspended<BindingTree> suspended(tree);
  ReadTags(tree, output);
  return result;
}

}  // namespace tolvane
