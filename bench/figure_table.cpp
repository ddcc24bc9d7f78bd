#include "bench/figure_table.h"

#include <cstdarg>
#include <cstdio>

namespace tolvane {

namespace {

std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Milliseconds(double seconds) { return Format("%.2f", seconds * 1e3); }

// |part| / |whole| in |format|, or "-" when the whole was not measured.
std::string Ratio(const char* format, double part, double whole) {
  return whole > 0 ? Format(format, part / whole) : "-";
}

std::string MiB(long kib) { return kib < 0 ? "-" : Format("%.1f", kib / 1024.0); }

// How a figure grew from one size to the next, and that growth per tag line.
std::string Growth(double before, double after, double lineGrowth) {
  if (before <= 0) return "-";
  double growth = after / before;
  return Format("x%.2f (%.2f)", growth, growth / lineGrowth);
}

}  // namespace

std::string FormatFigureTable(const std::vector<SizeFigures>& sizes) {
  std::string text =
      "| classes | tag lines | tag generator ms | own load ms | own load / tag generator | "
      "generation ms | snprintf floor ms | generation / floor | whole load peak MiB | "
      "tag generator peak MiB |\n"
      "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const SizeFigures& s : sizes) {
    text += Format("| %d | %zu | ", s.classes, s.tagLines) + Milliseconds(s.tagGenerator) + " | " +
            Milliseconds(s.ownLoad) + " | " + Ratio("%.1f%%", 100 * s.ownLoad, s.tagGenerator) +
            " | " + Milliseconds(s.generate) + " | " + Milliseconds(s.floor) + " | " +
            Ratio("%.2f", s.generate, s.floor) + " | " + MiB(s.loadPeakKiB) + " | " +
            MiB(s.tagGeneratorPeakKiB) + " |\n";
  }
  if (sizes.size() < 2) return text;

  text +=
      "\nGrowth from one size to the next: the factor, then in brackets the factor per tag "
      "line (1.00 is linear).\n\n"
      "| classes | tag lines | tag generator | own load | generation | snprintf floor |\n"
      "|---|---:|---:|---:|---:|---:|\n";
  for (size_t i = 1; i < sizes.size(); ++i) {
    const SizeFigures& a = sizes[i - 1];
    const SizeFigures& b = sizes[i];
    double lines = static_cast<double>(b.tagLines) / static_cast<double>(a.tagLines);
    text += Format("| %d -> %d | x%.2f | ", a.classes, b.classes, lines) +
            Growth(a.tagGenerator, b.tagGenerator, lines) + " | " +
            Growth(a.ownLoad, b.ownLoad, lines) + " | " + Growth(a.generate, b.generate, lines) +
            " | " + Growth(a.floor, b.floor, lines) + " |\n";
  }
  return text;
}

}  // namespace tolvane
