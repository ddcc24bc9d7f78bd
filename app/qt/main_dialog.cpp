#include "app/qt/main_dialog.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeGrip>
#include <QTreeWidget>
#include <QUrl>

#include "app/qt/about_dialog.h"
#include "app/qt/app_icon.h"
#include "app/qt/dialog_font.h"
#include "app/qt/parse_options_dialog.h"
#include "app/qt/wait_cursor.h"
#include "cpp/universal_ctags.h"
#include "resources/dialog_geometry.h"
#include "resources/parse_options.h"
#include "resources/resource.h"
#include "resources/selection_items.h"
#include "resources/target_choice.h"
#include "session/diagnostics_text.h"
#include "session/selection_commands.h"

namespace tolvane {

namespace {

// The file dialog's two filters. Qt separates a filter's patterns with blanks, and on
// Linux all files are "*": "*.*" would leave out names without a dot.
QString BrowseFilters() {
  QString headerPatterns = QStringLiteral(BROWSE_FILTER_HEADER_PATTERNS).replace(';', ' ');
  return QStringLiteral(BROWSE_FILTER_HEADERS " (%1);;" BROWSE_FILTER_ALL " (*)")
      .arg(headerPatterns);
}

// The selection dialogs' two filters, as BrowseFilters makes the browse dialog's.
QString SelectionFilters() {
  return QStringLiteral(SELECTION_FILTER " (" SELECTION_FILTER_PATTERN ");;" BROWSE_FILTER_ALL
                        " (*)");
}

// The text area holds lines ended by line feeds alone, as Linux's clipboard expects.
const char kOutputLineEnd[] = "\n";

// One control of template 129: its identifier, the function that makes it, its text (a
// button's or the label's), what a button does when pressed, and its rectangle in
// dialog units.
struct TemplateControl {
  int id;
  QWidget* (*make)(const TemplateControl& control, CMainDialog* dialog);
  const char* text;
  void (CMainDialog::*onClick)();
  int x, y, width, height;
};

QWidget* MakeFileNameField(const TemplateControl&, CMainDialog* dialog) {
  auto* field = new QLineEdit(dialog);
  field->setReadOnly(true);
  return field;
}

QWidget* MakeButton(const TemplateControl& control, CMainDialog* dialog) {
  auto* button = new QPushButton(QString::fromLatin1(control.text), dialog);
  // No button is the default one, not even while focused: Enter presses the focused
  // button only, through keyPressEvent.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, dialog, control.onClick);
  return button;
}

QWidget* MakeTree(const TemplateControl&, CMainDialog* dialog) {
  auto* tree = new QTreeWidget(dialog);
  TreeWidgetBindingTree::Configure(tree);
  return tree;
}

QWidget* MakeOutput(const TemplateControl&, CMainDialog* dialog) {
  auto* output = new QPlainTextEdit(dialog);
  PlainTextOutputArea::Configure(output);
  return output;
}

QWidget* MakeLabel(const TemplateControl& control, CMainDialog* dialog) {
  auto* label = new QLabel(QString::fromLatin1(control.text), dialog);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// The controls in template order.
const TemplateControl kTemplate129[] = {
    {IDC_FILENAME, MakeFileNameField, nullptr, nullptr, FILENAME_X, FILENAME_Y, FILENAME_W,
     FILENAME_H},
    {IDC_BROWSE, MakeButton, BROWSE_TEXT, &CMainDialog::OnBrowse, BROWSE_X, BROWSE_Y, BROWSE_W,
     BROWSE_H},
    {IDC_GENERATE, MakeButton, GENERATE_TEXT, &CMainDialog::OnGenerate, GENERATE_X, GENERATE_Y,
     GENERATE_W, GENERATE_H},
    {IDC_CANCEL_BUTTON, MakeButton, CANCEL_TEXT, &CMainDialog::OnCancel, CANCEL_X, CANCEL_Y,
     CANCEL_W, CANCEL_H},
    {IDC_ABOUT, MakeButton, ABOUT_TEXT, &CMainDialog::OnAbout, ABOUT_X, ABOUT_Y, ABOUT_W, ABOUT_H},
    {IDC_TREE, MakeTree, nullptr, nullptr, TREE_X, TREE_Y, TREE_W, TREE_H},
    {IDC_OUTPUT, MakeOutput, nullptr, nullptr, OUTPUT_X, OUTPUT_Y, OUTPUT_W, OUTPUT_H},
    {IDC_STATIC_TEXT, MakeLabel, FILENAME_LABEL_TEXT, nullptr, FILENAME_LABEL_X, FILENAME_LABEL_Y,
     FILENAME_LABEL_W, FILENAME_LABEL_H},
};

std::vector<std::string> EncodedPaths(const QStringList& names) {
  std::vector<std::string> paths;
  for (const QString& name : names) paths.push_back(QFile::encodeName(name).toStdString());
  return paths;
}

QStringList LocalFileNames(const QList<QUrl>& urls) {
  QStringList names;
  for (const QUrl& url : urls) names << url.toLocalFile();
  return names;
}

bool IsLocalFileDrop(const QMimeData* data) {
  if (!data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return false;
  }
  return true;
}

void ShowReadingMessage(QWidget* owner, const std::string& text) {
  QMessageBox::warning(owner, QStringLiteral(READING_MESSAGE_TITLE),
                       QString::fromLocal8Bit(text.c_str()));
}

// A selection file that cannot be read or written, or a line of it that is malformed.
void ShowSelectionError(QWidget* owner, const std::string& error) {
  QMessageBox::warning(owner, QStringLiteral(SELECTION_MESSAGE_TITLE),
                       QString::fromLocal8Bit(error.c_str()));
}

}  // namespace

CMainDialog::CMainDialog(ToolPaths tools, ReadOptions read)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      m_tools(std::move(tools)),
      m_session(Target::kClassic, std::move(read)) {
  OnInitDialog();
}

QWidget* CMainDialog::Control(int id) const { return m_controls.Control(id); }

void CMainDialog::OnInitDialog() {
  setWindowIcon(AppIcon());
  setFont(DialogFont());
  m_baseUnits = BaseUnitsOf(font());
  resize(DialogRect(m_baseUnits, 0, 0, MAIN_W, MAIN_H).size());
  setAcceptDrops(true);

  // Created in template order, which makes it the tab order.
  for (const TemplateControl& control : kTemplate129) {
    QWidget* widget = control.make(control, this);
    widget->setGeometry(
        DialogRect(m_baseUnits, control.x, control.y, control.width, control.height));
    m_controls.AddControl(control.id, widget);
  }
  m_fileNameField = qobject_cast<QLineEdit*>(Control(IDC_FILENAME));
  m_tree = qobject_cast<QTreeWidget*>(Control(IDC_TREE));
  m_output = qobject_cast<QPlainTextEdit*>(Control(IDC_OUTPUT));
  m_bindingTree.emplace(m_tree);
  m_outputArea.emplace(m_output);

  AddSizeGrip();
  AddTargetMenu();
  LayoutRect gripRect = ToLayoutRect(m_grip->geometry());
  m_layout.Init(m_controls, width(), height(), kMainResizeMap, &gripRect, IDC_SIZE_GRIP);
  setMinimumSize(size());

  ShowFileName();
  m_fileNameField->setFocus();
}

void CMainDialog::AddSizeGrip() {
  // QSizeGrip hides itself while the window is maximised and comes back on restoring.
  m_grip = new QSizeGrip(this);
  QSize gripSize = m_grip->sizeHint();
  m_grip->setGeometry(
      QRect(QPoint(width() - gripSize.width(), height() - gripSize.height()), gripSize));
  m_controls.AddControl(IDC_SIZE_GRIP, m_grip);
}

// The target choice lives outside template 129, whose controls stay as they are.
void CMainDialog::AddTargetMenu() {
  m_targetMenu = new QMenu(this);
  auto* group = new QActionGroup(m_targetMenu);
  m_classicAction = m_targetMenu->addAction(QStringLiteral(TARGET_CLASSIC_TEXT));
  m_as2Action = m_targetMenu->addAction(QStringLiteral(TARGET_AS2_TEXT));
  for (QAction* action : {m_classicAction, m_as2Action}) {
    action->setCheckable(true);
    group->addAction(action);
  }
  connect(m_classicAction, &QAction::triggered, this, [this] { ChooseTarget(Target::kClassic); });
  connect(m_as2Action, &QAction::triggered, this, [this] { ChooseTarget(Target::kAs2); });
  m_targetMenu->addSeparator();
  m_parseOptionsAction = m_targetMenu->addAction(QStringLiteral(PARSE_OPTIONS_ITEM_TEXT));
  connect(m_parseOptionsAction, &QAction::triggered, this, &CMainDialog::OnParseOptions);
  m_targetMenu->addSeparator();
  m_saveSelectionAction = m_targetMenu->addAction(QStringLiteral(SAVE_SELECTION_ITEM_TEXT));
  connect(m_saveSelectionAction, &QAction::triggered, this, &CMainDialog::OnSaveSelection);
  m_openSelectionAction = m_targetMenu->addAction(QStringLiteral(OPEN_SELECTION_ITEM_TEXT));
  connect(m_openSelectionAction, &QAction::triggered, this, &CMainDialog::OnOpenSelection);
  ShowTarget();
}

void CMainDialog::ShowTarget() {
  bool as2 = m_session.target() == Target::kAs2;
  setWindowTitle(QString::fromLatin1(as2 ? AS2_CAPTION : MAIN_CAPTION));
  (as2 ? m_as2Action : m_classicAction)->setChecked(true);
  // The classic target reads with Exuberant Ctags alone, which takes no options.
  m_parseOptionsAction->setEnabled(as2);
  ShowSelectionItems();
}

void CMainDialog::ShowSelectionItems() {
  // Only AngelScript 2 keys its entries by C++ name, and a selection needs an entry to
  // apply to or be taken from.
  bool enabled =
      m_session.target() == Target::kAs2 && (!m_fileName.empty() || !m_setPaths.empty());
  m_saveSelectionAction->setEnabled(enabled);
  m_openSelectionAction->setEnabled(enabled);
}

void CMainDialog::ChooseTarget(Target target) {
  if (target == m_session.target()) return;
  ShowTarget();  // the menu has checked the item it was chosen by; it holds until the switch
  HeaderSession session(target, m_session.readOptions());
  const std::string& tool = m_tools.For(target);
  QFileInfo file(QFile::decodeName(tool.c_str()));
  if (target == Target::kAs2 && session.RunsTagGenerator() &&
      !(file.isFile() && file.isExecutable())) {
    QMessageBox::warning(this, QStringLiteral(UCTAGS_MISSING_TITLE),
                         QString::fromLocal8Bit(UniversalCtagsMissingText(tool).c_str()));
    return;
  }
  if (!m_setPaths.empty()) {
    // The classic target reads one header at a time: the set is let go.
    LetGoOfShown();
  } else if (!ReadShownAgain(session)) {
    return;  // a reading that failed leaves everything as it was
  }
  m_session = std::move(session);
  ShowTarget();
}

void CMainDialog::OnParseOptions() {
  CParseOptionsDialog dialog(this, m_session.readOptions());
  if (dialog.exec() != QDialog::Accepted || !dialog.changed()) return;
  HeaderSession session(m_session.target(), dialog.readOptions());
  // As for any reading, one that fails leaves the window and its options as they were.
  if (ReadShownAgain(session)) m_session = std::move(session);
}

std::string CMainDialog::ChooseSelectionFile(QFileDialog::AcceptMode mode) {
  QFileDialog chooser(this, QString(), QFile::decodeName(m_selectionFile.c_str()),
                      SelectionFilters());
  chooser.setAcceptMode(mode);
  chooser.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
  chooser.setDefaultSuffix(QStringLiteral(SELECTION_EXTENSION));
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  m_selectionFile = QFile::encodeName(chooser.selectedFiles().front()).toStdString();
  return m_selectionFile;
}

void CMainDialog::OnSaveSelection() {
  const std::string path = ChooseSelectionFile(QFileDialog::AcceptSave);
  if (path.empty()) return;
  const std::string error = SaveSelection(m_session, *m_bindingTree, path);
  if (!error.empty()) ShowSelectionError(this, error);
}

void CMainDialog::OnOpenSelection() {
  const std::string path = ChooseSelectionFile(QFileDialog::AcceptOpen);
  if (path.empty()) return;
  const OpenedSelection opened = OpenSelection(m_session, *m_bindingTree, path, "\n");
  if (!opened.m_error.empty())
    ShowSelectionError(this, opened.m_error);
  else if (!opened.m_unmatched.empty())
    QMessageBox::information(this, QStringLiteral(SELECTION_MESSAGE_TITLE),
                             QString::fromLocal8Bit(opened.m_unmatched.c_str()));
}

void CMainDialog::contextMenuEvent(QContextMenuEvent* event) {
  m_targetMenu->exec(event->globalPos());
}

void CMainDialog::ShowFileName() {
  m_fileNameField->setText(QFile::decodeName(m_fileName.c_str()));
}

void CMainDialog::LetGoOfShown() {
  m_bindingTree->ClearTree();
  m_fileName.clear();
  m_setPaths.clear();
  ShowFileName();
  ShowSelectionItems();
}

void CMainDialog::Load(const std::string& path) { ReadAndShow(m_session, {path}, false); }

void CMainDialog::Open(const std::vector<std::string>& paths) {
  ReadAndShow(m_session, paths, NamesHeaderSet(m_session.target(), paths));
}

bool CMainDialog::ReadShownAgain(HeaderSession& session) {
  if (!m_setPaths.empty()) return ReadAndShow(session, m_setPaths, true);
  if (!m_fileName.empty()) return ReadAndShow(session, {m_fileName}, false);
  return true;
}

bool CMainDialog::ReadAndShow(HeaderSession& session, const std::vector<std::string>& paths,
                              bool set) {
  HeaderSet headers = HeadersNamed(paths, set, session.preprocessor().m_includeFolders);
  if (headers.m_paths.empty()) return false;  // folders without a header: nothing to read
  ReadResult read;
  {
    WaitCursor wait;  // gone again before any message
    read = session.Read(*m_bindingTree, m_tools.For(session.target()), headers, !set);
  }
  if (!read.m_error.empty()) ShowReadingMessage(this, read.m_error);
  if (!read.Read()) return false;
  m_fileName = set ? std::string() : paths.front();
  m_setPaths = set ? paths : std::vector<std::string>();
  if (set)
    m_fileNameField->setText(QFile::decodeName(HeaderSetLabel(paths, headers).c_str()));
  else
    ShowFileName();
  ShowSelectionItems();
  // What the compiler read past is left out of the tree, which is shown all the same.
  if (!read.m_diagnostics.empty())
    ShowReadingMessage(this, DiagnosticsText(read.m_diagnostics, "\n"));
  return true;
}

void CMainDialog::OnGenerate() {
  WaitCursor wait;
  GenerateOptions options;
  options.m_lineEnd = kOutputLineEnd;
  m_session.Generate(*m_bindingTree, *m_outputArea, options);
}

void CMainDialog::OnBrowse() {
  QString start = QFile::decodeName(m_fileName.c_str());
  // AngelScript 2 reads several chosen headers as one set; the classic target reads one.
  QStringList chosen =
      m_session.target() == Target::kAs2
          ? QFileDialog::getOpenFileNames(this, QString(), start, BrowseFilters())
          : QStringList(QFileDialog::getOpenFileName(this, QString(), start, BrowseFilters()));
  chosen.removeAll(QString());
  if (chosen.isEmpty()) return;
  Open(EncodedPaths(chosen));
}

void CMainDialog::OnAbout() {
  CAboutDialog about(this);
  about.move(mapToGlobal(QPoint(0, 0)));
  about.exec();
}

void CMainDialog::OnCancel() { done(MAIN_DIALOG_CANCELLED); }

// Escape and the close box end the window as the Cancel button does.
void CMainDialog::reject() { OnCancel(); }

void CMainDialog::dragEnterEvent(QDragEnterEvent* event) {
  if (IsLocalFileDrop(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  }
}

void CMainDialog::dropEvent(QDropEvent* event) { OnDropFiles(event); }

void CMainDialog::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter comes with the keypad modifier; any other modifier makes another key.
  Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
  bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               modifiers == Qt::NoModifier;
  if (!enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  // As in a Windows dialog, Enter presses the push button that has the focus; anywhere
  // else it does nothing, the window having no default button.
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
}

void CMainDialog::OnDropFiles(QDropEvent* event) {
  // Only drags of local files were welcome on entering; of those, exactly one loads, or
  // under AngelScript 2 several files or folders together, as one set.
  const std::vector<std::string> paths = EncodedPaths(LocalFileNames(event->mimeData()->urls()));
  if (paths.size() != 1 && !NamesHeaderSet(m_session.target(), paths)) {
    event->ignore();
    return;
  }
  // A copy, never a move: the files stay where they are.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  Open(paths);
}

void CMainDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (windowState() & Qt::WindowMinimized) return;
  // Every control moves before anything is drawn; the window then repaints once.
  bool visible = isVisible();
  if (visible) setUpdatesEnabled(false);
  m_layout.Resize(m_controls, width(), height());
  if (visible) setUpdatesEnabled(true);
}

}  // namespace tolvane
