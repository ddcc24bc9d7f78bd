#include "app/qt/tree_widget_binding_tree.h"

#include <QAbstractItemView>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <utility>

#include "app/qt/note_delegate.h"

namespace tolvane {

namespace {

// Where a node keeps its label's bytes as they were inserted. The widget shows text,
// and bytes that are no text in the locale's encoding (a Latin-1 comment where the
// locale is UTF-8) come back from it as other bytes; an unedited label gives back its
// own.
constexpr int kLabelBytesRole = Qt::UserRole;

// A node of the tree: the widget deletes it, and with it the record.
class BindingNode : public QTreeWidgetItem {
 public:
  BindingNode(const std::string& label, std::unique_ptr<BindingItem> item)
      : QTreeWidgetItem(QStringList(QString::fromLocal8Bit(label))), m_item(std::move(item)) {
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
             Qt::ItemIsEditable);
    QTreeWidgetItem::setData(0, kLabelBytesRole, QByteArray::fromStdString(label));
    if (m_item && !m_item->m_note.empty()) {
      QString note = QString::fromUtf8(m_item->m_note);
      QTreeWidgetItem::setData(0, kNoteRole, note);
      setToolTip(0, note);
    }
  }

  const BindingItem* item() const { return m_item.get(); }

  // The label as the user left it: its first bytes while its text is unchanged.
  std::string Label() const {
    QVariant bytes = data(0, kLabelBytesRole);
    if (bytes.isValid()) return bytes.toByteArray().toStdString();
    return text(0).toLocal8Bit().toStdString();
  }

  // Every change of the text comes here, the user's edits included; a change to other
  // text lets the first bytes go.
  void setData(int column, int role, const QVariant& value) override {
    bool isText = column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole);
    if (isText && value.toString() != text(0))
      QTreeWidgetItem::setData(0, kLabelBytesRole, QVariant());
    QTreeWidgetItem::setData(column, role, value);
  }

 private:
  std::unique_ptr<BindingItem> m_item;
};

QTreeWidgetItem* AsItem(NodeHandle node) { return static_cast<QTreeWidgetItem*>(node); }

// Every node of the widget is a BindingNode: the tree inserts no other item.
const BindingNode* AsNode(NodeHandle node) { return static_cast<const BindingNode*>(AsItem(node)); }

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
  widget->setItemDelegate(new NoteDelegate(widget));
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

std::string TreeWidgetBindingTree::GetLabel(NodeHandle node) const { return AsNode(node)->Label(); }

// The bytes go with the text, as InsertNode keeps them, so that they come back whole.
void TreeWidgetBindingTree::SetLabel(NodeHandle node, const std::string& label) {
  QTreeWidgetItem* item = AsItem(node);
  item->setText(0, QString::fromLocal8Bit(label));
  item->setData(0, kLabelBytesRole, QByteArray::fromStdString(label));
}

const BindingItem* TreeWidgetBindingTree::GetItem(NodeHandle node) const {
  return AsNode(node)->item();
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
