#ifndef TOLVANE_APP_WIN32_MESSAGE_MAP_H_
#define TOLVANE_APP_WIN32_MESSAGE_MAP_H_

#include "app/win32/windows_api.h"

namespace tolvane {

// One row of a window's message map. A WM_COMMAND row matches the commands of the
// controls firstId to lastId whatever their notification code; a WM_SYSCOMMAND row the
// window-menu commands firstId to lastId; a WM_NOTIFY row matches the notifications
// |code| from the controls firstId to lastId; any other row matches its message.
template <class Window>
struct MessageMapEntry {
  UINT message;
  int firstId;
  int lastId;
  UINT code;
  LRESULT (Window::*handler)(WPARAM wParam, LPARAM lParam);
};

// Calls the handler of the first row of |map| that matches the message and stores its
// answer in |result|. Returns false when no row matches.
template <class Window, size_t N>
bool DispatchToMap(Window& window, const MessageMapEntry<Window> (&map)[N], UINT message,
                   WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const MessageMapEntry<Window>& entry : map) {
    if (entry.message != message) continue;
    if (message == WM_COMMAND) {
      int id = LOWORD(wParam);
      if (id < entry.firstId || id > entry.lastId) continue;
    } else if (message == WM_SYSCOMMAND) {
      // The system keeps the low four bits of the command for itself.
      int id = static_cast<int>(wParam & 0xFFF0);
      if (id < entry.firstId || id > entry.lastId) continue;
    } else if (message == WM_NOTIFY) {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      int id = static_cast<int>(header->idFrom);
      if (id < entry.firstId || id > entry.lastId || header->code != entry.code) {
        continue;
      }
    }
    *result = (window.*entry.handler)(wParam, lParam);
    return true;
  }
  return false;
}

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_MESSAGE_MAP_H_
