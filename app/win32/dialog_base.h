#ifndef TOLVANE_APP_WIN32_DIALOG_BASE_H_
#define TOLVANE_APP_WIN32_DIALOG_BASE_H_

#include "app/win32/windows_api.h"

namespace tolvane {

// A dialog built from a template whose messages go to the object that created it. The
// object attaches to its window at WM_INITDIALOG; earlier messages (the font, the
// first size queries) get the platform's default processing.
class CDialogBase {
 public:
  CDialogBase() = default;
  virtual ~CDialogBase() = default;
  CDialogBase(const CDialogBase&) = delete;
  CDialogBase& operator=(const CDialogBase&) = delete;

  // Runs the dialog of template |templateId| from |instance| modally, owned by |owner|.
  // Returns the code given to EndDialog, or -1 when the window could not be created.
  INT_PTR DoModal(HINSTANCE instance, int templateId, HWND owner);

  // Creates the same dialog without a modal run of its own; the caller pumps its
  // messages and destroys it. Returns the window, or null.
  HWND Create(HINSTANCE instance, int templateId, HWND owner);

  HWND window() const { return m_hWnd; }
  HINSTANCE instance() const { return m_instance; }

 protected:
  // Handles one message of the window. Returns false to leave it to the platform; when
  // it returns true, |result| is the answer (for WM_INITDIALOG: whether the platform
  // should set the focus).
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

  HWND m_hWnd = nullptr;
  HINSTANCE m_instance = nullptr;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_DIALOG_BASE_H_
