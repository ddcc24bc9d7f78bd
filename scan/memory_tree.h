#ifndef TOLVANE_SCAN_MEMORY_TREE_H_
#define TOLVANE_SCAN_MEMORY_TREE_H_

#include <list>
#include <memory>
#include <string>

#include "scan/binding_tree.h"

namespace tolvane {

// A binding tree held in memory, for tests and for the command-line front end.
// Handles stay valid until ClearTree or destruction.
class MemoryTree : public BindingTree {
 public:
  struct Node {
    Node* parent = nullptr;
    std::string label;
    int mark = kNoMark;
    std::unique_ptr<BindingItem> item;
    std::list<Node> children;
    Node* next = nullptr;  // next sibling, null after the last
  };

  void ClearTree() override;
  NodeHandle InsertNode(NodeHandle parent, const std::string& label,
                        std::unique_ptr<BindingItem> item) override;
  void SetCheckState(NodeHandle node, int mark) override;
  int GetCheckState(NodeHandle node) const override;
  std::string GetLabel(NodeHandle node) const override;
  const BindingItem* GetItem(NodeHandle node) const override;
  NodeHandle GetFirstRoot() const override;
  NodeHandle GetFirstChild(NodeHandle node) const override;
  NodeHandle GetNextSibling(NodeHandle node) const override;

  // What the user does in a window's tree.
  void SetLabel(NodeHandle node, const std::string& label);

 private:
  static Node* AsNode(NodeHandle handle) { return static_cast<Node*>(handle); }

  std::list<Node> m_roots;
};

}  // namespace tolvane

#endif  // TOLVANE_SCAN_MEMORY_TREE_H_
