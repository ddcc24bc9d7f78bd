#ifndef TOLVANE_BENCH_FIRST_LOAD_TABLE_H_
#define TOLVANE_BENCH_FIRST_LOAD_TABLE_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

// What the first-load benchmark measured on one header, each step in a process of its
// own: medians over the rounds of processor time in seconds, and of the share of each
// step's own work in the tag generator's time in the same run.
struct FirstLoadFigures {
  std::string shape;
  int size = 0;             // the header's size in classes
  size_t tagLines = 0;      // lines the tag generator wrote
  double tagGenerator = 0;  // the tag generator, in the load's run
  double floor = 0;         // reading its output from the pipe and counting the lines
  double load = 0;          // the header path to a filled tree, the tag generator aside
  double floorShare = 0;    // floor / tag generator
  double loadShare = 0;     // load / tag generator
  double generate = 0;      // generating from that tree, right after
};

// One table row per header.
std::string FormatFirstLoadTable(const std::vector<FirstLoadFigures>& rows);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_FIRST_LOAD_TABLE_H_
