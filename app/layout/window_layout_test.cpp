#include "app/layout/window_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "resources/dialog_geometry.h"
#include "resources/resource.h"

namespace tolvane {

void PrintTo(const LayoutRect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

LayoutRect Box(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// Controls as plain rectangles.
class FakeHost : public LayoutHost {
 public:
  bool GetControlRect(int id, LayoutRect* rect) override {
    auto it = rects.find(id);
    if (it == rects.end()) return false;
    *rect = it->second;
    return true;
  }
  void MoveControl(int id, const LayoutRect& rect) override {
    rects[id] = rect;
    ++moves[id];
  }
  void InvalidateControl(int id) override { ++invalidations[id]; }

  std::map<int, LayoutRect> rects;
  std::map<int, int> moves;
  std::map<int, int> invalidations;
};

// The main window at one pixel per dialog unit.
FakeHost MainWindow() {
  FakeHost host;
  host.rects[IDC_FILENAME] = Box(FILENAME_X, FILENAME_Y, FILENAME_W, FILENAME_H);
  host.rects[IDC_BROWSE] = Box(BROWSE_X, BROWSE_Y, BROWSE_W, BROWSE_H);
  host.rects[IDC_GENERATE] = Box(GENERATE_X, GENERATE_Y, GENERATE_W, GENERATE_H);
  host.rects[IDC_CANCEL_BUTTON] = Box(CANCEL_X, CANCEL_Y, CANCEL_W, CANCEL_H);
  host.rects[IDC_ABOUT] = Box(ABOUT_X, ABOUT_Y, ABOUT_W, ABOUT_H);
  host.rects[IDC_TREE] = Box(TREE_X, TREE_Y, TREE_W, TREE_H);
  host.rects[IDC_OUTPUT] = Box(OUTPUT_X, OUTPUT_Y, OUTPUT_W, OUTPUT_H);
  host.rects[IDC_STATIC_TEXT] = Box(FILENAME_LABEL_X, FILENAME_LABEL_Y, 34, 12);
  host.rects[IDC_SIZE_GRIP] = Box(MAIN_W - 16, MAIN_H - 16, 16, 16);
  return host;
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  const Case cases[] = {
      {1, 1, 2, 1},         {-1, 1, 2, -1},
      {3, 1, 2, 2},         {5, 2, 4, 3},
      {108, 297, 287, 112}, {1, 1, 3, 0},
      {2, 1, 3, 1},         {-2, 1, 3, -1},
      {7, 3, -2, -11},      {2000000000, 3, 4, 1500000000},  // the product overflows 32 bits
      {1, 1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(WindowLayout, RecordsTheGripFirstAndMarksTheGroup) {
  FakeHost host = MainWindow();
  WindowLayout layout;
  LayoutRect grip = host.rects[IDC_SIZE_GRIP];
  layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap, &grip, IDC_SIZE_GRIP);
  const auto& e = layout.entries();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].id, IDC_SIZE_GRIP);
  EXPECT_EQ(e[0].flags, 0x401Cu);
  EXPECT_EQ(e[1].id, IDC_FILENAME);
  EXPECT_EQ(e[3].id, IDC_TREE);
  EXPECT_EQ(e[3].flags, 0x3u | 0x1000u | (2u << 16));
  EXPECT_EQ(e[4].id, IDC_OUTPUT);
  EXPECT_EQ(e[4].flags, 0xBu);
  EXPECT_EQ(e[7].id, IDC_ABOUT);
  EXPECT_EQ(e[7].initial, host.rects[IDC_ABOUT]);
}

TEST(WindowLayout, WideningAndHeighteningMovesEveryControlAsTheMapSays) {
  const int dxs[] = {0, 1, 37, 300};
  const int dys[] = {0, 1, 2, 41, 287, 500};
  for (int dx : dxs) {
    for (int dy : dys) {
      FakeHost host = MainWindow();
      const FakeHost first = host;
      WindowLayout layout;
      LayoutRect grip = host.rects[IDC_SIZE_GRIP];
      layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap, &grip, IDC_SIZE_GRIP);
      layout.Resize(host, MAIN_W + dx, MAIN_H + dy);
      auto at = [&](int id) { return first.rects.at(id); };
      auto shifted = [](LayoutRect r, int x, int y) {
        return LayoutRect{r.left + x, r.top + y, r.right + x, r.bottom + y};
      };
      SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
      LayoutRect field = at(IDC_FILENAME);
      field.right += dx;
      EXPECT_EQ(host.rects[IDC_FILENAME], field);
      EXPECT_EQ(host.rects[IDC_BROWSE], shifted(at(IDC_BROWSE), dx, 0));
      EXPECT_EQ(host.rects[IDC_GENERATE], shifted(at(IDC_GENERATE), dx, 0));
      EXPECT_EQ(host.rects[IDC_CANCEL_BUTTON], shifted(at(IDC_CANCEL_BUTTON), dx, 0));
      EXPECT_EQ(host.rects[IDC_ABOUT], shifted(at(IDC_ABOUT), dx, dy));
      EXPECT_EQ(host.rects[IDC_SIZE_GRIP], shifted(at(IDC_SIZE_GRIP), dx, dy));
      EXPECT_EQ(host.rects[IDC_STATIC_TEXT], at(IDC_STATIC_TEXT));

      // The group spans 24 to 311: 287 units, of which the tree holds 108 and the
      // output area starts 112 down. Both keep their relative places in it.
      const int groupHeight = OUTPUT_Y + OUTPUT_H - TREE_Y;
      ASSERT_EQ(groupHeight, 287);
      auto scaled = [&](int offset) {
        return TREE_Y + MulDiv(offset, groupHeight + dy, groupHeight);
      };
      EXPECT_EQ(host.rects[IDC_TREE],
                (LayoutRect{TREE_X, TREE_Y, TREE_X + TREE_W + dx, scaled(108)}));
      EXPECT_EQ(host.rects[IDC_OUTPUT], (LayoutRect{OUTPUT_X, scaled(112), OUTPUT_X + OUTPUT_W + dx,
                                                    OUTPUT_Y + OUTPUT_H + dy}));
    }
  }
}

TEST(WindowLayout, SharesAddedHeightInProportion) {
  FakeHost host = MainWindow();
  WindowLayout layout;
  layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap);
  layout.Resize(host, MAIN_W, MAIN_H + 287);
  // 287 more units: the tree gets 108 of them, the output area 175, the gap 4.
  EXPECT_EQ(host.rects[IDC_TREE].bottom - host.rects[IDC_TREE].top, TREE_H + 108);
  EXPECT_EQ(host.rects[IDC_OUTPUT].bottom - host.rects[IDC_OUTPUT].top, OUTPUT_H + 175);
  EXPECT_EQ(host.rects[IDC_OUTPUT].top - host.rects[IDC_TREE].bottom, 4 + 4);
}

TEST(WindowLayout, TheFirstSizeGivesBackTheFirstPlaces) {
  FakeHost host = MainWindow();
  const FakeHost first = host;
  WindowLayout layout;
  layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap);
  layout.Resize(host, MAIN_W + 123, MAIN_H + 77);
  layout.Resize(host, MAIN_W + 5, MAIN_H + 301);
  layout.Resize(host, MAIN_W, MAIN_H);
  for (const auto& [id, rect] : first.rects) EXPECT_EQ(host.rects[id], rect) << "control " << id;
}

TEST(WindowLayout, MissingControlsAreSkipped) {
  FakeHost host = MainWindow();
  host.rects.erase(IDC_BROWSE);
  WindowLayout layout;
  layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap);
  layout.Resize(host, MAIN_W + 10, MAIN_H);
  EXPECT_EQ(host.rects.count(IDC_BROWSE), 0u);
  EXPECT_EQ(host.rects[IDC_GENERATE].left, GENERATE_X + 10);
}

TEST(WindowLayout, OnlyTheGripIsRepaintedOnItsOwn) {
  FakeHost host = MainWindow();
  WindowLayout layout;
  LayoutRect grip = host.rects[IDC_SIZE_GRIP];
  layout.Init(host, MAIN_W, MAIN_H, kMainResizeMap, &grip, IDC_SIZE_GRIP);
  layout.Resize(host, MAIN_W + 3, MAIN_H + 3);
  EXPECT_EQ(host.invalidations.size(), 1u);
  EXPECT_EQ(host.invalidations[IDC_SIZE_GRIP], 1);
  EXPECT_EQ(host.moves[IDC_TREE], 1);
}

TEST(WindowLayout, AMemberFollowedByASideBySideMemberKeepsItsDistanceToIt) {
  // Two panes side by side in a group: the left one's right edge keeps its distance
  // to where the right one starts.
  const ResizeMapRow map[] = {
      {-1, kGroupFirst}, {1, kSizeX}, {2, kSizeX | kMoveX}, {-1, kGroupEnd}, {-1, 0}};
  FakeHost host;
  host.rects[1] = Box(0, 0, 100, 10);
  host.rects[2] = Box(110, 0, 90, 10);
  WindowLayout layout;
  layout.Init(host, 200, 10, map);
  layout.Resize(host, 400, 10);
  // Group 0..200 doubles: the second starts at 220, the first ends 10 before it.
  EXPECT_EQ(host.rects[1], (LayoutRect{0, 0, 210, 10}));
  EXPECT_EQ(host.rects[2], (LayoutRect{220, 0, 400, 10}));
}

}  // namespace
}  // namespace tolvane
