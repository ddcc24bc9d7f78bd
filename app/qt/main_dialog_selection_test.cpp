// The window's "Save selection..." and "Open selection..." as a user meets them,
// offscreen: a selection made in the real tree and saved through the file dialog, read
// back by tolvane-cli and by a fresh window, and the messages about files that do not fit
// the headers.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/qt/main_dialog.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "resources/resource.h"
#include "resources/selection_items.h"
#include "resources/target_choice.h"
#include "session/selection_commands.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

const std::string kGeo = TOLVANE_TESTDATA_DIR "/selection/geo.h";

QTreeWidget* Tree(const CMainDialog& dialog) {
  return qobject_cast<QTreeWidget*>(dialog.Control(IDC_TREE));
}

std::string Dump(const CMainDialog& dialog) {
  return DumpTree(TreeWidgetBindingTree(Tree(dialog)));
}

std::string Generated(const CMainDialog& dialog) {
  QTest::mouseClick(dialog.Control(IDC_GENERATE), Qt::LeftButton);
  return qobject_cast<QPlainTextEdit*>(dialog.Control(IDC_OUTPUT))->toPlainText().toStdString();
}

QAction* MenuItem(const CMainDialog& dialog, const char* text) {
  for (QAction* action : dialog.targetMenu()->actions())
    if (action->text() == QString::fromLatin1(text)) return action;
  return nullptr;
}

// The tree's item labelled |label|, at any depth.
QTreeWidgetItem* Item(QTreeWidget* tree, const char* label) {
  const QList<QTreeWidgetItem*> found =
      tree->findItems(QString::fromLatin1(label), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// Unticks |item| with the space bar, as a user does.
void Untick(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->setCurrentItem(item);
  QTest::keyClick(tree, Qt::Key_Space);
}

// Opens the label editor on |item| with F2, types |text| and confirms with Enter.
bool Relabel(QTreeWidget* tree, QTreeWidgetItem* item, const QString& text) {
  tree->setCurrentItem(item);
  QTest::keyClick(tree, Qt::Key_F2);
  auto* editor = tree->viewport()->findChild<QLineEdit*>();
  if (!editor) return false;
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // Enter commits through a queued call; the closed editor goes later still.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return item->text(0) == text;
}

// What the dialogs that an item of the menu opened showed.
struct Dialogs {
  bool fileDialog = false;
  QStringList filters;
  QString messageTitle;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString message;
};

// Triggers |item|; chooses |path| in the file dialog it opens and closes the message box
// that may follow, noting what they showed.
Dialogs TriggerChoosing(QAction* item, const QString& path) {
  Dialogs dialogs;
  QList<QPointer<QWidget>> answered;  // a closed one's pointer goes null, never matching
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&dialogs, &path, &answered] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answered.contains(modal)) return;
    answered << modal;
    // Answered in a call of its own, so that the timer answers a box the answer opens.
    QTimer::singleShot(0, modal, [&dialogs, &path, modal] {
      if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
        dialogs.fileDialog = true;
        dialogs.filters = chooser->nameFilters();
        // Typed, as selectFile leaves the name field alone while it has the focus.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name) name->setText(path);
        static_cast<QDialog*>(chooser)->accept();  // QFileDialog::accept, as OK runs it
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        dialogs.messageTitle = box->windowTitle();
        dialogs.icon = box->icon();
        dialogs.message = box->text();
        box->accept();
      }
    });
  });
  answer.start();
  item->trigger();
  return dialogs;
}

// What tolvane-cli writes for |arguments|, with line feeds as the window shows them.
std::string CommandLineOutput(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(TOLVANE_CLI), arguments);
  if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return "tolvane-cli failed";
  return cli.readAllStandardOutput().toStdString();
}

// Changes to a tree's dump: each |from| becomes its |to|.
using Edits = std::vector<std::pair<std::string, std::string>>;

std::string Replaced(std::string text, const Edits& edits) {
  for (const auto& [from, to] : edits)
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  return text;
}

}  // namespace
}  // namespace tolvane

Q_DECLARE_METATYPE(tolvane::Edits)

namespace tolvane {

class MainDialogSelectionTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

  QString Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

  QString SelectionFile(const char* name, const char* text) const {
    std::ofstream(Path(name).toStdString(), std::ios::binary) << text;
    return Path(name);
  }

 private slots:
  void initTestCase() { QVERIFY(m_folder.isValid()); }

  // Only AngelScript 2 with headers shown takes a selection: greyed items open nothing.
  void theItemsAreEnabledOnlyWhileAs2ShowsHeaders_data() {
    QTest::addColumn<bool>("as2");
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("classic, no header") << false << false << false;
    QTest::newRow("classic, a header") << false << true << false;
    QTest::newRow("as2, no header") << true << false << false;
    QTest::newRow("as2, a header") << true << true << true;
  }
  void theItemsAreEnabledOnlyWhileAs2ShowsHeaders() {
    QFETCH(bool, as2);
    QFETCH(bool, load);
    QFETCH(bool, enabled);
    CMainDialog dialog;
    if (as2) dialog.ChooseTarget(Target::kAs2);
    if (load) dialog.Load(kGeo);
    const struct {
      const char* item;
      QString file;
    } items[] = {
        {SAVE_SELECTION_ITEM_TEXT, Path(QTest::currentDataTag())},
        {OPEN_SELECTION_ITEM_TEXT, SelectionFile("opened.tvsel", "untick geo::Point::x\n")},
    };
    for (const auto& [text, file] : items) {
      QAction* item = MenuItem(dialog, text);
      QVERIFY2(item, text);
      QCOMPARE(item->isEnabled(), enabled);
      QCOMPARE(TriggerChoosing(item, file).fileDialog, enabled);
    }
  }

  // Choosing classic after AngelScript 2 greys them again.
  void choosingClassicGreysTheItems() {
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    dialog.Load(kGeo);
    QVERIFY(MenuItem(dialog, SAVE_SELECTION_ITEM_TEXT)->isEnabled());
    dialog.ChooseTarget(Target::kClassic);
    QVERIFY(!MenuItem(dialog, SAVE_SELECTION_ITEM_TEXT)->isEnabled());
    QVERIFY(!MenuItem(dialog, OPEN_SELECTION_ITEM_TEXT)->isEnabled());
  }

  // Unticks and a label made in the tree and saved give tolvane-cli --selection the
  // window's very output, and a fresh window that opens the file the same.
  void aSavedSelectionGivesTheCommandLineAndAFreshWindowTheSameOutput() {
    CMainDialog dialog;
    dialog.show();
    dialog.ChooseTarget(Target::kAs2);
    dialog.Load(kGeo);
    const std::string fresh = Generated(dialog);
    QTreeWidget* tree = Tree(dialog);
    for (const char* label : {"float y", "void Set(int)"}) {
      QVERIFY2(Item(tree, label), label);
      Untick(tree, Item(tree, label));
    }
    QVERIFY(Relabel(tree, Item(tree, "float Length() const"), "float Len() const"));

    // Named without its extension, the file gets the selection's.
    const Dialogs dialogs =
        TriggerChoosing(MenuItem(dialog, SAVE_SELECTION_ITEM_TEXT), Path("round"));
    QCOMPARE(dialogs.filters, QStringList({"Tolvane selection (*.tvsel)", "All Files (*)"}));
    QCOMPARE(dialogs.message, QString());
    const QString file = Path("round.tvsel");
    QVERIFY(QFile::exists(file));

    const std::string output = Generated(dialog);
    QVERIFY(output != fresh);
    QCOMPARE(CommandLineOutput({"--target=as2", "--lf", "--selection=" + file,
                                QString::fromStdString(kGeo)}),
             output);

    CMainDialog other;
    other.ChooseTarget(Target::kAs2);
    other.Load(kGeo);
    QCOMPARE(TriggerChoosing(MenuItem(other, OPEN_SELECTION_ITEM_TEXT), file).message, QString());
    QCOMPARE(Dump(other), Dump(dialog));
    QCOMPARE(Generated(other), output);
  }

  // A malformed line is named with its file and number, and nothing is applied; keys
  // that name nothing are listed, and the rest is applied.
  void openingTellsWhatDoesNotFit_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<Edits>("edits");
    QTest::newRow("a malformed line")
        << QByteArray("untick geo::Point::x\nlabel geo::Point::y float z\n")
        << int{QMessageBox::Warning} << Path("tried.tvsel") + ":2: " << Edits{};
    QTest::newRow("a key that names nothing")
        << QByteArray("untick geo::Point::x\nuntick geo::Point::z\n"
                      "label geo::Point::Length() const => float Len() const\n")
        << int{QMessageBox::Information}
        << QString::fromStdString(UnmatchedSelectionText({"geo::Point::z"}, "\n"))
        << Edits{{"[x] float x\n", "[ ] float x\n"},
                 {"] float Length() const\n", "] float Len() const\n"}};
  }
  void openingTellsWhatDoesNotFit() {
    QFETCH(QByteArray, text);
    QFETCH(int, icon);
    QFETCH(QString, messageStart);
    QFETCH(Edits, edits);
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    dialog.Load(kGeo);
    const std::string before = Dump(dialog);
    for (const auto& edit : edits) QVERIFY2(before.find(edit.first) != std::string::npos, before.c_str());
    const QString file = SelectionFile("tried.tvsel", text.constData());

    const Dialogs dialogs = TriggerChoosing(MenuItem(dialog, OPEN_SELECTION_ITEM_TEXT), file);

    QCOMPARE(dialogs.messageTitle, QString(SELECTION_MESSAGE_TITLE));
    QCOMPARE(int{dialogs.icon}, icon);
    QVERIFY2(dialogs.message.startsWith(messageStart), qPrintable(dialogs.message));
    QCOMPARE(Dump(dialog), Replaced(before, edits));
  }

  // A file that cannot be written is named in a message.
  void aSelectionThatCannotBeWrittenIsNamed() {
    CMainDialog dialog;
    dialog.ChooseTarget(Target::kAs2);
    dialog.Load(kGeo);
    const QString blocked = SelectionFile("blocked", "a file, not a folder");
    const Dialogs dialogs = TriggerChoosing(MenuItem(dialog, SAVE_SELECTION_ITEM_TEXT),
                                            blocked + "/geo.tvsel");
    QCOMPARE(dialogs.messageTitle, QString(SELECTION_MESSAGE_TITLE));
    QVERIFY2(dialogs.message.startsWith("cannot write '" + blocked + "/geo.tvsel'"),
             qPrintable(dialogs.message));
  }
};

}  // namespace tolvane

QTEST_MAIN(tolvane::MainDialogSelectionTest)
#include "main_dialog_selection_test.moc"
