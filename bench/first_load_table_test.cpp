#include "bench/first_load_table.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(FormatFirstLoadTable, GivesWhatTheFloorAndTheLoadAddToTheTagGenerator) {
  FirstLoadFigures small{"small classes", 60, 240, 0.0250, 0.0260, 0.0275, 0.0004};
  FirstLoadFigures large{"overloads", 8000, 1928000, 1.2000, 1.2120, 1.2600, 0.3000};
  EXPECT_EQ(FormatFirstLoadTable({small, large}),
            "| shape | classes | tag lines | tag generator ms | floor ms | whole load ms | "
            "floor's own work | load's own work | generation ms |\n"
            "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n"
            "| small classes | 60 | 240 | 25.0 | 26.0 | 27.5 | 4.0% | 10.0% | 0.4 |\n"
            "| overloads | 8000 | 1928000 | 1200.0 | 1212.0 | 1260.0 | 1.0% | 5.0% | 300.0 |\n");
}

TEST(FormatFirstLoadTable, AnUnmeasuredTagGeneratorGivesNoShare) {
  FirstLoadFigures row{"mixed", 60, 0, 0, 0.001, 0.002, 0};
  EXPECT_EQ(FormatFirstLoadTable({row}).substr(FormatFirstLoadTable({}).size()),
            "| mixed | 60 | 0 | 0.0 | 1.0 | 2.0 | - | - | 0.0 |\n");
}

}  // namespace
}  // namespace tolvane
