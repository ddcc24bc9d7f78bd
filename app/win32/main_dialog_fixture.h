// A test fixture holding a real main window made from template 129, without a modal run
// of its own: the test sends it messages and pumps what they post, as a user's clicks,
// drops and keys would.
#ifndef TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_
#define TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/main_dialog.h"
#include "app/win32/tree_view_binding_tree.h"
#include "app/win32/win32_test_support.h"
#include "resources/resource.h"
#include "tree/tree_dump.h"

namespace tolvane {

// A drop of |paths| as the shell hands it over: DROPFILES, then the narrow paths, each
// ended by a NUL, and one more NUL. The window's DragFinish frees it.
inline HDROP MakeDrop(const std::vector<std::string>& paths) {
  size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  DROPFILES* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  char* text = reinterpret_cast<char*>(drop + 1);
  for (const std::string& path : paths) {
    memcpy(text, path.c_str(), path.size() + 1);
    text += path.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// Runs |action| on the first dialog other than the main window that this thread shows,
// as soon as one is shown.
inline bool OnOtherDialog(HWND mainWindow, const std::function<void(HWND)>& action) {
  std::vector<HWND> dialogs = ThreadDialogs(mainWindow);
  if (dialogs.empty()) return false;
  action(dialogs.front());
  return true;
}

class MainDialogFixture : public testing::Test {
 protected:
  explicit MainDialogFixture(ToolPaths tools = ToolPaths::BesideProgram())
      : m_dialog(std::move(tools)) {}

  void SetUp() override {
    ASSERT_NE(m_dialog.Create(GetModuleHandleA(nullptr), IDD_MAIN, nullptr), nullptr);
    ShowWindow(window(), SW_SHOW);
    SetForegroundWindow(window());
    SetActiveWindow(window());
    PumpMessages();
  }

  void TearDown() override {
    if (window()) DestroyWindow(window());
    PumpMessages();
  }

  HWND window() const { return m_dialog.window(); }
  HWND control(int id) const { return GetDlgItem(window(), id); }
  LRESULT Command(int id) { return SendMessageA(window(), WM_COMMAND, id, 0); }

  // Drops |paths| on the window and lets it paint what changed, as it would for a user.
  void Drop(const std::vector<std::string>& paths) {
    SendMessageA(window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    UpdateWindow(window());
    PumpMessages();
  }

  std::string TreeDump() const { return DumpTree(TreeViewBindingTree(control(IDC_TREE))); }
  std::string Output() const { return WindowText(control(IDC_OUTPUT)); }

  HTREEITEM Root() const { return TreeView_GetRoot(control(IDC_TREE)); }
  HTREEITEM Child(HTREEITEM node, int index) const {
    HTREEITEM child = TreeView_GetChild(control(IDC_TREE), node);
    while (index-- > 0) child = TreeView_GetNextSibling(control(IDC_TREE), child);
    return child;
  }

  // The node's whole text as the tree shows it, label and note.
  std::string NodeText(HTREEITEM node) const {
    char text[1024] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(control(IDC_TREE), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
  }

  void Untick(HTREEITEM node) {
    TreeViewBindingTree(control(IDC_TREE)).SetCheckState(node, kUnticked);
  }

  // Starts editing |node|'s label in place, types |text| and ends the edit with |key|.
  void EditLabel(HTREEITEM node, const std::string& text, WPARAM key) {
    HWND edit = reinterpret_cast<HWND>(
        SendMessageA(control(IDC_TREE), TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(node)));
    ASSERT_NE(edit, nullptr) << "the edit did not start";
    SetWindowTextA(edit, text.c_str());
    PostMessageA(edit, WM_KEYDOWN, key, 0);
    PumpMessages();
  }

  CMainDialog m_dialog;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_
