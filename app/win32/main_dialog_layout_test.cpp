// The main window resized for real: where its controls go, the size grip, and the
// smallest size it can be given.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/win32_test_support.h"
#include "resources/resource.h"

// Beside RECT, where the comparisons of the standard library and GoogleTest look.
static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace tolvane {
namespace {

RECT Shifted(RECT r, int dLeft, int dTop, int dRight, int dBottom) {
  return {r.left + dLeft, r.top + dTop, r.right + dRight, r.bottom + dBottom};
}

const int kControls[] = {IDC_FILENAME, IDC_BROWSE, IDC_GENERATE,  IDC_CANCEL_BUTTON, IDC_ABOUT,
                         IDC_TREE,     IDC_OUTPUT, IDC_SIZE_GRIP, IDC_STATIC_TEXT};

class MainDialogLayoutTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    m_first = Places();
    GetWindowRect(window(), &m_firstWindow);
  }

  RECT Place(int id) const {
    RECT r = {};
    GetWindowRect(control(id), &r);
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  std::map<int, RECT> Places() const {
    std::map<int, RECT> places;
    for (int id : kControls) places[id] = Place(id);
    return places;
  }

  SIZE OuterSize() const {
    RECT r;
    GetWindowRect(window(), &r);
    return {r.right - r.left, r.bottom - r.top};
  }

  // Makes the window |dx| wider and |dy| taller than it first was.
  void ResizeBy(int dx, int dy) {
    SetWindowPos(window(), nullptr, 0, 0, m_firstWindow.right - m_firstWindow.left + dx,
                 m_firstWindow.bottom - m_firstWindow.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
  }

  std::map<int, RECT> m_first;
  RECT m_firstWindow = {};
};

TEST_F(MainDialogLayoutTest, HasASizeGripInTheBottomRightCorner) {
  HWND grip = control(IDC_SIZE_GRIP);
  ASSERT_NE(grip, nullptr);
  char className[16] = {};
  GetClassNameA(grip, className, sizeof className);
  EXPECT_STREQ(className, "ScrollBar");
  LONG style = GetWindowLongA(grip, GWL_STYLE);
  EXPECT_EQ(style & (SBS_SIZEBOX | SBS_SIZEGRIP), SBS_SIZEBOX | SBS_SIZEGRIP);
  EXPECT_TRUE(IsWindowVisible(grip));
  RECT client;
  GetClientRect(window(), &client);
  EXPECT_EQ(m_first[IDC_SIZE_GRIP].right, client.right);
  EXPECT_EQ(m_first[IDC_SIZE_GRIP].bottom, client.bottom);
}

TEST_F(MainDialogLayoutTest, KeepsClipChildrenAndGetsAModalFrame) {
  EXPECT_TRUE(GetWindowLongA(window(), GWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_TRUE(GetWindowLongA(window(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

// The layout's arithmetic has tests of its own; here, where it puts each control. A
// window made taller by the height of the tree-and-output group (tree's top to output
// area's bottom) doubles the distance of each of the group's edges from its top.
TEST_F(MainDialogLayoutTest, WiderAndTallerPutsEveryControlWhereTheLayoutSays) {
  const RECT tree = m_first[IDC_TREE];
  const RECT output = m_first[IDC_OUTPUT];
  const int top = tree.top;
  const int dx = 120;
  const int dy = output.bottom - top;
  ResizeBy(dx, dy);
  std::map<int, RECT> now = Places();

  EXPECT_EQ(now[IDC_FILENAME], Shifted(m_first[IDC_FILENAME], 0, 0, dx, 0));
  for (int id : {IDC_BROWSE, IDC_GENERATE, IDC_CANCEL_BUTTON}) {
    EXPECT_EQ(now[id], Shifted(m_first[id], dx, 0, dx, 0)) << id;
  }
  for (int id : {IDC_ABOUT, IDC_SIZE_GRIP}) {
    EXPECT_EQ(now[id], Shifted(m_first[id], dx, dy, dx, dy)) << id;
  }
  EXPECT_EQ(now[IDC_STATIC_TEXT], m_first[IDC_STATIC_TEXT]);

  EXPECT_EQ(now[IDC_TREE], (RECT{tree.left, top, tree.right + dx, top + 2 * (tree.bottom - top)}));
  EXPECT_EQ(now[IDC_OUTPUT], (RECT{output.left, top + 2 * (output.top - top), output.right + dx,
                                   top + 2 * (output.bottom - top)}));
}

TEST_F(MainDialogLayoutTest, BackToTheFirstSizePutsEveryControlBack) {
  ResizeBy(75, 33);
  ResizeBy(210, 4);
  ResizeBy(0, 0);
  EXPECT_EQ(Places(), m_first);
}

TEST_F(MainDialogLayoutTest, CannotBeMadeSmallerThanItsFirstSize) {
  MINMAXINFO info = {};
  SendMessageA(window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, m_firstWindow.right - m_firstWindow.left);
  EXPECT_EQ(info.ptMinTrackSize.y, m_firstWindow.bottom - m_firstWindow.top);

  ResizeBy(-100, -80);

  SIZE size = OuterSize();
  EXPECT_EQ(size.cx, m_firstWindow.right - m_firstWindow.left);
  EXPECT_EQ(size.cy, m_firstWindow.bottom - m_firstWindow.top);
  EXPECT_EQ(Places(), m_first);
}

TEST_F(MainDialogLayoutTest, MaximisingHidesTheGripAndRestoringBringsItBack) {
  ShowWindow(window(), SW_MAXIMIZE);
  PumpMessages();
  EXPECT_FALSE(IsWindowVisible(control(IDC_SIZE_GRIP)));

  ShowWindow(window(), SW_RESTORE);
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(control(IDC_SIZE_GRIP)));
  EXPECT_EQ(Places(), m_first);
}

TEST_F(MainDialogLayoutTest, MinimisingAndRestoringKeepThePlaces) {
  ResizeBy(40, 50);
  std::map<int, RECT> before = Places();

  ShowWindow(window(), SW_MINIMIZE);
  PumpMessages();
  ShowWindow(window(), SW_RESTORE);
  PumpMessages();

  EXPECT_EQ(Places(), before);
  EXPECT_TRUE(IsWindowVisible(control(IDC_SIZE_GRIP)));
}

}  // namespace
}  // namespace tolvane
