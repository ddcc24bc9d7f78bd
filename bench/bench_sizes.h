#ifndef TOLVANE_BENCH_BENCH_SIZES_H_
#define TOLVANE_BENCH_BENCH_SIZES_H_

namespace tolvane {

// Top-level classes of the synthetic headers measured, smallest first, each ten
// times the one before; the largest gives more than 100,000 tag lines.
constexpr int kBenchClassCounts[] = {60, 600, 6000};

}  // namespace tolvane

#endif  // TOLVANE_BENCH_BENCH_SIZES_H_
