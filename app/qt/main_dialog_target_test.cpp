// The window's choice of target, driven as a user drives it, offscreen, with both real
// tag generators placed beside the test program.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <string>

#include "app/qt/main_dialog.h"
#include "app/qt/note_delegate.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "classic/exuberant_ctags.h"
#include "process/test_support.h"
#include "resources/dialog_geometry.h"
#include "resources/parse_options.h"
#include "resources/resource.h"
#include "resources/selection_items.h"
#include "resources/target_choice.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

std::string Fixture(const char* name) { return std::string(TOLVANE_TESTDATA_DIR "/") + name; }

// Binary mode keeps the line ends as the file has them, so a comparison is byte for byte. A file
// that cannot be opened gives an empty string, and the mismatch then shows in the calling test's
// comparison.
std::string Golden(const char* name) {
  std::ifstream in(std::string(TOLVANE_GOLDEN_DIR "/") + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QTreeWidget* Tree(const CMainDialog& dialog) {
  return qobject_cast<QTreeWidget*>(dialog.Control(IDC_TREE));
}

std::string OutputText(const CMainDialog& dialog) {
  return qobject_cast<QPlainTextEdit*>(dialog.Control(IDC_OUTPUT))->toPlainText().toStdString();
}

std::string Generated(CMainDialog& dialog) {
  QTest::mouseClick(dialog.Control(IDC_GENERATE), Qt::LeftButton);
  return OutputText(dialog);
}

// The menu item that chooses |text|'s target, as the context menu offers it.
QAction* MenuItem(const CMainDialog& dialog, const char* text) {
  for (QAction* action : dialog.targetMenu()->actions())
    if (action->text() == QString::fromLatin1(text)) return action;
  // Null tells that no item has this text. The tests that compare pointers fail on it cleanly;
  // Choose uses the result unchecked and needs a text the menu holds.
  return nullptr;
}

// trigger() does what a click on the item does, and nothing on a disabled one. The call returns
// after the window has dealt with the choice, including a message box it opens, so a test must
// arrange beforehand for that box to be closed.
void Choose(const CMainDialog& dialog, const char* text) { MenuItem(dialog, text)->trigger(); }

// Reads the live widget through the BindingTree adapter, so the dump shows the labels and ticks as
// they stand at the call, edits included.
std::string Dump(const CMainDialog& dialog) {
  return DumpTree(TreeWidgetBindingTree(Tree(dialog)));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Reading with Universal Ctags, which the Windows program does and any build can.
ReadOptions UniversalCtagsReading() {
  ReadOptions read;
  read.m_reader = Reader::kUniversalCtags;
  return read;
}

#ifdef TOLVANE_AS2_BUILT_DIR
// The files the build wrote for the engine tests with the reader the window reads with
// by default: libclang, told -DGAUGE_EXTRA, where the build has it; else Universal Ctags.
std::string BuiltFolder() {
  const std::string root = BuildPath(TOLVANE_AS2_BUILT_DIR);
  // The folder has to follow the reader the window will use; otherwise one reader's text would be
  // compared with the other's.
  return DefaultReader() == Reader::kClang ? root + "/clang" : root;
}

// The options those files were written with, given to the window's session.
ReadOptions BuiltWith(std::vector<std::string> includeFolders) {
  ReadOptions read;
  if (read.reader() == Reader::kClang) read.m_preprocessor.m_defines = {"GAUGE_EXTRA"};
  read.m_preprocessor.m_includeFolders = std::move(includeFolders);
  return read;
}
#endif

// QtTest runs the private slots one after another. Each builds its own CMainDialog, so no target,
// tree or menu state carries over. A failing QCOMPARE or QVERIFY returns from its slot at once,
// which lets later lines rely on earlier checks, such as an item count before indexing.
class MainDialogTargetTest : public QObject {
  Q_OBJECT

 private slots:
  void everyStartIsClassicWithBothChoicesInTheMenu() {
    CMainDialog dialog;
    QCOMPARE(dialog.target(), Target::kClassic);
    QCOMPARE(dialog.windowTitle(), QString(MAIN_CAPTION));
    const QList<QAction*> items = dialog.targetMenu()->actions();
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[0], MenuItem(dialog, TARGET_CLASSIC_TEXT));
    QCOMPARE(items[1], MenuItem(dialog, TARGET_AS2_TEXT));
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3], MenuItem(dialog, PARSE_OPTIONS_ITEM_TEXT));
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5], MenuItem(dialog, SAVE_SELECTION_ITEM_TEXT));
    QCOMPARE(items[6], MenuItem(dialog, OPEN_SELECTION_ITEM_TEXT));
    QVERIFY(MenuItem(dialog, TARGET_CLASSIC_TEXT)->isChecked());
    QVERIFY(MenuItem(dialog, TARGET_AS2_TEXT)->isCheckable());
    QVERIFY(!MenuItem(dialog, TARGET_AS2_TEXT)->isChecked());
  }

  // The classic target reads with Exuberant Ctags alone, which takes no options.
  void theParseOptionsAreOfferedUnderAngelScript2Only() {
    CMainDialog dialog;
    QAction* parseOptions = MenuItem(dialog, PARSE_OPTIONS_ITEM_TEXT);
    QVERIFY(!parseOptions->isEnabled());
    QVERIFY(!parseOptions->isCheckable());
    // The pointer taken above is used across both switches, so the menu has to keep its items: one
    // and the same action is enabled and then disabled again.
    Choose(dialog, TARGET_AS2_TEXT);
    QVERIFY(parseOptions->isEnabled());
    Choose(dialog, TARGET_CLASSIC_TEXT);
    QVERIFY(!parseOptions->isEnabled());
  }

  // The golden files are Universal Ctags' reading, as the Windows program's are.
  void choosingAngelScript2ReloadsTheHeaderAndGeneratesTheWholeFile() {
    CMainDialog dialog(ToolPaths::BesideProgram(), UniversalCtagsReading());
    // Loaded while the target is still classic, so the choice that follows has to read the header
    // again to fill the tree with the list checked below.
    dialog.Load(Fixture("garden.h"));
    Choose(dialog, TARGET_AS2_TEXT);
    QCOMPARE(dialog.target(), Target::kAs2);
    QCOMPARE(dialog.windowTitle(), QString(AS2_CAPTION));
    QVERIFY(MenuItem(dialog, TARGET_AS2_TEXT)->isChecked());
    QVERIFY(!MenuItem(dialog, TARGET_CLASSIC_TEXT)->isChecked());
    QCOMPARE(Dump(dialog), Golden("garden_as2_list.txt"));
    // What tolvane-cli --target=as2 writes for the same header, with the text area's LF.
    QCOMPARE(Generated(dialog), Golden("garden_as2.txt"));
  }

  void eachClassShowsHowItIsRegisteredBesideItsLabel() {
    CMainDialog dialog;
    Choose(dialog, TARGET_AS2_TEXT);
    dialog.Load(Fixture("garden.h"));
    QTreeWidgetItem* bed = Tree(dialog)->topLevelItem(0);
    QTreeWidgetItem* shed = Tree(dialog)->topLevelItem(1);
    QCOMPARE(bed->text(0), QString("Bed"));
    QCOMPARE(bed->data(0, kNoteRole).toString(), QString("value type"));
    QCOMPARE(bed->toolTip(0), QString("value type"));
    QCOMPARE(shed->data(0, kNoteRole).toString(), QString("reference type, counted"));
    QVERIFY(!bed->child(0)->data(0, kNoteRole).isValid());
    // The note takes room of its own beside the label.
    QAbstractItemDelegate* delegate = Tree(dialog)->itemDelegate();
    QStyleOptionViewItem option;
    // Takes over the tree's font metrics, so the size hints and the text widths they are compared
    // with are measured alike.
    option.initFrom(Tree(dialog));
    QModelIndex bedIndex = Tree(dialog)->model()->index(0, 0);
    QModelIndex firstMember = Tree(dialog)->model()->index(0, 0, bedIndex);
    // Two bounds show where the room goes. The class row must be wider than its label and note
    // together; the first member's row must be narrower than its label would be with the same
    // note, so no space is held for a note it lacks.
    QVERIFY(delegate->sizeHint(option, bedIndex).width() >
            option.fontMetrics.horizontalAdvance("Bed  (value type)"));
    QVERIFY(delegate->sizeHint(option, firstMember).width() <
            option.fontMetrics.horizontalAdvance("Bed()  (value type)"));
  }

  void untickingAndRenamingChangeTheFile() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Choose(dialog, TARGET_AS2_TEXT);
    dialog.Load(Fixture("garden.h"));
    QTreeWidget* tree = Tree(dialog);
    QTreeWidgetItem* bed = tree->topLevelItem(0);
    QTreeWidgetItem* add = tree->topLevelItem(1)->child(2);
    QCOMPARE(add->text(0), QString("void Add(int = 1)"));
    add->setCheckState(0, Qt::Unchecked);
    // The label changes and the C++ name is kept apart from it, so the file registers "Plot" while
    // sizeof and asMETHODPR still name garden::Bed, and Surface still points to Area.
    bed->setText(0, "Plot");
    QCOMPARE(bed->child(5)->text(0), QString("float Area() const"));
    bed->child(5)->setText(0, "float Surface() const");
    std::string text = Generated(dialog);
    QVERIFY(Contains(text,
                     "RegisterObjectType(\"Plot\", sizeof(garden::Bed), "
                     "ValueTypeFlags<garden::Bed>(asOBJ_APP_CLASS_ALLFLOATS))"));
    QVERIFY(Contains(text,
                     "RegisterObjectMethod(\"Plot\", \"float Surface() const\", "
                     "asMETHODPR(garden::Bed, Area, () const, float), asCALL_THISCALL)"));
    // An unticked method loses its registration, yet is still listed in a comment with its C++
    // signature and the reason.
    QVERIFY(!Contains(text, "\"void Add(int = 1)\""));
    QVERIFY(Contains(text, "//   garden::Shed::Add(int count=1): unticked\n"));
    // The note stays beside a renamed class and is no part of its label.
    QCOMPARE(bed->data(0, kNoteRole).toString(), QString("value type"));
  }

  void choosingClassicAgainWritesTheClassicTextByteForByte() {
    CMainDialog dialog;
    dialog.Load(Fixture("shapes.h"));
    const std::string classic = Generated(dialog);
    QCOMPARE(classic, Golden("shapes.txt"));
    Choose(dialog, TARGET_AS2_TEXT);
    QVERIFY(Contains(Generated(dialog), "// AngelScript 2 registration of shapes.h"));
    Choose(dialog, TARGET_CLASSIC_TEXT);
    QCOMPARE(dialog.windowTitle(), QString(MAIN_CAPTION));
    QCOMPARE(Generated(dialog), classic);
    QCOMPARE(Dump(dialog), Golden("shapes_list.txt"));
  }

  void aMissingUniversalCtagsIsNamedAndNothingElseChanges() {
    const std::string missing = "/nonexistent/tolvane/uctags";
    // Universal Ctags is asked for by name, since with libclang the choice would not need it and
    // no message would open. Exuberant Ctags is real, so the header loads.
    CMainDialog dialog(ToolPaths{ExuberantCtagsPath(), missing}, UniversalCtagsReading());
    dialog.Load(Fixture("shapes.h"));
    const std::string tree = Dump(dialog);
    QString title, message;
    // Set up before the choice, because the message box runs its own event loop and Choose does
    // not return until it is closed. The timer fires inside that loop, notes the texts and accepts
    // the box. If no box were up, the title would stay empty and the first comparison would fail.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      title = box->windowTitle();
      message = box->text();
      box->accept();
    });
    Choose(dialog, TARGET_AS2_TEXT);
    QCOMPARE(title, QString(UCTAGS_MISSING_TITLE));
    QVERIFY2(message.contains(QString::fromStdString("  " + missing + "\n")), qPrintable(message));
    QVERIFY2(message.contains("Universal Ctags"), qPrintable(message));
    QVERIFY2(message.contains("universal-ctags"), qPrintable(message));
    QCOMPARE(dialog.target(), Target::kClassic);
    QCOMPARE(dialog.windowTitle(), QString(MAIN_CAPTION));
    QVERIFY(MenuItem(dialog, TARGET_CLASSIC_TEXT)->isChecked());
    QVERIFY(!MenuItem(dialog, TARGET_AS2_TEXT)->isChecked());
    QCOMPARE(Dump(dialog), tree);
  }

  void aUniversalCtagsThatCannotStartChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // There, but no program the system can start.
    const std::string broken = folder.filePath("uctags").toStdString();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is run. It exists and gets the execute bit below, but its interpreter does not exist, so the
    // system refuses to start it.
    std::ofstream(broken) << "#!/nonexistent/interpreter\n";
    QFile::setPermissions(QString::fromStdString(broken),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CMainDialog dialog(ToolPaths{ExuberantCtagsPath(), broken}, UniversalCtagsReading());
    dialog.Load(Fixture("shapes.h"));
    const std::string tree = Dump(dialog);
    // No timer waits to close a message box here, so the choice has to come back by itself, with
    // the classic target still in force.
    Choose(dialog, TARGET_AS2_TEXT);
    QCOMPARE(dialog.target(), Target::kClassic);
    QCOMPARE(dialog.windowTitle(), QString(MAIN_CAPTION));
    QVERIFY(MenuItem(dialog, TARGET_CLASSIC_TEXT)->isChecked());
    QCOMPARE(Dump(dialog), tree);
    QCOMPARE(Generated(dialog), Golden("shapes.txt"));
  }

  // libclang runs no tag generator: a missing Universal Ctags is no reason to refuse.
  void readingWithLibclangNeedsNoUniversalCtags() {
#ifndef TOLVANE_HAVE_LIBCLANG
    // QSKIP returns from the slot, so the lines below are compiled in both builds but run with
    // libclang alone.
    QSKIP("this build has no libclang");
#endif
    QCOMPARE(DefaultReader(), Reader::kClang);
    CMainDialog dialog(ToolPaths{ExuberantCtagsPath(), "/nonexistent/tolvane/uctags"});
    dialog.Load(Fixture("garden.h"));
    Choose(dialog, TARGET_AS2_TEXT);
    QCOMPARE(dialog.target(), Target::kAs2);
    QVERIFY(Contains(Generated(dialog), "RegisterObjectType(\"Bed\""));
  }

#ifdef TOLVANE_AS2_BUILT_DIR
  // Every engine fixture loaded under AngelScript 2 generates the file the build wrote
  // for the engine tests with the same reader and options.
  void as2GeneratesTheFilesTheEngineTestsRun() {
    CMainDialog dialog(ToolPaths::BesideProgram(), BuiltWith({}));
    // Chosen once before the loop; each Load then replaces the tree under the same target, so
    // nothing of the previous fixture may show in the next file.
    Choose(dialog, TARGET_AS2_TEXT);
    const std::vector<std::string> fixtures = BuiltAs2Fixtures(BuiltFolder());
    // Without this an empty folder would pass with nothing compared.
    QVERIFY(!fixtures.empty());
    for (const std::string& fixture : fixtures) {
      dialog.Load(BuildPath(TOLVANE_AS2_FIXTURE_DIR) + "/" + fixture + ".h");
      const std::string built = ReadFile(BuiltFolder() + "/" + fixture + "_as2.cpp");
      // An empty file would match an empty text area, so it counts as a failure.
      QVERIFY2(!built.empty(), fixture.c_str());
      QCOMPARE(Generated(dialog), built);
    }
  }

  // The sets, each a folder of fixtures read with the fixtures' folder as an include folder.
  void as2GeneratesTheSetFilesTheEngineTestsRun() {
    const std::string fixtures = BuildPath(TOLVANE_AS2_FIXTURE_DIR);
    CMainDialog dialog(ToolPaths::BesideProgram(), BuiltWith({fixtures}));
    Choose(dialog, TARGET_AS2_TEXT);
    int sets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltFolder() + "/sets")) {
      // The file's name without folder and extension is the name of the fixture folder it was made
      // from: a.cpp stands for a.
      const std::string set = entry.path().stem().string();
      dialog.Open({fixtures + "/" + set});
      QCOMPARE(Generated(dialog), ReadFile(entry.path().string()));
      ++sets;
    }
    QVERIFY(sets > 0);
  }
#endif
};

}  // namespace
}  // namespace tolvane

// Supplies main() with a QApplication, which the widgets need. The generated .moc file is included
// after it because a Q_OBJECT class defined in a source file needs its meta-object code compiled
// in the same place.
QTEST_MAIN(tolvane::MainDialogTargetTest)
#include "main_dialog_target_test.moc"
