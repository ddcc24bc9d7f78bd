#include "app/win32/main_dialog.h"

#include <utility>
#include <vector>

#include "app/win32/about_dialog.h"
#include "app/win32/chosen_paths.h"
#include "app/win32/parse_options_dialog.h"
#include "app/win32/rich_edit_output_area.h"
#include "app/win32/tree_view_binding_tree.h"
#include "app/win32/wait_cursor.h"
#include "app/win32/window_placement.h"
#include "cpp/universal_ctags.h"
#include "resources/dialog_geometry.h"
#include "resources/parse_options.h"
#include "resources/resource.h"
#include "resources/selection_items.h"
#include "resources/target_choice.h"
#include "session/diagnostics_text.h"
#include "session/header_set.h"
#include "session/selection_commands.h"

namespace tolvane {

namespace {

// The file dialogs' hook handles nothing; OFN_ENABLEHOOK is asked for all the same.
UINT_PTR CALLBACK FileDialogHook(HWND, UINT, WPARAM, LPARAM) { return 0; }

// What every file dialog of the window asks for.
constexpr DWORD kFileDialogFlags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING |
                                   OFN_ENABLEHOOK;

void SetIcon(HWND window, HINSTANCE instance, WPARAM which, int widthMetric, int heightMetric) {
  HANDLE icon =
      LoadImageA(instance, MAKEINTRESOURCEA(IDI_TOLVANE), IMAGE_ICON, GetSystemMetrics(widthMetric),
                 GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR);
  SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

// The target choice goes after the system's own items, set apart by a separator, and
// the parse options after it, then the selection items after another; ShowTarget checks
// one target and greys the options unless AngelScript 2 is chosen, ShowSelectionItems
// the selection items unless it also shows headers.
void AppendTargetItems(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_TARGET_CLASSIC, TARGET_CLASSIC_TEXT);
  AppendMenuA(menu, MF_STRING, IDM_TARGET_AS2, TARGET_AS2_TEXT);
  AppendMenuA(menu, MF_STRING, IDM_PARSE_OPTIONS, PARSE_OPTIONS_ITEM_TEXT);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_SAVE_SELECTION, SAVE_SELECTION_ITEM_TEXT);
  AppendMenuA(menu, MF_STRING, IDM_OPEN_SELECTION, OPEN_SELECTION_ITEM_TEXT);
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Room in the browse dialog's buffer for the several headers AngelScript 2 reads as a set;
// the classic target keeps one path's worth.
constexpr DWORD kChosenSetRoom = 32768;

std::string DroppedPath(HDROP drop, UINT index) {
  // Asked for its length first, the path is read whole: a cut one would name another
  // file and empty the tree.
  UINT length = DragQueryFileA(drop, index, nullptr, 0);
  std::string path(length + 1, '\0');
  path.resize(DragQueryFileA(drop, index, &path[0], length + 1));
  return path;
}

std::vector<std::string> DroppedPaths(HDROP drop) {
  std::vector<std::string> paths(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0));
  for (UINT i = 0; i < paths.size(); ++i) paths[i] = DroppedPath(drop, i);
  return paths;
}

}  // namespace

// Tried in this order. Escape, Alt+F4 and the close box arrive as IDCANCEL and end the
// window as the Cancel button does; Enter (IDOK) is left to the platform, which does
// nothing with it, and so are the window menu's commands other than the target's.
const MessageMapEntry<CMainDialog> CMainDialog::kMessageMap[] = {
    {WM_INITDIALOG, 0, 0, 0, &CMainDialog::OnInitDialog},
    {WM_DROPFILES, 0, 0, 0, &CMainDialog::OnDropFiles},
    {WM_COMMAND, IDC_ABOUT, IDC_ABOUT, 0, &CMainDialog::OnAbout},
    {WM_COMMAND, IDC_GENERATE, IDC_GENERATE, 0, &CMainDialog::OnGenerate},
    {WM_COMMAND, IDC_CANCEL_BUTTON, IDC_CANCEL_BUTTON, 0, &CMainDialog::OnCancel},
    {WM_COMMAND, IDCANCEL, IDCANCEL, 0, &CMainDialog::OnCancel},
    {WM_COMMAND, IDC_BROWSE, IDC_BROWSE, 0, &CMainDialog::OnBrowse},
    {WM_NOTIFY, IDC_TREE, IDC_TREE, TVN_DELETEITEMA, &CMainDialog::OnTreeDeleteItem},
    {WM_NOTIFY, IDC_TREE, IDC_TREE, TVN_BEGINLABELEDITA, &CMainDialog::OnTreeBeginLabelEdit},
    {WM_NOTIFY, IDC_TREE, IDC_TREE, TVN_ENDLABELEDITA, &CMainDialog::OnTreeEndLabelEdit},
    {WM_SYSCOMMAND, IDM_TARGET_CLASSIC, IDM_TARGET_CLASSIC, 0, &CMainDialog::OnTargetClassic},
    {WM_SYSCOMMAND, IDM_TARGET_AS2, IDM_TARGET_AS2, 0, &CMainDialog::OnTargetAs2},
    {WM_SYSCOMMAND, IDM_PARSE_OPTIONS, IDM_PARSE_OPTIONS, 0, &CMainDialog::OnParseOptions},
    {WM_SYSCOMMAND, IDM_SAVE_SELECTION, IDM_SAVE_SELECTION, 0, &CMainDialog::OnSaveSelection},
    {WM_SYSCOMMAND, IDM_OPEN_SELECTION, IDM_OPEN_SELECTION, 0, &CMainDialog::OnOpenSelection},
    {WM_SIZE, 0, 0, 0, &CMainDialog::OnSize},
    {WM_GETMINMAXINFO, 0, 0, 0, &CMainDialog::OnGetMinMaxInfo},
};

CMainDialog::CMainDialog(ToolPaths tools) : m_tools(std::move(tools)) {}

INT_PTR CMainDialog::DoModal(HINSTANCE instance, HWND owner) {
  return CDialogBase::DoModal(instance, IDD_MAIN, owner);
}

bool CMainDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchToMap(*this, kMessageMap, message, wParam, lParam, result);
}

void CMainDialog::Load(const std::string& path) {
  if (!ReadHeaders(m_session, HeadersNamed({path}, false, {}), true)) return;
  m_fileName = path;
  m_setPaths.clear();
  m_setLabel.clear();
  ShowFileName();
  ShowSelectionItems();
}

void CMainDialog::LoadSet(const std::vector<std::string>& paths) {
  HeaderSet set = FindHeaderSet(paths, m_session.preprocessor().m_includeFolders);
  if (set.m_paths.empty()) return;  // folders without a header: nothing to read
  if (!ReadHeaders(m_session, set, false)) return;
  m_fileName.clear();
  m_setPaths = paths;
  m_setLabel = HeaderSetLabel(paths, set);
  ShowFileName();
  ShowSelectionItems();
}

void CMainDialog::Open(const std::vector<std::string>& paths) {
  if (NamesHeaderSet(m_session.target(), paths))
    LoadSet(paths);
  else
    Load(paths.front());
}

bool CMainDialog::ReadHeaders(HeaderSession& session, const HeaderSet& set, bool oneHeader) {
  ReadResult read;
  {
    WaitCursor waitCursor;
    TreeViewBindingTree tree(m_tree);
    read = session.Read(tree, m_tools.For(session.target()), set, oneHeader);
  }
  // Only libclang says why it read nothing, or what it read past.
  if (!read.m_error.empty()) {
    MessageBoxA(window(), read.m_error.c_str(), READING_MESSAGE_TITLE, MB_OK | MB_ICONWARNING);
  } else if (!read.m_diagnostics.empty()) {
    MessageBoxA(window(), DiagnosticsText(read.m_diagnostics, "\r\n").c_str(),
                READING_MESSAGE_TITLE, MB_OK | MB_ICONINFORMATION);
  }
  return read.Read();
}

bool CMainDialog::ReadShown(HeaderSession& session) {
  if (m_fileName.empty() && m_setPaths.empty()) return true;
  bool set = m_fileName.empty();
  HeaderSet headers = HeadersNamed(set ? m_setPaths : std::vector<std::string>{m_fileName}, set,
                                   session.preprocessor().m_includeFolders);
  return !headers.m_paths.empty() && ReadHeaders(session, headers, !set);
}

void CMainDialog::ChooseTarget(Target target) {
  if (target == m_session.target()) return;
  HeaderSession session(target, m_session.readOptions());
  // Looked for before anything changes: a missing file is the one failure the user can
  // mend, so it is named.
  if (target == Target::kAs2 && session.RunsTagGenerator() && !IsFile(m_tools.m_as2)) {
    MessageBoxA(window(), UniversalCtagsMissingText(m_tools.m_as2).c_str(), UCTAGS_MISSING_TITLE,
                MB_OK | MB_ICONWARNING);
    return;
  }
  if (!m_setPaths.empty()) {
    // The classic target reads one header at a time: the set is let go.
    TreeViewBindingTree(m_tree).ClearTree();
    m_setPaths.clear();
    m_setLabel.clear();
    ShowFileName();
  } else if (!ReadShown(session)) {
    return;
  }
  m_session = std::move(session);
  ShowTarget();
}

void CMainDialog::ShowTarget() {
  bool as2 = m_session.target() == Target::kAs2;
  CheckMenuRadioItem(GetSystemMenu(window(), FALSE), IDM_TARGET_CLASSIC, IDM_TARGET_AS2,
                     as2 ? IDM_TARGET_AS2 : IDM_TARGET_CLASSIC, MF_BYCOMMAND);
  EnableMenuItem(GetSystemMenu(window(), FALSE), IDM_PARSE_OPTIONS,
                 MF_BYCOMMAND | (as2 ? MF_ENABLED : MF_GRAYED));
  SetWindowTextA(window(), as2 ? AS2_CAPTION : MAIN_CAPTION);
  ShowSelectionItems();
}

bool CMainDialog::TakesSelection() const {
  // Only AngelScript 2 keys its entries by C++ name, and a selection needs an entry to
  // apply to or be taken from.
  return m_session.target() == Target::kAs2 && !(m_fileName.empty() && m_setPaths.empty());
}

void CMainDialog::ShowSelectionItems() {
  UINT state = MF_BYCOMMAND | (TakesSelection() ? MF_ENABLED : MF_GRAYED);
  EnableMenuItem(GetSystemMenu(window(), FALSE), IDM_SAVE_SELECTION, state);
  EnableMenuItem(GetSystemMenu(window(), FALSE), IDM_OPEN_SELECTION, state);
}

std::string CMainDialog::ChooseSelectionFile(BOOL(WINAPI* show)(LPOPENFILENAMEA), DWORD flags) {
  char file[MAX_PATH] = {};
  lstrcpynA(file, m_selectionFile.c_str(), MAX_PATH);
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window();
  dialog.lpstrFilter =
      SELECTION_FILTER "\0" SELECTION_FILTER_PATTERN "\0" BROWSE_FILTER_ALL "\0*.*\0";
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = SELECTION_EXTENSION;
  dialog.Flags = flags | kFileDialogFlags;
  dialog.lpfnHook = &FileDialogHook;
  if (!show(&dialog)) return std::string();
  m_selectionFile = file;
  return m_selectionFile;
}

bool CMainDialog::ShowFileName() {
  const std::string& shown = m_setLabel.empty() ? m_fileName : m_setLabel;
  if (SetDlgItemTextA(window(), IDC_FILENAME, shown.c_str())) return true;
  MessageBeep(0xFFFFFFFF);
  SetFocus(GetDlgItem(window(), IDC_FILENAME));
  return false;
}

LRESULT CMainDialog::OnInitDialog(WPARAM, LPARAM) {
  CenterWindow(window());
  DragAcceptFiles(window(), TRUE);
  SetIcon(window(), instance(), ICON_BIG, SM_CXICON, SM_CYICON);
  SetIcon(window(), instance(), ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
  m_tree = GetDlgItem(window(), IDC_TREE);
  m_output = GetDlgItem(window(), IDC_OUTPUT);
  PrepareCheckBoxes(m_tree);
  m_layout.Init(window(), instance(), kMainResizeMap, true, true, WS_CLIPCHILDREN);
  AppendTargetItems(window());
  ShowTarget();
  ShowFileName();
  return TRUE;
}

LRESULT CMainDialog::OnDropFiles(WPARAM wParam, LPARAM) {
  HDROP drop = reinterpret_cast<HDROP>(wParam);
  const std::vector<std::string> paths = DroppedPaths(drop);
  DragFinish(drop);
  // Exactly one path loads, or under AngelScript 2 several files or folders together,
  // as one set.
  if (paths.size() == 1 || NamesHeaderSet(m_session.target(), paths)) Open(paths);
  return 0;
}

LRESULT CMainDialog::OnAbout(WPARAM, LPARAM) {
  CAboutDialog about;
  about.DoModal(instance(), GetActiveWindow());
  return 0;
}

LRESULT CMainDialog::OnGenerate(WPARAM, LPARAM) {
  WaitCursor waitCursor;
  TreeViewBindingTree tree(m_tree);
  RichEditOutputArea output(m_output);
  m_session.Generate(tree, output, GenerateOptions());
  return 0;
}

LRESULT CMainDialog::OnCancel(WPARAM, LPARAM) {
  EndDialog(window(), MAIN_DIALOG_CANCELLED);
  return 0;
}

LRESULT CMainDialog::OnBrowse(WPARAM, LPARAM) {
  // AngelScript 2 reads several chosen headers as one set; the classic target reads one.
  bool severalFiles = m_session.target() == Target::kAs2;
  DWORD room = severalFiles ? kChosenSetRoom : MAX_PATH;
  // One NUL beyond the dialog's room: the names always end in two.
  std::vector<char> file(room + 1, '\0');
  lstrcpynA(file.data(), m_fileName.c_str(), static_cast<int>(room));
  char title[256] = {};
  OPENFILENAMEA open = {};
  open.lStructSize = sizeof open;
  open.hwndOwner = window();
  open.lpstrFilter =
      BROWSE_FILTER_HEADERS "\0" BROWSE_FILTER_HEADER_PATTERNS "\0" BROWSE_FILTER_ALL "\0*.*\0";
  open.nFilterIndex = 0;
  open.lpstrFile = file.data();
  open.nMaxFile = room;
  open.lpstrFileTitle = title;
  open.nMaxFileTitle = sizeof title;
  open.Flags = OFN_FILEMUSTEXIST | kFileDialogFlags;
  if (severalFiles) open.Flags |= OFN_ALLOWMULTISELECT;
  open.lpfnHook = &FileDialogHook;
  if (GetOpenFileNameA(&open)) Open(ChosenPaths(file.data()));
  return 0;
}

LRESULT CMainDialog::OnTreeDeleteItem(WPARAM, LPARAM lParam) {
  FreeDeletedNodeItem(*reinterpret_cast<const NMTREEVIEWA*>(lParam));
  return 0;
}

LRESULT CMainDialog::OnTreeBeginLabelEdit(WPARAM, LPARAM lParam) {
  TreeViewBindingTree(m_tree).BeginLabelEdit(
      reinterpret_cast<const NMTVDISPINFOA*>(lParam)->item.hItem);
  return FALSE;
}

LRESULT CMainDialog::OnTreeEndLabelEdit(WPARAM, LPARAM lParam) {
  const TVITEMA& item = reinterpret_cast<const NMTVDISPINFOA*>(lParam)->item;
  return TreeViewBindingTree(m_tree).EndLabelEdit(item.hItem, item.pszText) ? TRUE : FALSE;
}

LRESULT CMainDialog::OnTargetClassic(WPARAM, LPARAM) {
  ChooseTarget(Target::kClassic);
  return 0;
}

LRESULT CMainDialog::OnTargetAs2(WPARAM, LPARAM) {
  ChooseTarget(Target::kAs2);
  return 0;
}

LRESULT CMainDialog::OnParseOptions(WPARAM, LPARAM) {
  // The item is greyed for the classic target, which takes no options.
  if (m_session.target() != Target::kAs2) return 0;
  CParseOptionsDialog dialog(m_session.readOptions());
  if (dialog.DoModal(instance(), window()) != IDOK || !dialog.changed()) return 0;
  HeaderSession session(m_session.target(), dialog.options());
  if (ReadShown(session)) m_session = std::move(session);
  return 0;
}

LRESULT CMainDialog::OnSaveSelection(WPARAM, LPARAM) {
  // The items are greyed while no selection can be taken.
  if (!TakesSelection()) return 0;
  const std::string path = ChooseSelectionFile(&GetSaveFileNameA, OFN_OVERWRITEPROMPT);
  if (path.empty()) return 0;
  const std::string error = SaveSelection(m_session, TreeViewBindingTree(m_tree), path);
  if (!error.empty())
    MessageBoxA(window(), error.c_str(), SELECTION_MESSAGE_TITLE, MB_OK | MB_ICONWARNING);
  return 0;
}

LRESULT CMainDialog::OnOpenSelection(WPARAM, LPARAM) {
  if (!TakesSelection()) return 0;
  const std::string path = ChooseSelectionFile(&GetOpenFileNameA, OFN_FILEMUSTEXIST);
  if (path.empty()) return 0;
  TreeViewBindingTree tree(m_tree);
  const OpenedSelection opened = OpenSelection(m_session, tree, path, "\r\n");
  if (!opened.m_error.empty())
    MessageBoxA(window(), opened.m_error.c_str(), SELECTION_MESSAGE_TITLE,
                MB_OK | MB_ICONWARNING);
  else if (!opened.m_unmatched.empty())
    MessageBoxA(window(), opened.m_unmatched.c_str(), SELECTION_MESSAGE_TITLE,
                MB_OK | MB_ICONINFORMATION);
  return 0;
}

LRESULT CMainDialog::OnSize(WPARAM wParam, LPARAM lParam) {
  m_layout.OnSize(window(), wParam, static_cast<short>(LOWORD(lParam)),
                  static_cast<short>(HIWORD(lParam)));
  return 0;
}

LRESULT CMainDialog::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
  m_layout.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
  return 0;
}

}  // namespace tolvane
