#include "app/cli/untick.h"

namespace tolvane {

namespace {

bool IsClassNamed(const BindingTree& tree, NodeHandle node, std::string_view name) {
  const BindingItem* item = tree.GetItem(node);
  return item && item->m_className == name;
}

}  // namespace

bool Untick(BindingTree& tree, std::string_view name) {
  std::string_view::size_type separator = name.rfind("::");
  std::string_view className =
      separator == std::string_view::npos ? name : name.substr(0, separator);
  bool matched = false;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (!IsClassNamed(tree, cls, className)) continue;
    if (separator == std::string_view::npos) {
      tree.SetCheckState(cls, kUnticked);
      matched = true;
      continue;
    }
    std::string_view member = name.substr(separator + 2);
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

}  // namespace tolvane
