#include "app/win32/window_placement.h"

#include <gtest/gtest.h>

#include "app/win32/main_dialog_fixture.h"

namespace tolvane {
namespace {

struct CenterCase {
  int referenceStart, referenceEnd, size, areaStart, areaEnd;
  int start;
};

TEST(CenteredStart, CentresAndKeepsInsideTheArea) {
  const CenterCase cases[] = {
      {0, 1000, 200, 0, 1000, 400},    // centred
      {0, 1001, 201, 0, 1001, 400},    // both halves truncated
      {-300, 100, 300, 0, 1000, 0},    // would start left of the area
      {800, 1200, 300, 0, 1000, 700},  // would end past the area
      {0, 100, 300, 0, 200, 0},        // longer than the area: its start wins
      {300, 400, 300, 0, 200, 0},      // the same from the other side
      {-101, 0, 50, -500, 500, -75},   // negative halves truncate toward zero
  };
  for (const CenterCase& c : cases) {
    EXPECT_EQ(CenteredStart(c.referenceStart, c.referenceEnd, c.size, c.areaStart, c.areaEnd),
              c.start)
        << c.referenceStart << ".." << c.referenceEnd << " size " << c.size;
  }
}

using MainWindowPlacementTest = MainDialogFixture;

TEST_F(MainWindowPlacementTest, AWindowWithoutOwnerIsCentredOnTheWorkArea) {
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT rect;
  GetWindowRect(window(), &rect);
  EXPECT_EQ(rect.left,
            CenteredStart(area.left, area.right, rect.right - rect.left, area.left, area.right));
  EXPECT_EQ(rect.top,
            CenteredStart(area.top, area.bottom, rect.bottom - rect.top, area.top, area.bottom));
}

}  // namespace
}  // namespace tolvane
