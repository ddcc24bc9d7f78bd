#ifndef TOLVANE_APP_WIN32_DIALOG_LAYOUT_H_
#define TOLVANE_APP_WIN32_DIALOG_LAYOUT_H_

#include "app/layout/window_layout.h"
#include "app/win32/windows_api.h"

namespace tolvane {

// The Win32 side of a dialog's window layout: reads and moves the dialog's controls for
// the platform-free arithmetic of WindowLayout, owns the size grip and the smallest
// size the user may drag the window to.
class DialogLayout {
 public:
  // Records |dialog|'s controls named by |map| where they are now. Gives the window the
  // style bits |forcedStyle| it lacks (and, not being a child, WS_EX_DLGMODALFRAME);
  // creates a size grip in the bottom-right corner when |withGrip|; takes the window's
  // outer size now as its minimum track size when |withMinTrackSize|.
  void Init(HWND dialog, HINSTANCE instance, const ResizeMapRow* map, bool withGrip,
            bool withMinTrackSize, DWORD forcedStyle);

  // WM_SIZE: |kind| is its wParam, |width| and |height| the new client size.
  void OnSize(HWND dialog, WPARAM kind, int width, int height);

  // WM_GETMINMAXINFO: sets the minimum track size once one is known.
  void OnGetMinMaxInfo(MINMAXINFO* info) const;

 private:
  WindowLayout m_layout;
  SIZE m_minTrackSize = {-1, -1};
  bool m_hasGrip = false;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_DIALOG_LAYOUT_H_
