#include "app/win32/about_dialog.h"

#include "resources/resource.h"

namespace tolvane {

const MessageMapEntry<CAboutDialog> CAboutDialog::kMessageMap[] = {
    {WM_INITDIALOG, 0, 0, 0, &CAboutDialog::OnInitDialog},
    {WM_COMMAND, IDOK, IDNO, 0, &CAboutDialog::OnCloseCommand},
};

INT_PTR CAboutDialog::DoModal(HINSTANCE instance, HWND owner) {
  return CDialogBase::DoModal(instance, IDD_ABOUTBOX, owner);
}

bool CAboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchToMap(*this, kMessageMap, message, wParam, lParam, result);
}

LRESULT CAboutDialog::OnInitDialog(WPARAM, LPARAM) { return TRUE; }

LRESULT CAboutDialog::OnCloseCommand(WPARAM wParam, LPARAM) {
  EndDialog(window(), LOWORD(wParam));
  return 0;
}

}  // namespace tolvane
