// The main window driven as a user drives it, offscreen, with the real tag generator
// placed beside the test program.
#include "app/qt/main_dialog.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/qt/about_dialog.h"
#include "app/qt/dialog_font.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "cpp/universal_ctags.h"
#include "resources/dialog_geometry.h"
#include "resources/resource.h"
#include "session/header_set_test_support.h"
#include "tree/memory_tree.h"
#include "tree/output_area.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

std::string Fixture(const char* name) { return std::string(TOLVANE_TESTDATA_DIR "/") + name; }

QUrl LocalUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

// The two flags come from different events and may differ: two headers dropped under the classic
// target are welcome on entering and still not taken.
struct DropResult {
  bool welcome;   // the drag was accepted on entering
  bool accepted;  // the drop was taken
  Qt::DropAction action;
};

// Drags |data| onto |window| and drops it there, as the window system delivers it.
DropResult DragAndDrop(QWidget* window, const QMimeData& data) {
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  // Cleared first, so that isAccepted() tells of the window's handler and not of the flag the
  // event was made with.
  enter.ignore();
  // The enter has to come first: Qt delivers a drop to the widget that accepted the drag.
  QApplication::sendEvent(window, &enter);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  drop.ignore();
  QApplication::sendEvent(window, &drop);
  return DropResult{enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

DropResult DropFiles(QWidget* window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  return DragAndDrop(window, data);
}

QTreeWidget* Tree(const CMainDialog& dialog) {
  return qobject_cast<QTreeWidget*>(dialog.Control(IDC_TREE));
}

QPlainTextEdit* Output(const CMainDialog& dialog) {
  return qobject_cast<QPlainTextEdit*>(dialog.Control(IDC_OUTPUT));
}

QString FileNameField(const CMainDialog& dialog) {
  return qobject_cast<QLineEdit*>(dialog.Control(IDC_FILENAME))->text();
}

std::string WindowTreeDump(const CMainDialog& dialog) {
  return DumpTree(TreeWidgetBindingTree(Tree(dialog)));
}

std::string OutputText(const CMainDialog& dialog) {
  return Output(dialog)->toPlainText().toStdString();
}

void Click(const CMainDialog& dialog, int id) {
  QTest::mouseClick(dialog.Control(id), Qt::LeftButton);
}

// The tree and the registration text of |header| loaded into memory, with line feeds.
MemoryTree LoadInMemory(const std::string& header) {
  MemoryTree tree;
  // The real tag generator and the loader fill a plain tree here, without the window, which gives
  // the tests the expected side of their comparisons.
  Load(tree, ExuberantCtagsPath(), header);
  return tree;
}

std::string GenerateInMemory(const BindingTree& tree) {
  StringOutputArea text;
  GenerateRegistration(tree, text, "\n");
  return text.text();
}

// A header of the yard fixtures, three headers that use each other's types.
std::string Yard(const char* name) { return std::string(TOLVANE_YARD_DIR "/") + name; }

QList<QUrl> LocalUrls(const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << LocalUrl(path);
  return urls;
}

// Loads |header| and chooses AngelScript 2, which reads it afresh.
void LoadUnderAs2(CMainDialog& dialog, const std::string& header) {
  dialog.Load(header);
  dialog.ChooseTarget(Target::kAs2);
}

// Runs |dialog| modally while |action| runs inside its loop; a window that |action|
// does not end is ended with -1 after a while, so the test fails instead of hanging.
int RunModally(CMainDialog& dialog, const std::function<void()>& action) {
  // A timer of zero length fires once exec() runs its event loop, so the action finds the window
  // open. With |dialog| as context, a timer that is still waiting is dropped when the window is
  // destroyed.
  QTimer::singleShot(0, &dialog, action);
  QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
  return dialog.exec();
}

// Opens the label editor on |item| with F2, replaces the text with |text| and ends the
// edit with |endKey|.
bool EditLabel(QTreeWidget* tree, QTreeWidgetItem* item, const QString& text, Qt::Key endKey) {
  tree->setCurrentItem(item);
  QTest::keyClick(tree, Qt::Key_F2);
  // The editor is a child of the viewport while it is open. None here means the edit did not
  // start.
  auto* editor = tree->viewport()->findChild<QLineEdit*>();
  if (!editor) return false;
  // Selecting and erasing before typing lets an empty |text| work too: keyClicks then types
  // nothing and the editor is left empty.
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, endKey);
  // Enter commits through a queued call; the closed editor goes later still.
  QCoreApplication::processEvents();
  // Deletions by deleteLater() are sent by type, so that the closed editor is gone now. Otherwise
  // the search below could still find it and report an edit still open.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return tree->viewport()->findChild<QLineEdit*>() == nullptr;
}

// What Generate writes for testdata/shapes.h as loaded: same-named neighbours
// (Scale, the two constructors) get their full signature.
const char kShapesRegistration[] =
    "pEngine->RegisterObjectType(\"Vec\", sizeof(Vec), asOBJ_CLASS);\n"
    "pEngine->RegisterObjectProperty(\"Vec\", \"float x;\", offsetof(Vec,x));\n"
    "pEngine->RegisterObjectProperty(\"Vec\", \"float y;\", offsetof(Vec,y));\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"float  Length() const\", asMETHOD(Vec,Length), "
    "asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"const char * Name(int ) const\", asMETHOD(Vec,Name), "
    "asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"void  Scale(float )\", asMETHODPR(Vec,Scale,(float "
    "),void  ), asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"void  Scale(float , float )\", "
    "asMETHODPR(Vec,Scale,(float , float ),void  ), asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"void  SetLabel(const std::string &, bool )\", "
    "asMETHOD(Vec,SetLabel), asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"Vec() :  Vec()\", asMETHODPR(Vec,Vec,(),Vec() :  ), "
    "asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \"Vec(float ax, float ay) :  Vec(float , float )\", "
    "asMETHODPR(Vec,Vec,(float , float ),Vec(float ax, float ay) :  ), asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \" operator +=(const Vec& )\", asMETHOD(Vec,operator "
    "+=), asCALL_THISCALL);\n"
    "pEngine->RegisterObjectMethod(\"Vec\", \" ~Vec()\", asMETHOD(Vec,~Vec), asCALL_THISCALL);\n"
    "\n";

// The controls of template 129 in template order, with their rectangles in dialog units.
struct TemplateControl {
  int id;
  int x, y, width, height;
};
// Worked in dialog units: tree and output area both run from 7 to 257. The tree ends at 24 + 108 =
// 132, four units above the output area, which ends at 136 + 175 = 311, level with the bottom of
// the About button at 297 + 14. The tests turn these into pixels through DialogRect.
const TemplateControl kTemplate129[] = {
    {IDC_FILENAME, 50, 7, 192, 12}, {IDC_BROWSE, 243, 7, 14, 12},
    {IDC_GENERATE, 265, 7, 50, 14}, {IDC_CANCEL_BUTTON, 265, 24, 50, 14},
    {IDC_ABOUT, 265, 297, 50, 14},  {IDC_TREE, 7, 24, 250, 108},
    {IDC_OUTPUT, 7, 136, 250, 175}, {IDC_STATIC_TEXT, 7, 7, 34, 12},
};

// Where the window put each control of template 129.
std::map<int, QRect> Places(const CMainDialog& dialog) {
  std::map<int, QRect> places;
  for (const TemplateControl& control : kTemplate129)
    places[control.id] = dialog.Control(control.id)->geometry();
  places[IDC_SIZE_GRIP] = dialog.Control(IDC_SIZE_GRIP)->geometry();
  return places;
}

}  // namespace

// Each test starts with a window of its own. A slot whose name ends in _data fills a table, and
// QtTest runs its partner once for each row; the partner takes the row's values with QFETCH.
class MainDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTemplate129() {
    // The template in dialog units, placed by the window's own font.
    CMainDialog dialog;
    QCOMPARE(dialog.font(), DialogFont());
    QCOMPARE(dialog.font().pointSize(), 8);
    DialogBaseUnits base = dialog.baseUnits();
    QCOMPARE(base.x, BaseUnitsOf(dialog.font()).x);
    QCOMPARE(base.y, BaseUnitsOf(dialog.font()).y);
    QCOMPARE(dialog.windowTitle(), QString("Tolvane"));
    // Icon 128 with both of its images.
    const QList<QSize> iconSizes = dialog.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)));
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    // 322 by 318 units leave a margin of 7 to the right of the buttons (265 + 50 = 315) and below
    // the output area (311).
    QCOMPARE(dialog.size(), DialogRect(base, 0, 0, 322, 318).size());
    for (const TemplateControl& control : kTemplate129) {
      QWidget* widget = dialog.Control(control.id);
      QVERIFY2(widget, QByteArray::number(control.id));
      QCOMPARE(widget->geometry(),
               DialogRect(base, control.x, control.y, control.width, control.height));
    }
    const std::map<int, const char*> texts = {{IDC_BROWSE, BROWSE_TEXT},
                                              {IDC_GENERATE, GENERATE_TEXT},
                                              {IDC_CANCEL_BUTTON, CANCEL_TEXT},
                                              {IDC_ABOUT, ABOUT_TEXT}};
    for (const auto& [id, text] : texts) {
      auto* button = qobject_cast<QPushButton*>(dialog.Control(id));
      QVERIFY(button);
      QCOMPARE(button->text(), QString(text));
      // A default button would take Enter even without the focus. The tests on Enter below rely on
      // there being none among these four.
      QVERIFY(!button->autoDefault() && !button->isDefault());
    }
    QCOMPARE(qobject_cast<QLabel*>(dialog.Control(IDC_STATIC_TEXT))->text(),
             QString(FILENAME_LABEL_TEXT));
    QVERIFY(qobject_cast<QLineEdit*>(dialog.Control(IDC_FILENAME))->isReadOnly());
    QCOMPARE(FileNameField(dialog), QString());
    // The size grip sits in the bottom-right corner.
    QCOMPARE(dialog.Control(IDC_SIZE_GRIP)->geometry().bottomRight(),
             QPoint(dialog.width() - 1, dialog.height() - 1));
  }

  void tabsThroughTheControlsInTemplateOrder() {
    CMainDialog dialog;
    std::map<QWidget*, int> ids;
    for (const TemplateControl& control : kTemplate129)
      ids[dialog.Control(control.id)] = control.id;
    std::vector<int> order;
    QWidget* first = dialog.Control(IDC_FILENAME);
    QWidget* widget = first;
    // The chain is a ring, so the walk ends on coming back to its start; the condition stands at
    // the end because the start has to be looked at once.
    do {
      auto found = ids.find(widget);
      // The chain also holds widgets outside the template, which the map leaves out, and the
      // static label, which takes no focus by Tab. That is why eight controls give an order of
      // seven.
      if (found != ids.end() && (widget->focusPolicy() & Qt::TabFocus)) {
        order.push_back(found->second);
      }
      widget = widget->nextInFocusChain();
    } while (widget != first);
    const std::vector<int> expected = {IDC_FILENAME, IDC_BROWSE, IDC_GENERATE, IDC_CANCEL_BUTTON,
                                       IDC_ABOUT,    IDC_TREE,   IDC_OUTPUT};
    QCOMPARE(order, expected);
  }

  void droppingOneFileLoadsIt() {
    CMainDialog dialog;
    std::string header = Fixture("shapes.h");
    DropResult result = DropFiles(&dialog, {LocalUrl(header)});
    QVERIFY(result.welcome);
    QVERIFY(result.accepted);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(FileNameField(dialog), QString::fromStdString(header));
    // The wait cursor is gone again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    std::string dump = WindowTreeDump(dialog);
    // The comparison below would also hold for two empty trees; this fixed start rules that out.
    QVERIFY(dump.find("[x] Vec\n  [x] float x;\n") == 0);
    QCOMPARE(dump, DumpTree(LoadInMemory(header)));
    // Loading leaves the output area alone, and a later drop replaces the tree.
    Output(dialog)->setPlainText("kept");
    std::string other = Fixture("nested.h");
    DropFiles(&dialog, {LocalUrl(other)});
    QCOMPARE(dialog.fileName(), other);
    QCOMPARE(WindowTreeDump(dialog), DumpTree(LoadInMemory(other)));
    QCOMPARE(OutputText(dialog), std::string("kept"));
  }

  // An empty |urls| or |text| means the drag carries none of that kind. |welcome| is the answer on
  // entering; the drop itself is refused in each row, so it has no column.
  void dropsOfAnythingButOneLocalFileDoNothing_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("welcome");
    std::string nested = Fixture("nested.h");
    QTest::newRow("two files") << QList<QUrl>{LocalUrl(nested), LocalUrl(Fixture("shapes.h"))}
                               << QString() << true;
    QTest::newRow("a remote file")
        << QList<QUrl>{QUrl("https://example.com/nested.h")} << QString() << false;
    QTest::newRow("a local and a remote file")
        << QList<QUrl>{LocalUrl(nested), QUrl("https://example.com/x.h")} << QString() << false;
    // A path as plain text is no file: the drag holds no URL, so it is turned away though the path
    // exists.
    QTest::newRow("text") << QList<QUrl>{} << QString::fromStdString(nested) << false;
  }

  void dropsOfAnythingButOneLocalFileDoNothing() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, welcome);
    CMainDialog dialog;
    std::string header = Fixture("shapes.h");
    // A header is loaded first, so that an unwanted load or an emptied tree would show against
    // |before|.
    DropFiles(&dialog, {LocalUrl(header)});
    std::string before = WindowTreeDump(dialog);

    QMimeData data;
    // Set when the row has something to set, so the text row's data holds no URL list at all, not
    // an empty one.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    DropResult result = DragAndDrop(&dialog, data);
    QCOMPARE(result.welcome, welcome);
    QVERIFY(!result.accepted);
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(FileNameField(dialog), QString::fromStdString(header));
    QCOMPARE(WindowTreeDump(dialog), before);
  }

  void generateWritesTheRegistrationOfTheTree() {
    CMainDialog dialog;
    std::string header = Fixture("shapes.h");
    DropFiles(&dialog, {LocalUrl(header)});
    // Text that Generate has to replace; adding to it would show in the comparisons.
    Output(dialog)->setPlainText("typed by the user");
    Click(dialog, IDC_GENERATE);
    QCOMPARE(OutputText(dialog), GenerateInMemory(LoadInMemory(header)));
    // The line above compares two runs of the generator, which would agree on a shared mistake.
    // The literal pins the text itself.
    QCOMPARE(OutputText(dialog), std::string(kShapesRegistration));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Generating again writes the same text, not a second copy.
    Click(dialog, IDC_GENERATE);
    QCOMPARE(OutputText(dialog), std::string(kShapesRegistration));
  }

  void aLatin1DeclarationKeepsItsBytesUpToGenerate() {
    // A header in Latin-1, where the locale is UTF-8: its comments are no UTF-8. A data
    // member's label keeps the comment after it; the tag generator drops the one in
    // the parameter list.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string header = folder.filePath("mixer.h").toStdString();
    // The literal breaks after \xe9 in the second comment because a hex escape takes in the hex
    // digits after it, and the f and a of "faut" are hex digits; in "r\xe9glage" the g ends the
    // escape. The temporary stream closes, and writes the file out, at the end of the statement.
    std::ofstream(header, std::ios::binary) << "class Mixer {\npublic:\n"
                                               "  int level; // r\xe9glage\n"
                                               "  void Set(int v /* d\xe9"
                                               "faut */, int w) {}\n"
                                               "};\n";
    CMainDialog dialog;
    DropFiles(&dialog, {LocalUrl(header)});
    // The label holds the single byte e9. Had it been taken as Latin-1 and written as UTF-8, it
    // would be the two bytes c3 a9 and the comparison would fail.
    QCOMPARE(WindowTreeDump(dialog), std::string("[x] Mixer\n"
                                                 "  [x] int level; \\/\\/ r\xe9glage\n"
                                                 "  [x] void  Set(int , int )\n"));
    // What Generate reads from the window's tree holds the same bytes.
    StringOutputArea text;
    // Generated straight from the window's tree, past the text area, since a byte that is no UTF-8
    // may not survive there.
    GenerateRegistration(TreeWidgetBindingTree(Tree(dialog)), text, "\n");
    QCOMPARE(text.text(), GenerateInMemory(LoadInMemory(header)));
    QVERIFY(text.text().find("\"int level; \\/\\/ r\xe9glage\"") != std::string::npos);
    // The text area shows that text as the locale reads it.
    Click(dialog, IDC_GENERATE);
    QCOMPARE(Output(dialog)->toPlainText(), QString::fromLocal8Bit(text.text().c_str()));
  }

  void generateWithNothingLoadedEmptiesTheOutput() {
    CMainDialog dialog;
    Output(dialog)->setPlainText("typed by the user");
    Click(dialog, IDC_GENERATE);
    QCOMPARE(OutputText(dialog), std::string());
  }

  void untickingAndEditingChangeTheText() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::string header = Fixture("shapes.h");
    DropFiles(&dialog, {LocalUrl(header)});
    // A second tree takes the same edits as the window's, step by step, so both must generate the
    // same text at the end.
    MemoryTree expected = LoadInMemory(header);
    QTreeWidget* tree = Tree(dialog);
    QTreeWidgetItem* vec = tree->topLevelItem(0);
    QCOMPARE(vec->text(0), QString("Vec"));

    // Space on a node toggles its check box.
    tree->setCurrentItem(vec->child(1));
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(vec->child(1)->checkState(0), Qt::Unchecked);
    NodeHandle vecNode = expected.GetFirstRoot();
    // The first child is x, so its next sibling is y, the same node as child(1) in the window.
    NodeHandle y = expected.GetNextSibling(expected.GetFirstChild(vecNode));
    expected.SetCheckState(y, kUnticked);

    // Return ends this edit and the keypad's Enter the next one, so both keys are shown to commit.
    QVERIFY(EditLabel(tree, vec, "vector", Qt::Key_Return));
    QCOMPARE(vec->text(0), QString("vector"));
    expected.SetLabel(vecNode, "vector");
    QVERIFY(EditLabel(tree, vec->child(2), "float len() const", Qt::Key_Enter));
    expected.SetLabel(expected.GetNextSibling(y), "float len() const");

    Click(dialog, IDC_GENERATE);
    std::string text = OutputText(dialog);
    QCOMPARE(text, GenerateInMemory(expected));
    QVERIFY(text.find("\"float y;\"") == std::string::npos);
    // The label changes the name in the script, while sizeof keeps the C++ name Vec; in the same
    // way len() still registers Vec::Length.
    QVERIFY(text.find("pEngine->RegisterObjectType(\"vector\", sizeof(Vec), asOBJ_CLASS);\n") == 0);
    QVERIFY(text.find("\"vector\", \"float len() const\", asMETHOD(Vec,Length)") !=
            std::string::npos);

    // An empty label is a label like any other.
    QVERIFY(EditLabel(tree, vec, "", Qt::Key_Return));
    QCOMPARE(vec->text(0), QString());
    Click(dialog, IDC_GENERATE);
    QVERIFY(OutputText(dialog).find(
                "pEngine->RegisterObjectType(\"\", sizeof(Vec), asOBJ_CLASS);\n") == 0);

    // An unticked class writes nothing at all.
    tree->setCurrentItem(vec);
    QTest::keyClick(tree, Qt::Key_Space);
    Click(dialog, IDC_GENERATE);
    QCOMPARE(OutputText(dialog), std::string());
  }

  void anEditCancelledWithEscapeKeepsTheLabel() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DropFiles(&dialog, {LocalUrl(Fixture("shapes.h"))});
    QTreeWidget* tree = Tree(dialog);
    QTreeWidgetItem* x = tree->topLevelItem(0)->child(0);
    // EditLabel reports that the editor closed, not that the text was taken; the label is checked
    // for that.
    QVERIFY(EditLabel(tree, x, "double x;", Qt::Key_Escape));
    QCOMPARE(x->text(0), QString("float x;"));
    // Escape in the editor ends only the edit, not the window.
    QVERIFY(dialog.isVisible());
  }

  void resizingMovesEveryControlAsTheLayoutSays_data() {
    // The extra height is a flag and not a number, since the height in question depends on the
    // font and is worked out in the test.
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("taller");
    QTest::newRow("wider") << 120 << false;
    QTest::newRow("taller") << 0 << true;
    QTest::newRow("both") << 77 << true;
  }

  // The layout's arithmetic has tests of its own; here, where it puts each control. A
  // window made taller by the height of the tree-and-output group (tree's top to output
  // area's bottom) doubles the distance of each of the group's edges from its top.
  void resizingMovesEveryControlAsTheLayoutSays() {
    QFETCH(int, dx);
    QFETCH(bool, taller);
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::map<int, QRect> first = Places(dialog);
    const QRect tree = first[IDC_TREE];
    const QRect output = first[IDC_OUTPUT];
    // In dialog units this is 136 + 175 - 24 = 287. With the window that much taller, the tree
    // grows from 108 to 216, the output area's top moves from 112 to 224 below the tree's top, and
    // its height goes from 175 to 350. The pixels follow the same factor of two.
    const int dy = taller ? output.y() + output.height() - tree.y() : 0;
    QSize size = dialog.size();

    dialog.resize(size + QSize(dx, dy));
    // The new size may arrive through the window system after the call, so the test waits for it
    // before looking at the places.
    QTRY_COMPARE(dialog.size(), size + QSize(dx, dy));

    const int grow = taller ? 2 : 1;
    // Wider: the file name field, tree and output area stretch by dx, and what stands to their
    // right moves by dx. Taller: the tree and output area share dy, About and the size grip go
    // down with the bottom edge, and the other buttons stay in their rows. The static label keeps
    // its place.
    std::map<int, QRect> expected = {
        {IDC_FILENAME, first[IDC_FILENAME].adjusted(0, 0, dx, 0)},
        {IDC_BROWSE, first[IDC_BROWSE].translated(dx, 0)},
        {IDC_GENERATE, first[IDC_GENERATE].translated(dx, 0)},
        {IDC_CANCEL_BUTTON, first[IDC_CANCEL_BUTTON].translated(dx, 0)},
        {IDC_ABOUT, first[IDC_ABOUT].translated(dx, dy)},
        {IDC_STATIC_TEXT, first[IDC_STATIC_TEXT]},
        {IDC_TREE, QRect(tree.x(), tree.y(), tree.width() + dx, tree.height() * grow)},
        {IDC_OUTPUT, QRect(output.x(), tree.y() + (output.y() - tree.y()) * grow,
                           output.width() + dx, output.height() * grow)},
        {IDC_SIZE_GRIP, first[IDC_SIZE_GRIP].translated(dx, dy)},
    };
    QCOMPARE(Places(dialog), expected);

    // Back to the first size, back to the first places.
    dialog.resize(size);
    QTRY_COMPARE(dialog.size(), size);
    // The places must come back exactly; rounding carried over from one size to the next would
    // show here.
    QCOMPARE(Places(dialog), first);
  }

  void cannotBeMadeSmallerThanItsFirstSize() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSize first = dialog.size();
    QCOMPARE(dialog.minimumSize(), first);
    dialog.resize(first - QSize(50, 40));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), first);
    // Width and height are limited separately: the window takes the 30 extra pixels across and
    // ignores the 40 fewer down.
    dialog.resize(first.width() + 30, first.height() - 40);
    QTRY_COMPARE(dialog.size(), QSize(first.width() + 30, first.height()));
  }

  void theSizeGripHidesWhileMaximised() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* grip = dialog.Control(IDC_SIZE_GRIP);
    QVERIFY(grip->isVisible());
    dialog.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!grip->isVisible());
    dialog.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(grip->isVisible());
  }

  void cancelEscapeAndTheCloseBoxEndTheWindowWith1006_data() {
    // The numbers pick the branch in the switch of the test; 2 has no case of its own and falls to
    // default, the close box.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Enter on the focused Cancel button") << 3;
  }

  void cancelEscapeAndTheCloseBoxEndTheWindowWith1006() {
    QFETCH(int, how);
    CMainDialog dialog;
    int result = RunModally(dialog, [&dialog, how] {
      switch (how) {
        case 0:
          Click(dialog, IDC_CANCEL_BUTTON);
          break;
        case 1:
          // Sent to a child, so Escape has to travel up from the field to the window.
          QTest::keyClick(dialog.Control(IDC_FILENAME), Qt::Key_Escape);
          break;
        case 3:
          // No button is the default, so Enter reaches Cancel through the focus alone.
          dialog.Control(IDC_CANCEL_BUTTON)->setFocus();
          QTest::keyClick(dialog.Control(IDC_CANCEL_BUTTON), Qt::Key_Return);
          break;
        default:
          dialog.close();
          break;
      }
    });
    QCOMPARE(result, MAIN_DIALOG_CANCELLED);
    QVERIFY(!dialog.isVisible());
  }

  void enterPressesTheFocusedButton() {
    CMainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DropFiles(&dialog, {LocalUrl(Fixture("shapes.h"))});
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      // Put back for each key, so the second key cannot pass on the text the first one made.
      Output(dialog)->setPlainText("typed by the user");
      QWidget* generate = dialog.Control(IDC_GENERATE);
      generate->setFocus();
      QTest::keyClick(generate, key);
      QCOMPARE(OutputText(dialog), std::string(kShapesRegistration));
    }
  }

  void enterEndsNothing() {
    CMainDialog dialog;
    dialog.show();
    // One key goes to a field and one to the window itself, two ways Enter could reach a default
    // button.
    QTest::keyClick(dialog.Control(IDC_FILENAME), Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.fileName(), std::string());
  }

  void aboutOpensAtTheClientOrigin() {
    CMainDialog dialog;
    // Away from the screen's corner, so that a box opened at (0, 0) would not match by chance.
    dialog.move(170, 90);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    QPoint opened(-1, -1);
    bool wasAbout = false;
    // Set up before the click, which does not return while the modal box is open. Escape closes
    // the box and lets it return; without a box |opened| stays at (-1, -1) and |wasAbout| is
    // false.
    QTimer::singleShot(0, &dialog, [&] {
      QWidget* box = QApplication::activeModalWidget();
      wasAbout = qobject_cast<CAboutDialog*>(box) != nullptr;
      if (!box) return;
      opened = box->pos();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    Click(dialog, IDC_ABOUT);
    QVERIFY(wasAbout);
    QCOMPARE(opened, origin);
    QVERIFY(dialog.isVisible());
  }

  void browseOpensOnTheCurrentFileAndCancellingChangesNothing() {
    CMainDialog dialog;
    dialog.show();
    std::string header = Fixture("shapes.h");
    DropFiles(&dialog, {LocalUrl(header)});
    Click(dialog, IDC_GENERATE);
    std::string tree = WindowTreeDump(dialog);
    std::string text = OutputText(dialog);
    QStringList filters;
    QStringList selected;
    QTimer::singleShot(0, &dialog, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!chooser) return;
      filters = chooser->nameFilters();
      selected = chooser->selectedFiles();
      // Ends the chooser so that the click on Browse returns; the lists were copied out before,
      // while the chooser was there.
      chooser->reject();
    });
    Click(dialog, IDC_BROWSE);
    QCOMPARE(filters, QStringList({"Header Files (*.h *.hpp)", "All Files (*)"}));
    QCOMPARE(selected, QStringList(QString::fromStdString(header)));
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(WindowTreeDump(dialog), tree);
    QCOMPARE(OutputText(dialog), text);
  }

  void browseLoadsTheChosenFile() {
    CMainDialog dialog;
    dialog.show();
    std::string header = Fixture("nested.h");
    QTimer::singleShot(0, &dialog, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!chooser) return;
      chooser->selectFile(QString::fromStdString(header));
      // QFileDialog makes accept() protected, while QDialog's is public. The cast gets at it, and
      // as the method is virtual the file dialog's own version still runs.
      static_cast<QDialog*>(chooser)->accept();
    });
    Click(dialog, IDC_BROWSE);
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(FileNameField(dialog), QString::fromStdString(header));
    QCOMPARE(WindowTreeDump(dialog), DumpTree(LoadInMemory(header)));
  }

  // The label joins the dropped paths in order and counts the headers read. In the last row the
  // folder already holds tool.h, so it counts 3 and not 4: a header named twice is loaded once.
  void angelScript2LoadsDroppedHeadersAndFoldersAsOneSet_data() {
    QTest::addColumn<std::vector<std::string>>("paths");
    QTest::addColumn<QString>("label");
    const std::string shed = Yard("shed.h"), tool = Yard("tool.h");
    QTest::newRow("two headers") << std::vector<std::string>{shed, tool}
                                 << QString::fromStdString(shed + ", " + tool + " (2 headers)");
    QTest::newRow("a folder") << std::vector<std::string>{TOLVANE_YARD_DIR}
                              << QString(TOLVANE_YARD_DIR " (3 headers)");
    QTest::newRow("a folder and one of its headers")
        << std::vector<std::string>{TOLVANE_YARD_DIR, tool}
        << QString::fromStdString(TOLVANE_YARD_DIR ", " + tool + " (3 headers)");
  }

  void angelScript2LoadsDroppedHeadersAndFoldersAsOneSet() {
    QFETCH(std::vector<std::string>, paths);
    QFETCH(QString, label);
    CMainDialog dialog;
    LoadUnderAs2(dialog, Fixture("shapes.h"));
    DropResult result = DropFiles(&dialog, LocalUrls(paths));
    QVERIFY(result.accepted);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(FileNameField(dialog), label);
    // A set has no one header to name, so fileName() is empty while the field shows the label.
    QCOMPARE(dialog.fileName(), std::string());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // One tree with the classes of shed.h and of tool.h, and one file including each header.
    const SetInMemory expected = LoadSetInMemory(paths, "\n");
    // Checked before use: an expected side that failed to load would make the comparisons
    // meaningless.
    QVERIFY(expected.loaded == ToolOutput::kCaptured);
    const std::string tree = WindowTreeDump(dialog);
    QVERIFY2(tree.find("] Rack") != std::string::npos, tree.c_str());
    QVERIFY2(tree.find("] Handle") != std::string::npos, tree.c_str());
    QCOMPARE(tree, expected.tree);
    Click(dialog, IDC_GENERATE);
    const std::string file = OutputText(dialog);
    // Included headers are looked for one by one before the whole text is compared, so that a
    // failure names the include that is lacking.
    for (const std::string& include : expected.set.m_includes)
      QVERIFY2(file.find("#include " + include + "\n") != std::string::npos, include.c_str());
    QCOMPARE(file, expected.file);
  }

  void aDropOfAFolderWithoutHeadersChangesNothing() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    CMainDialog dialog;
    std::string header = Fixture("shapes.h");
    LoadUnderAs2(dialog, header);
    std::string tree = WindowTreeDump(dialog);
    DropFiles(&dialog, {QUrl::fromLocalFile(empty.path())});
    QCOMPARE(dialog.fileName(), header);
    QCOMPARE(FileNameField(dialog), QString::fromStdString(header));
    QCOMPARE(WindowTreeDump(dialog), tree);
  }

  void browseUnderAngelScript2LoadsSeveralChosenHeadersAsOneSet() {
    CMainDialog dialog;
    dialog.show();
    dialog.ChooseTarget(Target::kAs2);
    QTimer::singleShot(0, &dialog, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!chooser) return;
      chooser->setDirectory(QString(TOLVANE_YARD_DIR));
      // Several names go in as one text, each in quotes, the form the file dialog's name field
      // uses. They are relative to the folder set just before.
      chooser->selectFile(QStringLiteral("\"shed.h\" \"tool.h\""));
      static_cast<QDialog*>(chooser)->accept();
    });
    Click(dialog, IDC_BROWSE);
    const std::vector<std::string> chosen = {Yard("shed.h"), Yard("tool.h")};
    QCOMPARE(WindowTreeDump(dialog), LoadSetInMemory(chosen, "\n").tree);
    QCOMPARE(FileNameField(dialog),
             QString::fromStdString(chosen[0] + ", " + chosen[1] + " (2 headers)"));
    // The classic target reads one header at a time: choosing it lets the set go.
    dialog.ChooseTarget(Target::kClassic);
    // A single header is read again when the target changes, as LoadUnderAs2 relies on; a set
    // instead leaves the tree, the field and the generated text empty.
    QCOMPARE(WindowTreeDump(dialog), std::string());
    QCOMPARE(FileNameField(dialog), QString());
    Click(dialog, IDC_GENERATE);
    QCOMPARE(OutputText(dialog), std::string());
  }
};

}  // namespace tolvane

// Supplies main() with the QApplication that the widgets need. The .moc file follows because
// Q_OBJECT in a source file needs its generated code compiled with that file.
QTEST_MAIN(tolvane::MainDialogTest)
#include "main_dialog_test.moc"
