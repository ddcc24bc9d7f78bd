/*
 * Writes text into a QPlainTextEdit supplied by the caller. Configure prepares an editor, and the
 * other methods then clear it or append to it. Drawing can be suspended around a run of appends,
 * and must be resumed before the editor repaints.
 */
#include "app/qt/plain_text_output_area.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace tolvane {

PlainTextOutputArea::PlainTextOutputArea(QPlainTextEdit* editor) : m_editor(editor) {}

void PlainTextOutputArea::Configure(QPlainTextEdit* editor) {
  editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor->setReadOnly(false);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The system's fixed font brings its own size, so the editor's point size is carried over.
  font.setPointSize(editor->font().pointSize());
  editor->setFont(font);
  editor->setAcceptDrops(false);
}

void PlainTextOutputArea::ClearText() { m_editor->setPlainText(QString()); }

void PlainTextOutputArea::SuspendControlDrawing() { m_editor->setUpdatesEnabled(false); }

void PlainTextOutputArea::ResumeControlDrawing() { m_editor->setUpdatesEnabled(true); }

void PlainTextOutputArea::AppendText(std::string_view text) {
  if (text.empty()) return;
  QTextDocument* document = m_editor->document();
  // A separate cursor puts the text at the end wherever the user's own cursor stands.
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  // Switching undo off drops the history, which is what writing the area should do.
  document->setUndoRedoEnabled(false);
  cursor.insertText(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
  document->setUndoRedoEnabled(true);
}

}  // namespace tolvane
