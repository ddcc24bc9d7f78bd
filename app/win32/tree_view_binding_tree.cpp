#include "app/win32/tree_view_binding_tree.h"

#include <cstring>

namespace tolvane {

namespace {

constexpr UINT kCheckStateMask = 0xF000;
constexpr int kCheckStateShift = 12;

HTREEITEM AsItem(NodeHandle node) { return static_cast<HTREEITEM>(node); }

// What follows the label in the text of |item|'s node: nothing, or the note in
// parentheses, set apart by two blanks as the tree's text dump sets it.
std::string NoteSuffix(const BindingItem* item) {
  if (!item || item->m_note.empty()) return std::string();
  return "  (" + item->m_note + ")";
}

}  // namespace

void TreeViewBindingTree::ClearTree() {
  SendMessageA(m_tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

NodeHandle TreeViewBindingTree::InsertNode(NodeHandle parent, const std::string& label,
                                           std::unique_ptr<BindingItem> item) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent ? AsItem(parent) : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  std::string text = label + NoteSuffix(item.get());
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.lParam = reinterpret_cast<LPARAM>(item.get());
  HTREEITEM node = reinterpret_cast<HTREEITEM>(
      SendMessageA(m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  // From here on the control owns the item: FreeDeletedNodeItem frees it.
  if (node) item.release();
  return node;
}

void FreeDeletedNodeItem(const NMTREEVIEWA& deletion) {
  delete reinterpret_cast<BindingItem*>(deletion.itemOld.lParam);
}

void TreeViewBindingTree::SetCheckState(NodeHandle node, int mark) {
  TVITEMA tvItem = {};
  tvItem.mask = TVIF_STATE;
  tvItem.hItem = AsItem(node);
  tvItem.state = static_cast<UINT>(mark) << kCheckStateShift;
  tvItem.stateMask = kCheckStateMask;
  SendMessageA(m_tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tvItem));
}

int TreeViewBindingTree::GetCheckState(NodeHandle node) const {
  TVITEMA tvItem = {};
  tvItem.mask = TVIF_STATE;
  tvItem.hItem = AsItem(node);
  tvItem.stateMask = kCheckStateMask;
  SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvItem));
  return static_cast<int>((tvItem.state & kCheckStateMask) >> kCheckStateShift);
}

std::string TreeViewBindingTree::GetLabel(NodeHandle node) const {
  std::string text = GetText(node);
  // Every text this tree sets ends with the node's note.
  std::string note = NoteSuffix(GetItem(node));
  if (!note.empty() && text.size() >= note.size() &&
      text.compare(text.size() - note.size(), note.size(), note) == 0) {
    text.resize(text.size() - note.size());
  }
  return text;
}

void TreeViewBindingTree::SetLabel(NodeHandle node, const std::string& label) {
  SetText(node, label + NoteSuffix(GetItem(node)));
}

std::string TreeViewBindingTree::GetText(NodeHandle node) const {
  // The control copies at most the buffer's size less one, with no way to ask for the
  // length: a label that fills the buffer may have been cut, so read again with twice
  // the room until one does not.
  std::string buffer(256, '\0');
  for (;;) {
    TVITEMA tvItem = {};
    tvItem.mask = TVIF_TEXT;
    tvItem.hItem = AsItem(node);
    tvItem.pszText = &buffer[0];
    tvItem.cchTextMax = static_cast<int>(buffer.size());
    if (!SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvItem))) {
      return std::string();
    }
    size_t length = strnlen(buffer.c_str(), buffer.size());
    if (length + 1 < buffer.size()) return buffer.substr(0, length);
    buffer.assign(buffer.size() * 2, '\0');
  }
}

void TreeViewBindingTree::SetText(NodeHandle node, const std::string& text) {
  TVITEMA tvItem = {};
  tvItem.mask = TVIF_TEXT;
  tvItem.hItem = AsItem(node);
  tvItem.pszText = const_cast<char*>(text.c_str());
  SendMessageA(m_tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tvItem));
}

const BindingItem* TreeViewBindingTree::GetItem(NodeHandle node) const {
  TVITEMA tvItem = {};
  tvItem.mask = TVIF_PARAM;
  tvItem.hItem = AsItem(node);
  if (!SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvItem))) {
    return nullptr;
  }
  return reinterpret_cast<const BindingItem*>(tvItem.lParam);
}

NodeHandle TreeViewBindingTree::GetFirstRoot() const { return GetNext(nullptr, TVGN_ROOT); }

NodeHandle TreeViewBindingTree::GetFirstChild(NodeHandle node) const {
  return GetNext(node, TVGN_CHILD);
}

NodeHandle TreeViewBindingTree::GetNextSibling(NodeHandle node) const {
  return GetNext(node, TVGN_NEXT);
}

NodeHandle TreeViewBindingTree::GetNext(NodeHandle node, UINT relation) const {
  return reinterpret_cast<NodeHandle>(
      SendMessageA(m_tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

// The lock keeps the screen still; switching the control's own redrawing off as well
// spares it the scroll-bar and visible-row upkeep it otherwise does for every inserted
// item (under Wine that made a header of 8,000 classes take minutes to load).
void TreeViewBindingTree::SuspendDrawing() {
  LockWindowUpdate(m_tree);
  SendMessageA(m_tree, WM_SETREDRAW, FALSE, 0);
}

void TreeViewBindingTree::ResumeDrawing() {
  SendMessageA(m_tree, WM_SETREDRAW, TRUE, 0);
  LockWindowUpdate(nullptr);
}

void TreeViewBindingTree::BeginLabelEdit(NodeHandle node) {
  if (NoteSuffix(GetItem(node)).empty()) return;
  HWND edit = reinterpret_cast<HWND>(SendMessageA(m_tree, TVM_GETEDITCONTROL, 0, 0));
  if (!edit) return;
  SetWindowTextA(edit, GetLabel(node).c_str());
  // Selected whole, as the control leaves the text it put there itself.
  SendMessageA(edit, EM_SETSEL, 0, -1);
}

bool TreeViewBindingTree::EndLabelEdit(NodeHandle node, const char* text) {
  std::string note = NoteSuffix(GetItem(node));
  if (!text || note.empty()) return true;
  SetText(node, text + note);
  return false;
}

void PrepareCheckBoxes(HWND treeView) {
  // The control reacts only when the style bit changes; set anew it builds the boxes at
  // once, as it does for a style added after creation.
  LONG style = GetWindowLongA(treeView, GWL_STYLE);
  SetWindowLongA(treeView, GWL_STYLE, style & ~TVS_CHECKBOXES);
  SetWindowLongA(treeView, GWL_STYLE, style | TVS_CHECKBOXES);
}

}  // namespace tolvane
