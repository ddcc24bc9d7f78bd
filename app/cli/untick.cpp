#include "app/cli/untick.h"

namespace tolvane {

namespace {

// A top-level node goes by its own name or its qualified one: "Bed" or "garden::Bed".
bool IsNamed(const BindingTree& tree, NodeHandle node, std::string_view name) {
  const BindingItem* item = tree.GetItem(node);
  return item && (item->m_className == name || item->m_name == name);
}

bool UntickRoots(BindingTree& tree, std::string_view name) {
  bool matched = false;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    if (!IsNamed(tree, root, name)) continue;
    tree.SetCheckState(root, kUnticked);
    matched = true;
  }
  return matched;
}

bool UntickMembers(BindingTree& tree, std::string_view className, std::string_view member) {
  bool matched = false;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (!IsNamed(tree, cls, className)) continue;
    for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
      const BindingItem* item = tree.GetItem(child);
      if (item && item->m_name == member) {
        tree.SetCheckState(child, kUnticked);
        matched = true;
      }
    }
  }
  return matched;
}

}  // namespace

bool Untick(BindingTree& tree, std::string_view name) {
  if (UntickRoots(tree, name)) return true;
  std::string_view::size_type separator = name.rfind("::");
  if (separator == std::string_view::npos) return false;
  return UntickMembers(tree, name.substr(0, separator), name.substr(separator + 2));
}

}  // namespace tolvane
