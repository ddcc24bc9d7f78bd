#ifndef TOLVANE_APP_QT_TREE_WIDGET_BINDING_TREE_H_
#define TOLVANE_APP_QT_TREE_WIDGET_BINDING_TREE_H_

#include <memory>
#include <string>

#include "tree/binding_tree.h"

class QTreeWidget;

namespace tolvane {

// The binding tree realised on a one-column tree widget. Each node is a widget item
// that owns its BindingItem, so the record goes when the widget deletes the node.
// Labels are shown as narrow texts in the locale's encoding, as Linux's system code
// page; a label reads back as the bytes it was inserted with until its text changes,
// and then as its text in that encoding.
class TreeWidgetBindingTree : public BindingTree {
 public:
  // |widget| must outlive this object.
  explicit TreeWidgetBindingTree(QTreeWidget* widget);

  // Sets |widget| up as the binding tree shows itself: one column, no header, check
  // boxes, labels edited in place, and each item's note beside its label.
  static void Configure(QTreeWidget* widget);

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

 private:
  QTreeWidget* m_widget;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_TREE_WIDGET_BINDING_TREE_H_
