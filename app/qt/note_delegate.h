#ifndef TOLVANE_APP_QT_NOTE_DELEGATE_H_
#define TOLVANE_APP_QT_NOTE_DELEGATE_H_

#include <QStyledItemDelegate>

namespace tolvane {

// Where a tree node keeps the note shown beside its label ("value type"); the label the
// user edits is the node's text alone.
constexpr int kNoteRole = Qt::UserRole + 1;

// Draws a node as usual, then its note after the label in a quieter colour, so that the
// note is seen without being part of what is edited.
class NoteDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_NOTE_DELEGATE_H_
