#include "bench/first_load_table.h"

#include <cstdio>

namespace tolvane {

namespace {

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Milliseconds(double seconds) { return Format("%.1f", seconds * 1e3); }
std::string Percent(double share) { return Format("%.1f%%", share * 100); }

}  // namespace

std::string FormatFirstLoadTable(const std::vector<FirstLoadFigures>& rows) {
  std::string text =
      "| shape | classes | tag lines | tag generator ms | floor ms | own load ms | "
      "floor / tag generator | own load / tag generator | generation ms |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const FirstLoadFigures& row : rows) {
    text += "| " + row.shape + " | " + std::to_string(row.size) + " | " +
            std::to_string(row.tagLines) + " | " + Milliseconds(row.tagGenerator) + " | " +
            Milliseconds(row.floor) + " | " + Milliseconds(row.load) + " | " +
            Percent(row.floorShare) + " | " + Percent(row.loadShare) + " | " +
            Milliseconds(row.generate) + " |\n";
  }
  return text;
}

}  // namespace tolvane
