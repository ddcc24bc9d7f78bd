#ifndef TOLVANE_TREE_MEMORY_TREE_H_
#define TOLVANE_TREE_MEMORY_TREE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tree/binding_tree.h"

namespace tolvane {

// A binding tree held in memory, for tests and for the command-line front end.
// Handles stay valid until ClearTree or destruction. A load puts a node in it for every
// tag line, so the nodes are kept with their items in large blocks rather than one
// allocation each, and a label the item already holds (a method's) is not held twice.
class MemoryTree : public BindingTree {
 public:
  MemoryTree();
  ~MemoryTree() override;
  MemoryTree(MemoryTree&& other) noexcept;
  MemoryTree& operator=(MemoryTree&& other) noexcept;

  void ClearTree() override;
  NodeHandle InsertNode(NodeHandle parent, const std::string& label,
                        std::unique_ptr<BindingItem> item) override;
  void SetCheckState(NodeHandle node, int mark) override;
  int GetCheckState(NodeHandle node) const override;
  std::string GetLabel(NodeHandle node) const override;
  void SetLabel(NodeHandle node, const std::string& label) override;
  const BindingItem* GetItem(NodeHandle node) const override;
  NodeHandle GetFirstRoot() const override;
  NodeHandle GetFirstChild(NodeHandle node) const override;
  NodeHandle GetNextSibling(NodeHandle node) const override;

 private:
  struct Node;
  class NodeBlock;

  static Node* AsNode(NodeHandle handle) { return static_cast<Node*>(handle); }
  Node* NewNode();

  std::vector<std::unique_ptr<NodeBlock>> m_blocks;  // in the order they were filled
  Node* m_firstRoot = nullptr;
  Node* m_lastRoot = nullptr;
};

}  // namespace tolvane

#endif  // TOLVANE_TREE_MEMORY_TREE_H_
