#include "app/win32/dialog_layout.h"

#include "resources/resource.h"

namespace tolvane {

namespace {

// The dialog's controls as WindowLayout sees them, in client coordinates.
class DialogLayoutHost : public LayoutHost {
 public:
  explicit DialogLayoutHost(HWND dialog) : m_dialog(dialog) {}

  bool GetControlRect(int id, LayoutRect* rect) override {
    HWND control = GetDlgItem(m_dialog, id);
    RECT r;
    if (!control || !GetWindowRect(control, &r)) return false;
    MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&r), 2);
    *rect = {r.left, r.top, r.right, r.bottom};
    return true;
  }

  void MoveControl(int id, const LayoutRect& rect) override {
    SetWindowPos(GetDlgItem(m_dialog, id), nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void InvalidateControl(int id) override {
    InvalidateRect(GetDlgItem(m_dialog, id), nullptr, TRUE);
  }

 private:
  HWND m_dialog;
};

}  // namespace

void DialogLayout::Init(HWND dialog, HINSTANCE instance, const ResizeMapRow* map, bool withGrip,
                        bool withMinTrackSize, DWORD forcedStyle) {
  LONG style = GetWindowLongA(dialog, GWL_STYLE);
  if ((style & forcedStyle) != forcedStyle) {
    SetWindowLongA(dialog, GWL_STYLE, style | static_cast<LONG>(forcedStyle));
  }
  if (!(style & WS_CHILD)) {
    LONG exStyle = GetWindowLongA(dialog, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_DLGMODALFRAME)) {
      SetWindowLongA(dialog, GWL_EXSTYLE, exStyle | WS_EX_DLGMODALFRAME);
    }
  }

  // A grip left from an earlier initialisation goes; a new one replaces it.
  HWND oldGrip = GetDlgItem(dialog, IDC_SIZE_GRIP);
  if (oldGrip && m_hasGrip) DestroyWindow(oldGrip);
  m_minTrackSize = {-1, -1};
  m_hasGrip = false;

  RECT client;
  GetClientRect(dialog, &client);
  DialogLayoutHost host(dialog);
  LayoutRect gripRect;
  if (withGrip && !GetDlgItem(dialog, IDC_SIZE_GRIP)) {
    // SBS_SIZEBOXBOTTOMRIGHTALIGN puts a box of the system's size in the corner of the
    // rectangle given, the whole client area.
    HWND grip = CreateWindowExA(
        0, "SCROLLBAR", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEBOX | SBS_SIZEGRIP |
            SBS_SIZEBOXBOTTOMRIGHTALIGN,
        client.left, client.top, client.right - client.left, client.bottom - client.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_SIZE_GRIP)), instance, nullptr);
    m_hasGrip = grip && host.GetControlRect(IDC_SIZE_GRIP, &gripRect);
  }

  if (withMinTrackSize) {
    RECT outer;
    GetWindowRect(dialog, &outer);
    m_minTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
  }

  m_layout.Init(host, client.right - client.left, client.bottom - client.top, map,
                m_hasGrip ? &gripRect : nullptr, IDC_SIZE_GRIP);
}

void DialogLayout::OnSize(HWND dialog, WPARAM kind, int width, int height) {
  if (m_hasGrip) {
    HWND grip = GetDlgItem(dialog, IDC_SIZE_GRIP);
    if (kind == SIZE_MAXIMIZED) {
      ShowWindow(grip, SW_HIDE);
    } else if (kind == SIZE_RESTORED) {
      ShowWindow(grip, SW_SHOW);
    }
  }
  if (kind == SIZE_MINIMIZED) return;

  // Move everything unseen, then draw the window and its children once.
  bool visible = IsWindowVisible(dialog) != FALSE;
  if (visible) SendMessageA(dialog, WM_SETREDRAW, FALSE, 0);
  DialogLayoutHost host(dialog);
  m_layout.Resize(host, width, height);
  if (visible) SendMessageA(dialog, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(dialog, nullptr, nullptr,
               RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void DialogLayout::OnGetMinMaxInfo(MINMAXINFO* info) const {
  if (m_minTrackSize.cx != -1 && m_minTrackSize.cy != -1) {
    info->ptMinTrackSize.x = m_minTrackSize.cx;
    info->ptMinTrackSize.y = m_minTrackSize.cy;
  }
}

}  // namespace tolvane
