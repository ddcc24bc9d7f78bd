// What a user waits for: a header path to a filled tree, as a first load in a fresh
// process, beside the tag generator's own time in the same run and the floor of reading
// its output from the pipe; for every header shape and size, for both targets. Each
// step runs in a process of its own (first_load_probe) and is timed in processor time;
// the rounds take turns, and the table gives their medians.
//   tolvane_first_load_bench [--rounds=N] [--sizes=60,600,...] [--targets=classic,as2]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_sizes.h"
#include "bench/first_load_table.h"
#include "bench/header_shapes.h"
#include "bench/tag_capture.h"
#include "process/tool_output.h"
#include "process/tool_path.h"
#include "session/target.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

struct Options {
  int rounds = 3;
  std::vector<int> sizes{std::begin(kFirstLoadClassCounts), std::end(kFirstLoadClassCounts)};
  std::vector<Target> targets{Target::kClassic, Target::kAs2};
};

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream stream(list);
  for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
  return items;
}

bool ReadOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    std::string value = argument.substr(argument.find('=') + 1);
    if (argument.rfind("--rounds=", 0) == 0) {
      options->rounds = std::max(1, std::atoi(value.c_str()));
    } else if (argument.rfind("--sizes=", 0) == 0) {
      options->sizes.clear();
      for (const std::string& size : Split(value))
        options->sizes.push_back(std::atoi(size.c_str()));
    } else if (argument.rfind("--targets=", 0) == 0) {
      options->targets.clear();
      for (const std::string& name : Split(value)) {
        std::optional<Target> target = FindTarget(name);
        if (!target) return false;
        options->targets.push_back(*target);
      }
    } else {
      return false;
    }
  }
  return true;
}

// The "key value" lines one run of the probe printed; empty when it failed.
std::map<std::string, double> RunProbe(const char* step, Target target, const std::string& header) {
  std::string output;
  std::map<std::string, double> values;
  if (CaptureToolOutput(ToolPathBesideProgram("first_load_probe"),
                        {step, TargetName(target), header}, &output) != ToolOutput::kCaptured)
    return values;
  std::istringstream lines(output);
  std::string key;
  for (double value = 0; lines >> key >> value;) values[key] = value;
  return values;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Every step on one header, round after round.
FirstLoadFigures Measure(Target target, HeaderShape shape, int size, int rounds,
                         const std::string& header) {
  std::vector<double> generator, floor, load, floorShare, loadShare, generate;
  FirstLoadFigures figures;
  figures.shape = HeaderShapeName(shape);
  figures.size = size;
  for (int round = 0; round < rounds; ++round) {
    std::map<std::string, double> read = RunProbe("floor", target, header);
    floor.push_back(read["self"]);
    floorShare.push_back(read["children"] > 0 ? read["self"] / read["children"] : 0);
    figures.tagLines = static_cast<size_t>(read["lines"]);
    std::map<std::string, double> loaded = RunProbe("load", target, header);
    generator.push_back(loaded["children"]);
    load.push_back(loaded["self"]);
    loadShare.push_back(loaded["children"] > 0 ? loaded["self"] / loaded["children"] : 0);
    generate.push_back(loaded["generate"]);
  }
  figures.tagGenerator = Median(generator);
  figures.floor = Median(floor);
  figures.load = Median(load);
  figures.floorShare = Median(floorShare);
  figures.loadShare = Median(loadShare);
  figures.generate = Median(generate);
  return figures;
}

int Main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, &options)) {
    std::fprintf(stderr, "usage: %s [--rounds=N] [--sizes=60,600,...] [--targets=classic,as2]\n",
                 argv[0]);
    return 2;
  }
  fs::path folder = fs::temp_directory_path() / "tolvane-first-load";
  fs::create_directories(folder);
  for (Target target : options.targets) {
    std::vector<FirstLoadFigures> rows;
    for (HeaderShape shape : kHeaderShapes) {
      for (int size : options.sizes) {
        std::string header = (folder / ("shape-" + std::to_string(size) + ".h")).string();
        if (!SaveText(header, MakeShapedHeader(shape, size).text)) {
          std::fprintf(stderr, "cannot write %s\n", header.c_str());
          return 1;
        }
        rows.push_back(Measure(target, shape, size, options.rounds, header));
        std::fprintf(stderr, "%s: %s, %d classes measured\n", TargetName(target),
                     HeaderShapeName(shape), size);
      }
    }
    std::printf("\nFirst load, target %s (medians of %d rounds):\n\n%s", TargetName(target),
                options.rounds, FormatFirstLoadTable(rows).c_str());
    std::fflush(stdout);
  }
  fs::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) { return tolvane::Main(argc, argv); }
