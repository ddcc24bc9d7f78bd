#include "scan/memory_tree.h"

namespace tolvane {

void MemoryTree::ClearTree() { m_roots.clear(); }

NodeHandle MemoryTree::InsertNode(NodeHandle parent, const std::string& label,
                                  std::unique_ptr<BindingItem> item) {
  std::list<Node>& siblings = parent ? AsNode(parent)->children : m_roots;
  Node* previous = siblings.empty() ? nullptr : &siblings.back();
  Node& node = siblings.emplace_back();
  node.parent = AsNode(parent);
  node.label = label;
  node.item = std::move(item);
  if (previous) previous->next = &node;
  return &node;
}

void MemoryTree::SetCheckState(NodeHandle node, int mark) { AsNode(node)->mark = mark; }

int MemoryTree::GetCheckState(NodeHandle node) const { return AsNode(node)->mark; }

std::string MemoryTree::GetLabel(NodeHandle node) const { return AsNode(node)->label; }

const BindingItem* MemoryTree::GetItem(NodeHandle node) const { return AsNode(node)->item.get(); }

NodeHandle MemoryTree::GetFirstRoot() const {
  return m_roots.empty() ? nullptr : const_cast<Node*>(&m_roots.front());
}

NodeHandle MemoryTree::GetFirstChild(NodeHandle node) const {
  Node* n = AsNode(node);
  return n->children.empty() ? nullptr : &n->children.front();
}

NodeHandle MemoryTree::GetNextSibling(NodeHandle node) const { return AsNode(node)->next; }

void MemoryTree::SetLabel(NodeHandle node, const std::string& label) {
  AsNode(node)->label = label;
}

}  // namespace tolvane
