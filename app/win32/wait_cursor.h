#ifndef TOLVANE_APP_WIN32_WAIT_CURSOR_H_
#define TOLVANE_APP_WIN32_WAIT_CURSOR_H_

#include "app/win32/windows_api.h"

namespace tolvane {

// Shows the system's wait cursor while it lives and puts the cursor shown before back
// on every way out of its scope.
class WaitCursor {
 public:
  WaitCursor() : m_previous(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(m_previous); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR m_previous;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_WAIT_CURSOR_H_
