#ifndef TOLVANE_APP_WIN32_MAIN_DIALOG_H_
#define TOLVANE_APP_WIN32_MAIN_DIALOG_H_

#include <string>
#include <vector>

#include "app/win32/dialog_base.h"
#include "app/win32/dialog_layout.h"
#include "app/win32/message_map.h"
#include "session/header_session.h"
#include "session/target.h"

namespace tolvane {

// The program's window, template 129: a header chosen with the browse button or
// dropped on the window is loaded into the tree of check boxes, Generate writes the
// registration code of the ticked nodes into the output area, and Cancel, Escape or
// the close box end the window with 1006. The target is chosen in the window menu,
// where two items follow the system's own; each window starts on the classic target.
// Under AngelScript 2 a third item, "Parse options...", sets how headers are read, for
// as long as the window lives: OK with other options reads the header or set shown
// again, and where that fails the options stay as they were. Two more, greyed unless
// AngelScript 2 shows headers, save the tree's unticks and labels to a selection file
// and apply one to the tree as it stands.
class CMainDialog : public CDialogBase {
 public:
  // Remembers where the tag generators are (tests name others); no window exists yet.
  explicit CMainDialog(ToolPaths tools = ToolPaths::BesideProgram());

  // Runs the window modally, owned by |owner|; returns 1006 after Cancel, -1 when the
  // window could not be created.
  INT_PTR DoModal(HINSTANCE instance, HWND owner);

  // Reads the header |path| and rebuilds the tree from it, as ReadHeaders does. Only
  // when it was read does the path become the file name shown; otherwise nothing
  // changes.
  void Load(const std::string& path);

  // Reads the headers |paths| name, files and folders, as one set (FindHeaderSet), as
  // ReadHeaders does, and shows the paths with the count of headers in the file-name
  // field. Nothing changes when they hold no header or were not read.
  void LoadSet(const std::vector<std::string>& paths);

  // Loads |paths| as one set when the target reads them so (NamesHeaderSet), else the
  // first alone.
  void Open(const std::vector<std::string>& paths);

  // Shows the file name, or while a set is loaded the set's label, in the file-name
  // field; beeps and focuses the field when the text cannot be set. Returns whether it
  // was set.
  bool ShowFileName();

  const std::string& fileName() const { return m_fileName; }
  Target target() const { return m_session.target(); }

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnDropFiles(WPARAM wParam, LPARAM lParam);
  LRESULT OnAbout(WPARAM wParam, LPARAM lParam);
  LRESULT OnGenerate(WPARAM wParam, LPARAM lParam);
  LRESULT OnCancel(WPARAM wParam, LPARAM lParam);
  LRESULT OnBrowse(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeDeleteItem(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeBeginLabelEdit(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeEndLabelEdit(WPARAM wParam, LPARAM lParam);
  LRESULT OnTargetClassic(WPARAM wParam, LPARAM lParam);
  LRESULT OnTargetAs2(WPARAM wParam, LPARAM lParam);
  LRESULT OnParseOptions(WPARAM wParam, LPARAM lParam);
  // Write the tree's selection to a file chosen in the save dialog, or apply the one
  // chosen in the open dialog; a file that cannot be read or written, or a malformed
  // line, is named in a message and changes nothing, and decisions that name nothing
  // in the headers are listed in one.
  LRESULT OnSaveSelection(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenSelection(WPARAM wParam, LPARAM lParam);
  LRESULT OnSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);

  // Reads |set|, or its one header where |oneHeader|, with |session|'s reader and
  // rebuilds the tree from it, under the wait cursor. Why libclang read nothing, or the
  // errors it read past, are shown in a message. Returns whether the headers were read;
  // otherwise the tree and |session| stay as they were.
  bool ReadHeaders(HeaderSession& session, const HeaderSet& set, bool oneHeader);

  // Reads the header or set the window shows afresh with |session|, as ReadHeaders
  // does; true when nothing is shown.
  bool ReadShown(HeaderSession& session);

  // Makes |target| the window's target, with the current header, if any, read afresh
  // by the target's reader: ticks and edits start over; a set loaded is let go, tree
  // and file-name field emptied, since only AngelScript 2 reads sets. The parse options
  // stay. Nothing changes when |target| is the current one, when Universal Ctags is
  // missing for AngelScript 2 (a message names the file), or when the header cannot be
  // read.
  void ChooseTarget(Target target);

  // Checks the target's item in the window menu and shows it in the caption; greys
  // "Parse options..." unless the target is AngelScript 2.
  void ShowTarget();

  // Whether a selection can be saved or opened: AngelScript 2 shows headers.
  bool TakesSelection() const;
  // Greys the selection items unless TakesSelection.
  void ShowSelectionItems();
  // The selection file chosen in the dialog |show| opens, starting at the last one;
  // empty when none was.
  std::string ChooseSelectionFile(BOOL(WINAPI* show)(LPOPENFILENAMEA), DWORD flags);

  // Sized by its definition, so a row taken out leaves no empty row behind.
  static const MessageMapEntry<CMainDialog> kMessageMap[];

  DialogLayout m_layout;
  std::string m_fileName;
  std::vector<std::string> m_setPaths;  // what named the set loaded, to read it afresh
  std::string m_setLabel;               // what the file-name field shows while a set is loaded
  std::string m_selectionFile;          // the selection file last saved or opened, if any
  HWND m_tree = nullptr;
  HWND m_output = nullptr;
  ToolPaths m_tools;
  HeaderSession m_session;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_MAIN_DIALOG_H_
