#include "bench/first_load_table.h"

#include <cstdio>

namespace tolvane {

namespace {

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds * 1e3);
  return text;
}

// What |total| adds to |base|, as a share of it; "-" when |base| was not measured.
std::string AddedShare(double total, double base) {
  if (base <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", 100 * (total - base) / base);
  return text;
}

}  // namespace

std::string FormatFirstLoadTable(const std::vector<FirstLoadFigures>& rows) {
  std::string text =
      "| shape | classes | tag lines | tag generator ms | floor ms | whole load ms | "
      "floor's own work | load's own work | generation ms |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const FirstLoadFigures& row : rows) {
    text += "| " + row.shape + " | " + std::to_string(row.size) + " | " +
            std::to_string(row.tagLines) + " | " + Milliseconds(row.tagGenerator) + " | " +
            Milliseconds(row.floor) + " | " + Milliseconds(row.load) + " | " +
            AddedShare(row.floor, row.tagGenerator) + " | " +
            AddedShare(row.load, row.tagGenerator) + " | " + Milliseconds(row.generate) + " |\n";
  }
  return text;
}

}  // namespace tolvane
