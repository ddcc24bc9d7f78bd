#include "bench/figure_table.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(FormatFigureTable, GivesRatiosAndGrowthPerTagLine) {
  SizeFigures small;
  small.classes = 10;
  small.tagLines = 200;
  small.tagGenerator = 0.010;
  small.ownLoad = 0.0005;
  small.generate = 0.0003;
  small.floor = 0.0002;
  small.loadPeakKiB = 2048;
  SizeFigures large = small;
  large.classes = 100;
  large.tagLines = 2000;
  large.tagGenerator = 0.100;
  large.ownLoad = 0.010;  // grew twice as fast as the lines
  large.generate = 0.0024;
  large.floor = 0.0020;
  large.loadPeakKiB = 3072;
  large.tagGeneratorPeakKiB = 1536;

  EXPECT_EQ(FormatFigureTable({small, large}),
            "| classes | tag lines | tag generator ms | own load ms | own load / tag generator | "
            "generation ms | snprintf floor ms | generation / floor | whole load peak MiB | "
            "tag generator peak MiB |\n"
            "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"
            "| 10 | 200 | 10.00 | 0.50 | 5.0% | 0.30 | 0.20 | 1.50 | 2.0 | - |\n"
            "| 100 | 2000 | 100.00 | 10.00 | 10.0% | 2.40 | 2.00 | 1.20 | 3.0 | 1.5 |\n"
            "\nGrowth from one size to the next: the factor, then in brackets the factor per "
            "tag line (1.00 is linear).\n\n"
            "| classes | tag lines | tag generator | own load | generation | snprintf floor |\n"
            "|---|---:|---:|---:|---:|---:|\n"
            "| 10 -> 100 | x10.00 | x10.00 (1.00) | x20.00 (2.00) | x8.00 (0.80) | "
            "x10.00 (1.00) |\n");
}

// A benchmark filter leaves stages out; their ratios show as "-".
TEST(FormatFigureTable, OneSizeHasNoGrowthAndStagesLeftOutHaveNoRatio) {
  SizeFigures only;
  only.classes = 1;
  only.tagLines = 20;
  only.generate = 0.0001;
  EXPECT_EQ(FormatFigureTable({only}),
            "| classes | tag lines | tag generator ms | own load ms | own load / tag generator | "
            "generation ms | snprintf floor ms | generation / floor | whole load peak MiB | "
            "tag generator peak MiB |\n"
            "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"
            "| 1 | 20 | 0.00 | 0.00 | - | 0.10 | 0.00 | - | - | - |\n");
}

}  // namespace
}  // namespace tolvane
