// The parse options box, shown offscreen.
#include "app/qt/parse_options_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "app/qt/dialog_font.h"
#include "resources/parse_options.h"
#include "session/read_options_test_support.h"

// Lets Reader be a column type in the data table of theStandardIsChosenOnlyForLibclang. The macro
// has to stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(tolvane::Reader)

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;

// One folder and one define contain a space, so the tests also show that a line is taken whole and
// not split at blanks.
const ReadOptions kStart = ReadOptionsOf(Reader::kClang, {"/usr/include/SFML", "/opt/with space"},
                                         {"FEATURE", "WIDE=unsigned int"}, "c++20");

QPlainTextEdit* LinesBox(const CParseOptionsDialog& dialog, int id) {
  return qobject_cast<QPlainTextEdit*>(dialog.Control(id));
}

QComboBox* StandardList(const CParseOptionsDialog& dialog) {
  return qobject_cast<QComboBox*>(dialog.Control(IDC_STANDARD));
}

QPushButton* Button(const CParseOptionsDialog& dialog, const char* text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == QString::fromLatin1(text)) return button;
  return nullptr;
}

// Sends a mouse click to the button, so the test goes through the clicked signal to accept or
// reject. |text| must match a button's text exactly, since Button returns null otherwise.
void Click(const CParseOptionsDialog& dialog, const char* text) {
  QTest::mouseClick(Button(dialog, text), Qt::LeftButton);
}

// A QCOMPARE that fails in here marks the test as failed but returns only from this helper; the
// calling test carries on after it.
void Compare(const ReadOptions& actual, const ReadOptions& expected) {
  QCOMPARE(actual.reader(), expected.reader());
  QCOMPARE(actual.m_preprocessor.m_includeFolders, expected.m_preprocessor.m_includeFolders);
  QCOMPARE(actual.m_preprocessor.m_defines, expected.m_preprocessor.m_defines);
  QCOMPARE(actual.m_standard, expected.m_standard);
}

// The title and text of the message box that |action| opens, which is then closed.
struct Message {
  QString title;
  QString text;
};
// A modal message box runs its own event loop inside |action|, so the call does not return until
// the box closes. The timer is therefore set first: it fires within that loop, copies the title
// and text, and closes the box. If no box opens, the returned message is empty.
Message MessageOf(const std::function<void()>& action) {
  Message message;
  QObject guard;  // a timer that found no box ends with the call
  QTimer::singleShot(0, &guard, [&message] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    message = {box->windowTitle(), box->text()};
    box->accept();
  });
  action();
  return message;
}

}  // namespace

// No slot leaves state for another: those that need a dialog build their own, and kStart is
// constant.
class ParseOptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTemplate130() {
    CParseOptionsDialog dialog(nullptr, kStart);
    QCOMPARE(dialog.font(), DialogFont());
    DialogBaseUnits base = BaseUnitsOf(dialog.font());
    QCOMPARE(dialog.windowTitle(), QString("Parse options"));
    QCOMPARE(dialog.size(), DialogRect(base, 0, 0, 260, 172).size());
    // Equal minimum and maximum sizes mean that the box cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(LinesBox(dialog, IDC_INCLUDE_DIRS)->geometry(), DialogRect(base, 7, 17, 246, 48));
    QCOMPARE(LinesBox(dialog, IDC_DEFINES)->geometry(), DialogRect(base, 7, 81, 246, 48));
    // Closed, the list is as high as its style draws it.
    QCOMPARE(StandardList(dialog)->geometry().topLeft(), DialogRect(base, 60, 135, 0, 0).topLeft());
    QCOMPARE(StandardList(dialog)->width(), DialogRect(base, 0, 0, 60, 0).width());
    QCOMPARE(Button(dialog, "OK")->geometry(), DialogRect(base, 149, 151, 50, 14));
    QCOMPARE(Button(dialog, "Cancel")->geometry(), DialogRect(base, 203, 151, 50, 14));
    QVERIFY(Button(dialog, "OK")->isDefault());
    // Each label's access key leads to its box.
    std::vector<QWidget*> buddies;
    // findChildren goes through the children in creation order, so this also requires the labels
    // to be made in the order folders, defines, standard.
    for (QLabel* label : dialog.findChildren<QLabel*>()) buddies.push_back(label->buddy());
    const std::vector<QWidget*> boxes = {dialog.Control(IDC_INCLUDE_DIRS),
                                         dialog.Control(IDC_DEFINES), dialog.Control(IDC_STANDARD)};
    QCOMPARE(buddies, boxes);
  }

  void showsTheOptionsAndOkTakesThemBack() {
    CParseOptionsDialog dialog(nullptr, kStart);
    // Each entry ends with a line feed, the last one included, so the box closes on an empty line.
    QCOMPARE(LinesBox(dialog, IDC_INCLUDE_DIRS)->toPlainText(),
             QString("/usr/include/SFML\n/opt/with space\n"));
    QCOMPARE(LinesBox(dialog, IDC_DEFINES)->toPlainText(), QString("FEATURE\nWIDE=unsigned int\n"));
    QCOMPARE(StandardList(dialog)->currentText(), QString("c++20"));
    QStringList offered;
    for (int i = 0; i < StandardList(dialog)->count(); ++i)
      offered << StandardList(dialog)->itemText(i);
    QCOMPARE(offered, QStringList({"c++11", "c++14", "c++17", "c++20", "c++2b"}));
    // The box is shown without exec, so no event loop holds up the test and the result can be read
    // straight after the click.
    dialog.show();
    Click(dialog, "OK");
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    QVERIFY(!dialog.changed());
    Compare(dialog.readOptions(), kStart);
  }

  void okTakesEditedFields() {
    CParseOptionsDialog dialog(nullptr, kStart);
    dialog.show();
    // The blanks around the folder and the empty line must both go: one folder,
    // /usr/local/include, is expected back.
    LinesBox(dialog, IDC_INCLUDE_DIRS)->setPlainText("  /usr/local/include \n\n");
    // The text ends with a line feed, so its end is the start of an empty line. Typing EXTRA=2
    // there makes a third define instead of lengthening WIDE=unsigned int.
    LinesBox(dialog, IDC_DEFINES)->moveCursor(QTextCursor::End);
    QTest::keyClicks(LinesBox(dialog, IDC_DEFINES), "EXTRA=2");
    // The list is not editable, so this selects the entry with that text; a text that is not
    // offered would leave the selection alone.
    StandardList(dialog)->setCurrentText("c++14");
    Click(dialog, "OK");
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    QVERIFY(dialog.changed());
    Compare(dialog.readOptions(),
            ReadOptionsOf(Reader::kClang, {"/usr/local/include"},
                          {"FEATURE", "WIDE=unsigned int", "EXTRA=2"}, "c++14"));
  }

  // A standard left to the build is the one the list starts on; only a different one
  // is a change.
  void theDefaultStandardTakenAgainIsNoChange() {
    CParseOptionsDialog dialog(nullptr, ReadOptionsOf(Reader::kClang, {}, {}, ""));
    QCOMPARE(StandardList(dialog)->currentText(), QString("c++17"));
    dialog.show();
    Click(dialog, "OK");
    // OK reads c++17 back from the list while the options started with an empty standard.
    // ReadOtherwise compares the dialog text of both, where the empty standard is c++17 too, so
    // the two come out equal.
    QVERIFY(!dialog.changed());
  }

  void aBadDefineIsNamedAndTheBoxStaysAsTyped_data() {
    QTest::addColumn<QString>("define");
    QTest::newRow("a digit first") << "1X";
    QTest::newRow("no name") << "=3";
    QTest::newRow("a blank in the name") << "MY FLAG";
  }

  void aBadDefineIsNamedAndTheBoxStaysAsTyped() {
    QFETCH(QString, define);
    CParseOptionsDialog dialog(nullptr, kStart);
    dialog.show();
    // The bad define sits between two good ones, as in FEATURE, 1X, OTHER, so the message has to
    // pick out the right line.
    const QString typed = "FEATURE\n" + define + "\nOTHER";
    LinesBox(dialog, IDC_DEFINES)->setPlainText(typed);
    Message message = MessageOf([&dialog] { Click(dialog, "OK"); });
    QCOMPARE(message.title, QString("Tolvane - AngelScript 2"));
    QVERIFY2(message.text.contains("'" + define + "'"), qPrintable(message.text));
    QVERIFY(dialog.isVisible());
    QCOMPARE(LinesBox(dialog, IDC_DEFINES)->toPlainText(), typed);
    // accept works on a copy of the options and stores it only when there is no error, so the good
    // lines are not taken either.
    Compare(dialog.readOptions(), kStart);
  }

  void cancelLeavesTheOptions() {
    CParseOptionsDialog dialog(nullptr, kStart);
    dialog.show();
    // The edit stays in the text box until accept reads it, so Cancel has nothing to undo.
    LinesBox(dialog, IDC_DEFINES)->setPlainText("OTHER");
    Click(dialog, "Cancel");
    QCOMPARE(dialog.result(), int{QDialog::Rejected});
    QVERIFY(!dialog.changed());
    Compare(dialog.readOptions(), kStart);
  }

  void theStandardIsChosenOnlyForLibclang_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("libclang") << Reader::kClang << true;
    QTest::newRow("Universal Ctags") << Reader::kUniversalCtags << false;
  }

  void theStandardIsChosenOnlyForLibclang() {
    QFETCH(Reader, reader);
    QFETCH(bool, enabled);
    // The reader decides only whether the standard can be chosen; both text boxes stay enabled in
    // either row.
    CParseOptionsDialog dialog(nullptr, ReadOptionsOf(reader, {}, {"FEATURE"}, ""));
    QCOMPARE(StandardList(dialog)->isEnabled(), enabled);
    QVERIFY(LinesBox(dialog, IDC_INCLUDE_DIRS)->isEnabled());
    QVERIFY(LinesBox(dialog, IDC_DEFINES)->isEnabled());
  }
};

}  // namespace tolvane

// Supplies main: it creates the application object that widgets need and runs the private slots as
// tests, feeding each one the rows of the slot with the same name plus _data.
QTEST_MAIN(tolvane::ParseOptionsDialogTest)
#include "parse_options_dialog_test.moc"
