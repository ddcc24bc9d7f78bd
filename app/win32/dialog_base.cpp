#include "app/win32/dialog_base.h"

namespace tolvane {

INT_PTR CDialogBase::DoModal(HINSTANCE instance, int templateId, HWND owner) {
  m_instance = instance;
  return DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId), owner, &DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

HWND CDialogBase::Create(HINSTANCE instance, int templateId, HWND owner) {
  m_instance = instance;
  return CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), owner, &DialogProc,
                            reinterpret_cast<LPARAM>(this));
}

// noexcept: an exception must not unwind through the system's frames that called us;
// reaching here it ends the program, as an exception nobody catches would.
INT_PTR CALLBACK CDialogBase::DialogProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
  CDialogBase* dialog;
  if (message == WM_INITDIALOG) {
    dialog = reinterpret_cast<CDialogBase*>(lParam);
    dialog->m_hWnd = window;
    SetWindowLongPtrA(window, DWLP_USER, lParam);
  } else {
    dialog = reinterpret_cast<CDialogBase*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog) return FALSE;
  }

  LRESULT result = 0;
  bool handled = dialog->OnMessage(message, wParam, lParam, &result);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, DWLP_USER, 0);
    dialog->m_hWnd = nullptr;
  }
  if (!handled) return FALSE;
  if (message == WM_INITDIALOG) return static_cast<INT_PTR>(result);
  SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace tolvane
