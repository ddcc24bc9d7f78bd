// Times each stage of a load and of generation on synthetic headers of growing size,
// then prints the figures, their ratios and their growth, and the peak memory of a
// whole load measured in a process of its own. Google Benchmark flags pass through,
// e.g. --benchmark_repetitions=5 (the median is then used).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_sizes.h"
#include "bench/figure_table.h"
#include "bench/process_usage.h"
#include "bench/snprintf_floor.h"
#include "bench/synthetic_header.h"
#include "bench/tag_capture.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "process/tool_output.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// One header and what the stages after the tag generator start from.
struct Workload {
  int classes = 0;
  std::string path;
  size_t tagLines = 0;
  std::string output;
  MemoryTree tree;
  std::vector<FloorClass> floorLines;
  // Both texts keep their memory from one run to the next: the first touch of tens of
  // megabytes costs the kernel more than the formatting, and would hide it.
  StringOutputArea area;
  std::string floorText;
};

enum Stage { kTagGenerator, kOwnLoad, kGenerate, kFloor };

// Keeps the time of every run, by benchmark, while printing as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        // Only aggregates are reported with --benchmark_report_aggregates_only.
        if (run.aggregate_name == "median")
          m_medians[name] =
              run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      } else if (run.iterations > 0) {
        // With manual timing the iteration times add up in the real-time field.
        m_seconds[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median over the repetitions of |name|; 0 when it did not run.
  double Median(const std::string& name) {
    auto reported = m_medians.find(name);
    if (reported != m_medians.end()) return reported->second;
    std::vector<double>& times = m_seconds[name];
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> m_seconds;
  std::map<std::string, double> m_medians;
};

std::string BenchmarkName(Stage stage, int classes) {
  static const char* const kStageNames[] = {"tag_generator", "own_load", "generate",
                                            "snprintf_floor"};
  return std::string(kStageNames[stage]) + "/classes:" + std::to_string(classes);
}

// One run of |stage| on |work|.
void RunStage(Stage stage, Workload& work) {
  switch (stage) {
    case kTagGenerator:
      benchmark::DoNotOptimize(CaptureTags(work.path));
      break;
    case kOwnLoad:
      ReadTags(work.tree, work.output);
      break;
    case kGenerate:
      GenerateRegistration(work.tree, work.area);
      benchmark::DoNotOptimize(work.area.text().data());
      break;
    case kFloor:
      work.floorText.clear();
      FormatWithSnprintf(work.floorLines, "\r\n", &work.floorText);
      benchmark::DoNotOptimize(work.floorText.data());
      break;
  }
}

void Register(Stage stage, Workload& work) {
  auto* benchmark = benchmark::RegisterBenchmark(
      BenchmarkName(stage, work.classes).c_str(), [stage, &work](benchmark::State& state) {
        for (auto _ : state) {
          // Emptying the previous run's tree is no part of a first load.
          if (stage == kOwnLoad) work.tree.ClearTree();
          double before = CpuSecondsWithChildren();
          RunStage(stage, work);
          state.SetIterationTime(CpuSecondsWithChildren() - before);
        }
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * work.tagLines));
      });
  // Processor time of this process and its children: the tag generator works in a
  // child, and wall-clock time would mostly measure the other programs on the machine.
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Runs the probe on the header and reads back the peaks it printed.
void MeasurePeakMemory(SizeFigures& figures, const std::string& headerPath) {
  std::string probe = ExuberantCtagsPath();
  probe = probe.substr(0, probe.find_last_of('/') + 1) + "load_peak_probe";
  std::string output;
  if (CaptureToolOutput(probe, {headerPath}, &output) != ToolOutput::kCaptured) return;
  std::istringstream lines(output);
  std::string key;
  long kib = 0;
  while (lines >> key >> kib) {
    if (key == "load_kib") figures.loadPeakKiB = kib;
    if (key == "tag_generator_kib") figures.tagGeneratorPeakKiB = kib;
  }
}

int Main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  fs::path folder = fs::temp_directory_path() / "tolvane-bench";
  fs::create_directories(folder);
  std::vector<Workload> work(std::size(kBenchClassCounts));
  for (size_t i = 0; i < work.size(); ++i) {
    Workload& w = work[i];
    w.classes = kBenchClassCounts[i];
    SyntheticHeader header = MakeSyntheticHeader(w.classes);
    w.path = (folder / ("synthetic-" + std::to_string(w.classes) + ".h")).string();
    if (!SaveText(w.path, header.text)) {
      std::fprintf(stderr, "cannot write %s\n", w.path.c_str());
      return 1;
    }
    w.output = CaptureTags(w.path);
    w.tagLines = static_cast<size_t>(std::count(w.output.begin(), w.output.end(), '\n'));
    if (w.tagLines != header.tagLines) {
      std::fprintf(stderr, "the tag generator wrote %zu lines for %s, not %zu\n", w.tagLines,
                   w.path.c_str(), header.tagLines);
      return 1;
    }
    ReadTags(w.tree, w.output);
    w.floorLines = ReadFloorLines(w.tree);
  }
  for (Stage stage : {kTagGenerator, kOwnLoad, kGenerate, kFloor}) {
    for (Workload& w : work) Register(stage, w);
  }

  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::vector<SizeFigures> figures;
  for (const Workload& w : work) {
    SizeFigures& f = figures.emplace_back();
    f.classes = w.classes;
    f.tagLines = w.tagLines;
    f.tagGenerator = reporter.Median(BenchmarkName(kTagGenerator, w.classes));
    f.ownLoad = reporter.Median(BenchmarkName(kOwnLoad, w.classes));
    f.generate = reporter.Median(BenchmarkName(kGenerate, w.classes));
    f.floor = reporter.Median(BenchmarkName(kFloor, w.classes));
    MeasurePeakMemory(f, w.path);
  }
  std::printf("\n%s", FormatFigureTable(figures).c_str());
  fs::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) { return tolvane::Main(argc, argv); }
