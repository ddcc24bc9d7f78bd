#ifndef TOLVANE_APP_WIN32_TREE_VIEW_BINDING_TREE_H_
#define TOLVANE_APP_WIN32_TREE_VIEW_BINDING_TREE_H_

#include <memory>
#include <string>

#include "app/win32/windows_api.h"
#include "tree/binding_tree.h"

namespace tolvane {

// The binding tree held by a tree-view control with check boxes. Each node's item data
// is its BindingItem, which the control owns from InsertNode on: the control's parent
// hands the control's report of a node's deletion (TVN_DELETEITEM) to
// FreeDeletedNodeItem. A node whose item has a note shows it after the label ("Bed
// (value type)"), so the user sees it without generating; the label, as GetLabel gives
// it and as the user edits it, stays without it. This object owns nothing and may be
// made afresh for every use.
class TreeViewBindingTree : public BindingTree {
 public:
  explicit TreeViewBindingTree(HWND treeView) : m_tree(treeView) {}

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
  void SuspendDrawing() override;
  void ResumeDrawing() override;

  // The control's parent calls these for the control's in-place edits, which change a
  // node's whole text. At TVN_BEGINLABELEDIT: gives the edit box the label without the
  // note. At TVN_ENDLABELEDIT, with the edited text (null when the edit was cancelled):
  // returns what the notification answers, true to have the control take |text| as the
  // node's text, false when this has already set the text with the note after it.
  void BeginLabelEdit(NodeHandle node);
  bool EndLabelEdit(NodeHandle node, const char* text);

 private:
  NodeHandle GetNext(NodeHandle node, UINT relation) const;
  std::string GetText(NodeHandle node) const;
  void SetText(NodeHandle node, const std::string& text);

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
