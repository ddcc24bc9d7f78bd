#ifndef TOLVANE_BENCH_BENCH_SIZES_H_
#define TOLVANE_BENCH_BENCH_SIZES_H_

namespace tolvane {

// Top-level classes of the synthetic headers measured, smallest first, each ten
// times the one before; the largest gives more than 100,000 tag lines.
constexpr int kBenchClassCounts[] = {60, 600, 6000};

// Top-level classes of the headers the first-load benchmark reads, for every shape: the
// sizes above and the largest a user was seen to load.
constexpr int kFirstLoadClassCounts[] = {60, 600, 6000, 8000};

}  // namespace tolvane

#endif  // TOLVANE_BENCH_BENCH_SIZES_H_
