#include "app/win32/about_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/win32_test_support.h"
#include "resources/dialog_geometry.h"

namespace tolvane {
namespace {

class AboutDialogTest : public MainDialogFixture {
 protected:
  // Runs the About box owned by the main window; |inBox| sees it once it is up.
  INT_PTR Run(const std::function<void(HWND)>& inBox) {
    CAboutDialog about;
    RepeatingTimer timer(50, [&] {
      if (!about.window() || !IsWindowVisible(about.window())) return false;
      inBox(about.window());
      return true;
    });
    return about.DoModal(GetModuleHandleA(nullptr), window());
  }
};

TEST_F(AboutDialogTest, EndsWithTheCommandOfTheKey) {
  struct Case {
    WPARAM key;
    INT_PTR result;
  };
  for (Case c : {Case{VK_ESCAPE, IDCANCEL}, Case{VK_RETURN, IDOK}}) {
    EXPECT_EQ(Run([&](HWND box) { PostMessageA(box, WM_KEYDOWN, c.key, 0); }), c.result) << c.key;
  }
}

TEST_F(AboutDialogTest, EndsWithTheCloseBox) {
  EXPECT_EQ(Run([](HWND box) { PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); }), IDCANCEL);
}

TEST_F(AboutDialogTest, OpensAtTheOwnersClientOriginWithItsTextAndIcon) {
  POINT origin = {0, 0};
  ClientToScreen(window(), &origin);
  POINT place = {0, 0};
  std::string caption;
  std::vector<std::string> texts;
  bool hasIcon = false;

  Run([&](HWND box) {
    ClientToScreen(box, &place);
    caption = WindowText(box);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      texts.push_back(WindowText(child));
      if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        hasIcon = SendMessageA(child, STM_GETICON, 0, 0) != 0;
      }
    }
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });

  EXPECT_EQ(place.x, origin.x);
  EXPECT_EQ(place.y, origin.y);
  EXPECT_EQ(caption, ABOUT_CAPTION);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Tolvane v1.0\n\nRegistration code for AngelScript engines");
  EXPECT_TRUE(hasIcon);
}

}  // namespace
}  // namespace tolvane
