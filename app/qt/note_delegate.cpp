/*
 * Paints a tree item in the standard way and then adds its note, in parentheses, after the label.
 * Painting and sizing both read the note from the item's kNoteRole data, and the size hint is
 * widened by the gap and the note. An item with an empty note keeps the standard look and size.
 */
#include "app/qt/note_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace tolvane {

namespace {

QString NoteText(const QModelIndex& index) {
  QString note = index.data(kNoteRole).toString();
  return note.isEmpty() ? note : QStringLiteral("(%1)").arg(note);
}

// The blank between a label and its note: two spaces of the view's font.
int NoteGap(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("  ")); }

}  // namespace

void NoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  QString note = NoteText(index);
  if (note.isEmpty()) return;
  QStyleOptionViewItem item = option;
  // Fills in the item's text, icon and font from the index; the measurements below depend on them.
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  int labelWidth = item.fontMetrics.horizontalAdvance(item.text);
  // The note starts where the label ends: the text rectangle's left edge plus the label's width
  // and the gap.
  QRect noteRect = text.adjusted(labelWidth + NoteGap(item.fontMetrics), 0, 0, 0);
  painter->save();
  bool selected = item.state & QStyle::State_Selected;
  painter->setPen(
      item.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
  painter->drawText(noteRect, Qt::AlignLeft | Qt::AlignVCenter, note);
  painter->restore();
}

QSize NoteDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QString note = NoteText(index);
  if (!note.isEmpty())
    size.rwidth() += NoteGap(option.fontMetrics) + option.fontMetrics.horizontalAdvance(note);
  return size;
}

}  // namespace tolvane
