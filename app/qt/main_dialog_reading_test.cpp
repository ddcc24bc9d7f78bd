// How the window reads headers under AngelScript 2 as the user sets it, offscreen: the
// parse options given through their box, and the messages about what the reading met.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <functional>
#include <string>

#include "app/qt/main_dialog.h"
#include "app/qt/parse_options_dialog.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "resources/parse_options.h"
#include "resources/resource.h"
#include "resources/target_choice.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

// A header whose one member only the branch of FEATURE declares.
const char kFeatureHeader[] =
    "class Panel {\n"
    " public:\n"
    "  int Width() const { return 1; }\n"
    "#ifdef FEATURE\n"
    "  int Extra() const { return 2; }\n"
    "#endif\n"
    "};\n";

// A header whose third line the compiler cannot read; the class after it reads well.
const char kBrokenHeader[] =
    "// A slip of the pen.\n"
    "\n"
    "int broken = ;\n"
    "class Fine {\n"
    " public:\n"
    "  int Value() const { return 1; }\n"
    "};\n";

std::string Dump(const CMainDialog& dialog) {
  return DumpTree(TreeWidgetBindingTree(qobject_cast<QTreeWidget*>(dialog.Control(IDC_TREE))));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

QAction* MenuItem(const CMainDialog& dialog, const char* text) {
  for (QAction* action : dialog.targetMenu()->actions())
    if (action->text() == QString::fromLatin1(text)) return action;
  return nullptr;
}

// The title and text of the message box that |action| opens, which is then closed, and
// what the window's file-name field showed meanwhile; empty when none opened.
struct Message {
  QString title;
  QString text;
  QString fileName;
};
Message MessageOf(const CMainDialog& dialog, const std::function<void()>& action) {
  Message message;
  QObject guard;  // a timer that found no box ends with the call
  QTimer::singleShot(0, &guard, [&message, &dialog] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    message = {box->windowTitle(), box->text(),
               qobject_cast<QLineEdit*>(dialog.Control(IDC_FILENAME))->text()};
    box->accept();
  });
  action();
  return message;
}

// Opens the parse options from the window's menu, types |defines| in place of the
// defines there and presses OK, as a user does. Returns whether the box opened.
bool GiveDefines(const CMainDialog& dialog, const QString& defines) {
  bool opened = false;
  QObject guard;
  QTimer::singleShot(0, &guard, [&opened, &defines] {
    auto* box = qobject_cast<CParseOptionsDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    opened = true;
    auto* field = qobject_cast<QPlainTextEdit*>(box->Control(IDC_DEFINES));
    field->setPlainText(defines);
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->text() == PARSE_OK_TEXT) QTest::mouseClick(button, Qt::LeftButton);
  });
  MenuItem(dialog, PARSE_OPTIONS_ITEM_TEXT)->trigger();
  return opened;
}

class MainDialogReadingTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

  // |text| written as the header |name| in a folder of the test's own.
  std::string Header(const char* name, const char* text) {
    const std::string path = m_folder.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_folder.isValid());
    // What follows is how the compiler reads; Universal Ctags reads every branch. A build
    // with libclang must load its module beside the program: not loading it fails here.
#ifndef TOLVANE_HAVE_LIBCLANG
    QSKIP("this build has no libclang");
#endif
    QCOMPARE(DefaultReader(), Reader::kClang);
  }

  void aDefineGivenInTheParseOptionsShowsWhatItGuards() {
    const std::string header = Header("panel.h", kFeatureHeader);
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    dialog.Load(header);
    QVERIFY(Contains(Dump(dialog), "] int Width() const\n"));
    QVERIFY(!Contains(Dump(dialog), "Extra"));

    QVERIFY(GiveDefines(dialog, "FEATURE"));
    QCOMPARE(dialog.readOptions().m_preprocessor.m_defines, std::vector<std::string>{"FEATURE"});
    QCOMPARE(dialog.fileName(), header);
    QVERIFY2(Contains(Dump(dialog), "] int Extra() const\n"), Dump(dialog).c_str());

    // The options last as long as the window, whichever target reads.
    dialog.ChooseTarget(Target::kClassic);
    dialog.ChooseTarget(Target::kAs2);
    QCOMPARE(dialog.readOptions().m_preprocessor.m_defines, std::vector<std::string>{"FEATURE"});
    QVERIFY(Contains(Dump(dialog), "] int Extra() const\n"));

    QVERIFY(GiveDefines(dialog, ""));
    QVERIFY(!Contains(Dump(dialog), "Extra"));
  }

  void anErrorTheCompilerReadPastIsNamedWithItsPlace() {
    const std::string header = Header("broken.h", kBrokenHeader);
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    Message message = MessageOf(dialog, [&] { dialog.Load(header); });
    QCOMPARE(message.title, QString(READING_MESSAGE_TITLE));
    const QString place = QString::fromStdString(header) + ":3:";
    QVERIFY2(message.text.startsWith(place), qPrintable(message.text));
    QVERIFY2(message.text.contains(": error: "), qPrintable(message.text));
    // The header read is shown by the time the message is.
    QCOMPARE(message.fileName, QString::fromStdString(header));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // What could be read is loaded.
    QCOMPARE(dialog.fileName(), header);
    QVERIFY2(Contains(Dump(dialog), "] int Value() const\n"), Dump(dialog).c_str());
  }

  // clang refuses a standard it does not know and reads nothing at all.
  void whatClangCannotReadIsNamedAndNothingChanges() {
    ReadOptions read;
    read.m_standard = "c++9z";
    CMainDialog dialog(ToolPaths::BesideProgram(), read);
    const std::string header = Header("panel.h", kFeatureHeader);
    dialog.Load(header);
    const std::string tree = Dump(dialog);
    QVERIFY(Contains(tree, "Width"));
    Message message = MessageOf(dialog, [&] { dialog.ChooseTarget(Target::kAs2); });
    QCOMPARE(message.title, QString(READING_MESSAGE_TITLE));
    QVERIFY2(message.text.contains(QString::fromStdString(header)), qPrintable(message.text));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(dialog.target(), Target::kClassic);
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(Dump(dialog), tree);
  }

  void aHeaderReadWithoutErrorsBringsNoMessage() {
    const std::string header = Header("panel.h", kFeatureHeader);
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    Message message = MessageOf(dialog, [&] { dialog.Load(header); });
    QCOMPARE(message.title, QString());
    QCOMPARE(dialog.fileName(), header);
  }
};

}  // namespace
}  // namespace tolvane

QTEST_MAIN(tolvane::MainDialogReadingTest)
#include "main_dialog_reading_test.moc"
