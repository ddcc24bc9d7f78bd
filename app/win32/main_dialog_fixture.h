// A test fixture holding a real main window made from template 129, without a modal run
// of its own: the test sends it messages and pumps what they post.
#ifndef TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_
#define TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_

#include <gtest/gtest.h>

#include "app/win32/main_dialog.h"
#include "app/win32/win32_test_support.h"
#include "resources/resource.h"

namespace tolvane {

class MainDialogFixture : public testing::Test {
 protected:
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

  CMainDialog m_dialog;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_MAIN_DIALOG_FIXTURE_H_
