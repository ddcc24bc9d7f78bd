// The output area's operations on a real plain-text editor.
#include "app/qt/plain_text_output_area.h"

#include <QPlainTextEdit>
#include <QtTest>
#include <string>

namespace tolvane {

class PlainTextOutputAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void appendedTextsFollowOneAnother() {
    QPlainTextEdit editor;
    PlainTextOutputArea area(&editor);
    area.Append("first\n");
    area.Append("");
    area.Append("sec");
    area.Append("ond \"\\\" caf\xc3\xa9\n\n");
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("first\nsecond \"\\\" caf\xc3\xa9\n\n"));
  }

  void clearEmptiesWhatTheUserTyped() {
    QPlainTextEdit editor;
    PlainTextOutputArea area(&editor);
    QTest::keyClicks(&editor, "typed by hand");
    QCOMPARE(editor.toPlainText(), QString("typed by hand"));
    area.Clear();
    QCOMPARE(editor.toPlainText(), QString());
    area.Append("x");
    QCOMPARE(editor.toPlainText(), QString("x"));
  }

  void appendingLeavesNothingToUndo() {
    QPlainTextEdit editor;
    PlainTextOutputArea area(&editor);
    QTest::keyClicks(&editor, "typed");
    QVERIFY(editor.document()->isUndoAvailable());
    area.Append(" written");
    QVERIFY(!editor.document()->isUndoAvailable());
    // The user's own typing can be undone again afterwards.
    QTest::keyClicks(&editor, "z");
    QVERIFY(editor.document()->isUndoAvailable());
  }

  void aLongTextIsKeptWhole() {
    QPlainTextEdit editor;
    PlainTextOutputArea area(&editor);
    std::string line(199, 'a');
    line += '\n';
    for (int i = 0; i < 5000; ++i) area.Append(line);
    QCOMPARE(editor.toPlainText().size(), qsizetype{200 * 5000});
  }

  void textsAppendedWhileDrawingIsSuspendedArriveWhenItResumes() {
    QPlainTextEdit editor;
    PlainTextOutputArea area(&editor);
    area.Append("before\n");
    area.SuspendDrawing();
    QVERIFY(!editor.updatesEnabled());
    area.Append("a\n");
    area.Append("caf\xc3");  // a character split between two texts
    area.Append("\xa9");
    area.ResumeDrawing();
    QVERIFY(editor.updatesEnabled());
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("before\na\ncaf\xc3\xa9"));

    // As the generator writes: suspend, clear, append, resume.
    QTest::keyClicks(&editor, "typed");
    area.SuspendDrawing();
    area.Clear();
    area.Append("x\n");
    area.Append("y\n");
    area.ResumeDrawing();
    QCOMPARE(editor.toPlainText(), QString("x\ny\n"));
    QVERIFY(!editor.document()->isUndoAvailable());

    // A clear while suspended drops what was batched before it.
    area.SuspendDrawing();
    area.Append("dropped");
    area.Clear();
    area.Append("kept");
    area.ResumeDrawing();
    QCOMPARE(editor.toPlainText(), QString("kept"));
    // Nothing batched is written twice.
    area.SuspendDrawing();
    area.ResumeDrawing();
    QCOMPARE(editor.toPlainText(), QString("kept"));
  }

  void theAreaIsEditableAndDoesNotWrap() {
    QPlainTextEdit editor;
    PlainTextOutputArea::Configure(&editor);
    QVERIFY(!editor.isReadOnly());
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!editor.acceptDrops());
  }
};

}  // namespace tolvane

QTEST_MAIN(tolvane::PlainTextOutputAreaTest)
#include "plain_text_output_area_test.moc"
