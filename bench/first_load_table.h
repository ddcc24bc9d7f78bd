#ifndef TOLVANE_BENCH_FIRST_LOAD_TABLE_H_
#define TOLVANE_BENCH_FIRST_LOAD_TABLE_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

// What the first-load benchmark measured on one header: medians of processor time in
// seconds, each step in a process of its own.
struct FirstLoadFigures {
  std::string shape;
  int size = 0;             // the header's size in classes
  size_t tagLines = 0;      // lines the tag generator wrote
  double tagGenerator = 0;  // the tag generator alone
  double floor = 0;         // its output read from the pipe and its lines counted
  double load = 0;          // the header path to a filled tree
  double generate = 0;      // generating from that tree, right after
};

// One table row per header, with the floor's and the load's own work (what they add to
// the tag generator) as shares of the tag generator's time.
std::string FormatFirstLoadTable(const std::vector<FirstLoadFigures>& rows);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_FIRST_LOAD_TABLE_H_
