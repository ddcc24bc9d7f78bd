#ifndef TOLVANE_APP_WIN32_TREE_VIEW_BINDING_TREE_H_
#define TOLVANE_APP_WIN32_TREE_VIEW_BINDING_TREE_H_

#include <memory>
#include <string>

#include "app/win32/windows_api.h"
#include "scan/binding_tree.h"

namespace tolvane {

// The binding tree held by a tree-view control with check boxes. Each node's item data
// is its BindingItem, which the control owns from InsertNode on: the control's parent
// hands the control's report of a node's deletion (TVN_DELETEITEM) to
// FreeDeletedNodeItem. This object owns nothing and may be made afresh for every use.
class TreeViewBindingTree : public BindingTree {
 public:
  explicit TreeViewBindingTree(HWND treeView) : m_tree(treeView) {}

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
  void SuspendDrawing() override;
  void ResumeDrawing() override;

 private:
  NodeHandle GetNext(NodeHandle node, UINT relation) const;

  HWND m_tree;
};

// Frees the BindingItem of the node that |deletion|, a TVN_DELETEITEM notification of a
// binding tree's control, reports deleted.
void FreeDeletedNodeItem(const NMTREEVIEWA& deletion);

// Has the tree-view control |treeView|, made with TVS_CHECKBOXES, make its check boxes
// now. Left to itself it makes them at its first paint and then unticks every node it
// holds, so a header loaded before the window first painted would show, and generate,
// nothing ticked. Call it before the first node is inserted.
void PrepareCheckBoxes(HWND treeView);

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_TREE_VIEW_BINDING_TREE_H_
