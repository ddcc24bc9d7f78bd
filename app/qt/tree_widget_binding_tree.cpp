#include "app/qt/tree_widget_binding_tree.h"

#include <QAbstractItemView>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <utility>

namespace tolvane {

namespace {

// A node of the tree: the widget deletes it, and with it the record.
class BindingNode : public QTreeWidgetItem {
 public:
  BindingNode(const std::string& label, std::unique_ptr<BindingItem> item)
      : QTreeWidgetItem(QStringList(QString::fromLocal8Bit(label))), m_item(std::move(item)) {
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
             Qt::ItemIsEditable);
  }

  const BindingItem* item() const { return m_item.get(); }

 private:
  std::unique_ptr<BindingItem> m_item;
};

QTreeWidgetItem* AsItem(NodeHandle node) { return static_cast<QTreeWidgetItem*>(node); }

// The sibling after |item| under the same parent, null after the last.
QTreeWidgetItem* NextSibling(QTreeWidgetItem* item) {
  QTreeWidgetItem* parent = item->parent();
  if (parent) return parent->child(parent->indexOfChild(item) + 1);
  QTreeWidget* widget = item->treeWidget();
  return widget->topLevelItem(widget->indexOfTopLevelItem(item) + 1);
}

}  // namespace

TreeWidgetBindingTree::TreeWidgetBindingTree(QTreeWidget* widget) : m_widget(widget) {}

void TreeWidgetBindingTree::Configure(QTreeWidget* widget) {
  widget->setColumnCount(1);
  widget->setHeaderHidden(true);
  widget->setRootIsDecorated(true);
  widget->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::SelectedClicked);
  widget->setDragDropMode(QAbstractItemView::NoDragDrop);
  widget->setAcceptDrops(false);
}

void TreeWidgetBindingTree::ClearTree() { m_widget->clear(); }

NodeHandle TreeWidgetBindingTree::InsertNode(NodeHandle parent, const std::string& label,
                                             std::unique_ptr<BindingItem> item) {
  auto* node = new BindingNode(label, std::move(item));
  if (parent) {
    AsItem(parent)->addChild(node);
  } else {
    m_widget->addTopLevelItem(node);
  }
  return node;
}

void TreeWidgetBindingTree::SetCheckState(NodeHandle node, int mark) {
  QTreeWidgetItem* item = AsItem(node);
  switch (mark) {
    case kTicked:
      item->setCheckState(0, Qt::Checked);
      break;
    case kUnticked:
      item->setCheckState(0, Qt::Unchecked);
      break;
    default:
      item->setData(0, Qt::CheckStateRole, QVariant());
      break;
  }
}

int TreeWidgetBindingTree::GetCheckState(NodeHandle node) const {
  QVariant state = AsItem(node)->data(0, Qt::CheckStateRole);
  if (!state.isValid()) return kNoMark;
  return state.value<Qt::CheckState>() == Qt::Unchecked ? kUnticked : kTicked;
}

std::string TreeWidgetBindingTree::GetLabel(NodeHandle node) const {
  return AsItem(node)->text(0).toLocal8Bit().toStdString();
}

const BindingItem* TreeWidgetBindingTree::GetItem(NodeHandle node) const {
  return static_cast<const BindingNode*>(AsItem(node))->item();
}

NodeHandle TreeWidgetBindingTree::GetFirstRoot() const { return m_widget->topLevelItem(0); }

NodeHandle TreeWidgetBindingTree::GetFirstChild(NodeHandle node) const {
  return AsItem(node)->child(0);
}

NodeHandle TreeWidgetBindingTree::GetNextSibling(NodeHandle node) const {
  return NextSibling(AsItem(node));
}

void TreeWidgetBindingTree::SuspendDrawing() { m_widget->setUpdatesEnabled(false); }

void TreeWidgetBindingTree::ResumeDrawing() { m_widget->setUpdatesEnabled(true); }

}  // namespace tolvane
