/*
 * Renders a tree as text, depth first: the loop in DumpNode crosses siblings while recursion
 * descends to children, all appending to one string.
 */
#include "tree/tree_dump.h"

namespace tolvane {

namespace {

void DumpNode(const BindingTree& tree, NodeHandle node, int depth, std::string* out) {
  // A null handle ends the level, so a leaf's recursive call adds nothing and an empty tree gives
  // "".
  for (; node; node = tree.GetNextSibling(node)) {
    int mark = tree.GetCheckState(node);
    out->append(static_cast<size_t>(depth) * 2, ' ');
    out->append(mark == kTicked ? "[x] " : mark == kUnticked ? "[ ] " : "[?] ");
    out->append(tree.GetLabel(node));
    const BindingItem* item = tree.GetItem(node);
    if (item && !item->m_note.empty()) out->append("  (").append(item->m_note).append(")");
    out->push_back('\n');
    DumpNode(tree, tree.GetFirstChild(node), depth + 1, out);
  }
}

}  // namespace

std::string DumpTree(const BindingTree& tree) {
  std::string out;
  DumpNode(tree, tree.GetFirstRoot(), 0, &out);
  return out;
}

}  // namespace tolvane
