#include "scan/tag_reader.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "scan/declaration_rules.h"
#include "scan/drawing_suspended.h"
#include "scan/regex.h"
#include "scan/tag_generator.h"
#include "scan/tag_line_pattern.h"

namespace tolvane {

namespace {

using ClassIndex = std::unordered_map<std::string, NodeHandle>;

std::string Group(std::string_view subject, const Regex::Match& match, TagLineGroup group) {
  return std::string(match.Group(subject, group));
}

void ClassPass(BindingTree& tree, std::string_view text, ClassIndex& index) {
  static const TagLinePattern lines(kClassTagLines);
  lines.ForEachMatch(text, [&](std::string_view subject, const Regex::Match& match) {
    std::string name = Group(subject, match, kTagName);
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
  lines.ForEachMatch(text, [&](std::string_view subject, const Regex::Match& match) {
    std::string className = Group(subject, match, kTagClass);
    auto owner = index.find(className);
    if (owner == index.end()) return;
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kProperty;
    item->m_name = Group(subject, match, kTagName);
    item->m_className = std::move(className);
    NodeHandle node =
        tree.InsertNode(owner->second, Group(subject, match, kTagDeclaration), std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

// The item of a member function's tag line; null when the engine gave up on one of
// the declaration rules, so that the line is skipped rather than read wrong.
std::unique_ptr<BindingItem> MethodItem(std::string_view subject, const Regex::Match& match) {
  std::string params = Group(subject, match, kTagSignature);
  std::optional<std::string> returnType = ExtractReturnType(match.Group(subject, kTagDeclaration));
  if (!returnType || !NormalizeParams(params)) return nullptr;
  auto item = std::make_unique<BindingItem>();
  item->m_kind = BindingItem::kMethod;
  item->m_name = Group(subject, match, kTagName);
  item->m_label = *returnType + " " + item->m_name + params;
  item->m_className = Group(subject, match, kTagClass);
  item->m_params = std::move(params);
  return item;
}

void FunctionPass(BindingTree& tree, std::string_view text, const ClassIndex& index) {
  static const TagLinePattern lines(kFunctionTagLines);
  lines.ForEachMatch(text, [&](std::string_view subject, const Regex::Match& match) {
    auto owner = index.find(Group(subject, match, kTagClass));
    if (owner == index.end()) return;
    std::unique_ptr<BindingItem> item = MethodItem(subject, match);
    if (!item) return;
    std::string label = item->m_label;
    NodeHandle node = tree.InsertNode(owner->second, label, std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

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
  DrawingSuspended<BindingTree> suspended(tree);
  ReadTags(tree, output);
  return result;
}

}  // namespace tolvane
