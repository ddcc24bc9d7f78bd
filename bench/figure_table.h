#ifndef TOLVANE_BENCH_FIGURE_TABLE_H_
#define TOLVANE_BENCH_FIGURE_TABLE_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

// What was measured on one synthetic header. Times are seconds per run, memory is the
// peak resident size in KiB (-1 when not measured).
struct SizeFigures {
  int classes = 0;
  size_t tagLines = 0;
  double tagGenerator = 0;  // the tag generator run on the header, output captured
  double ownLoad = 0;       // ReadTags on the captured output into a MemoryTree
  double generate = 0;      // GenerateRegistration into a StringOutputArea
  double floor = 0;         // the same text made with snprintf
  long loadPeakKiB = -1;    // a whole Load in a fresh process
  long tagGeneratorPeakKiB = -1;
};

// The table of figures with the ratios own load / tag generator and generation / floor,
// then for each size after the first how every figure grew against the tag lines (per
// line 1.00 is linear). Sizes are in the order measured.
std::string FormatFigureTable(const std::vector<SizeFigures>& sizes);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_FIGURE_TABLE_H_
