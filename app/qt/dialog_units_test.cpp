#include "app/qt/dialog_units.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(AverageCharWidth, RoundsTheWidthOverFiftyTwoToNearest) {
  struct Case {
    int alphabetWidth;
    int expected;
  };
  const Case cases[] = {
      {0, 0}, {259, 5}, {285, 5}, {286, 6}, {311, 6}, {337, 6}, {338, 7}, {364, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AverageCharWidth(c.alphabetWidth), c.expected) << c.alphabetWidth;
  }
}

TEST(DialogRectToPixels, ScalesByAQuarterAndAnEighthOfTheBaseUnits) {
  struct Case {
    DialogBaseUnits base;
    int x, y, width, height;
    LayoutRect expected;
  };
  const Case cases[] = {
      // The base units of MS Sans Serif 8 on Windows: the main window and two controls.
      {{6, 13}, 0, 0, 322, 318, {0, 0, 483, 517}},
      {{6, 13}, 50, 7, 192, 12, {75, 11, 363, 31}},
      {{6, 13}, 7, 136, 250, 175, {11, 221, 386, 505}},
      // Position and size round each on its own: 10.5 + 10.5 gives 22, not 21.
      {{6, 13}, 7, 0, 7, 0, {11, 0, 22, 0}},
      {{7, 16}, 322, 318, 1, 3, {564, 636, 566, 642}},
  };
  for (const Case& c : cases) {
    LayoutRect rect = DialogRectToPixels(c.base, c.x, c.y, c.width, c.height);
    EXPECT_EQ(rect.left, c.expected.left) << c.x;
    EXPECT_EQ(rect.top, c.expected.top) << c.y;
    EXPECT_EQ(rect.right, c.expected.right) << c.x << "+" << c.width;
    EXPECT_EQ(rect.bottom, c.expected.bottom) << c.y << "+" << c.height;
  }
}

}  // namespace
}  // namespace tolvane
