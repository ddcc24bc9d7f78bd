#include "bench/first_load_table.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(FormatFirstLoadTable, GivesTimesInMillisecondsAndSharesInPercent) {
  FirstLoadFigures small{"small classes", 60, 240, 0.0250, 0.0010, 0.0025, 0.04, 0.1, 0.0004};
  FirstLoadFigures large{"overloads", 8000, 1928000, 1.2000, 0.0120, 0.0600, 0.01, 0.05, 0.3};
  EXPECT_EQ(FormatFirstLoadTable({small, large}),
            "| shape | classes | tag lines | tag generator ms | floor ms | own load ms | "
            "floor / tag generator | own load / tag generator | generation ms |\n"
            "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n"
            "| small classes | 60 | 240 | 25.0 | 1.0 | 2.5 | 4.0% | 10.0% | 0.4 |\n"
            "| overloads | 8000 | 1928000 | 1200.0 | 12.0 | 60.0 | 1.0% | 5.0% | 300.0 |\n");
}

}  // namespace
}  // namespace tolvane
