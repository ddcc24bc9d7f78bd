#ifndef TOLVANE_APP_QT_MAIN_DIALOG_H_
#define TOLVANE_APP_QT_MAIN_DIALOG_H_

#include <QDialog>
#include <QFileDialog>
#include <optional>
#include <string>
#include <vector>

#include "app/layout/window_layout.h"
#include "app/qt/dialog_units.h"
#include "app/qt/plain_text_output_area.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "app/qt/widget_layout_host.h"
#include "session/header_session.h"

class QAction;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSizeGrip;
class QTreeWidget;

namespace tolvane {

// The program's one window, template 129: the file-name field and its browse button,
// the binding tree, the output area, and the Generate, Cancel and About buttons. A
// header dropped on it or chosen with the browse button is loaded into the tree; under
// AngelScript 2 so are several headers, or a folder's, as one set. Generate writes the
// registration code for the ticked entries. Cancel, Escape and the
// close box end it with MAIN_DIALOG_CANCELLED. The window's context menu chooses the
// target, classic at every start, and under AngelScript 2 opens the parse options, which
// last as long as the window, and saves and opens selection files for the headers shown.
class CMainDialog : public QDialog {
  Q_OBJECT

 public:
  // |tools| names the tag generator of each target; tests give other ones, and other
  // ways to |read| under AngelScript 2.
  explicit CMainDialog(ToolPaths tools = ToolPaths::BesideProgram(),
                       ReadOptions read = ReadOptions());

  // The control with the identifier |id| of resource.h (the size grip included), or null.
  QWidget* Control(int id) const;
  // The base units the window's controls were placed with.
  DialogBaseUnits baseUnits() const { return m_baseUnits; }
  const std::string& fileName() const { return m_fileName; }

  // Reads the header |path| and rebuilds the tree. When it was read, |path| becomes the
  // current file and is shown; otherwise nothing changes. A message lists the errors the
  // compiler read past, or says why nothing was read.
  void Load(const std::string& path);
  // Loads |paths| as the current target reads them: as one set, or as one header.
  void Open(const std::vector<std::string>& paths);

  // Makes |target| the current one and reloads the current header with its reader;
  // ticks and edits start afresh. A set of headers, which the classic target cannot
  // read, is let go. A target whose tag generator is missing is not chosen: a message
  // names the missing file, and nothing else changes.
  void ChooseTarget(Target target);
  Target target() const { return m_session.target(); }
  const ReadOptions& readOptions() const { return m_session.readOptions(); }
  // The menu the window shows on a right click: the two targets, the current one
  // checked, then the parse options, which only AngelScript 2 takes, and the selection
  // items, which also need headers shown.
  QMenu* targetMenu() const { return m_targetMenu; }

  // Opens the parse options; options that OK changes read the shown headers again.
  void OnParseOptions();
  // Writes the tree's unticks and labels to a selection file chosen in a save dialog; a
  // message says why it could not be written.
  void OnSaveSelection();
  // Applies a selection file chosen in an open dialog to the tree as it stands. A file
  // that cannot be read or holds a malformed line is named in a message and changes
  // nothing; decisions that name nothing in the headers are listed in a message.
  void OnOpenSelection();

  void OnGenerate();
  void OnBrowse();
  void OnAbout();
  void OnCancel();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  void OnInitDialog();
  void AddSizeGrip();
  void AddTargetMenu();
  void ShowTarget();
  // Enables the selection items while AngelScript 2 shows headers.
  void ShowSelectionItems();
  // The selection file chosen in a file dialog that saves or opens one; empty when none.
  std::string ChooseSelectionFile(QFileDialog::AcceptMode mode);
  void OnDropFiles(QDropEvent* event);
  // Reads with |session| the header |paths| names, or where |set| the headers they name
  // (files, and every header under folders) as one set, and shows them; a message tells
  // what the reading met. Returns whether they were read; otherwise nothing changes.
  bool ReadAndShow(HeaderSession& session, const std::vector<std::string>& paths, bool set);
  // Reads the header or the set shown, if any, with |session|. Returns whether it did.
  bool ReadShownAgain(HeaderSession& session);
  // Empties the tree and the file-name field.
  void LetGoOfShown();
  void ShowFileName();

  std::string m_fileName;               // the one header shown; empty while a set is
  std::vector<std::string> m_setPaths;  // the paths that named the set shown; empty if none
  std::string m_selectionFile;          // the selection file last saved or opened, if any
  QTreeWidget* m_tree = nullptr;
  QPlainTextEdit* m_output = nullptr;
  ToolPaths m_tools;
  HeaderSession m_session;

  QLineEdit* m_fileNameField = nullptr;
  QSizeGrip* m_grip = nullptr;
  QMenu* m_targetMenu = nullptr;
  QAction* m_classicAction = nullptr;
  QAction* m_as2Action = nullptr;
  QAction* m_parseOptionsAction = nullptr;
  QAction* m_saveSelectionAction = nullptr;
  QAction* m_openSelectionAction = nullptr;
  DialogBaseUnits m_baseUnits;
  WidgetLayoutHost m_controls;
  WindowLayout m_layout;
  std::optional<TreeWidgetBindingTree> m_bindingTree;
  std::optional<PlainTextOutputArea> m_outputArea;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_MAIN_DIALOG_H_
