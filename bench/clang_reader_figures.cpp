// How long each AngelScript 2 reader takes over real libraries, every header of a
// library's folders read as one set (what an umbrella header such as SFML/Graphics.hpp
// includes), as tolvane-cli reads a set: the reader's own work (libclang's parse;
// Universal Ctags' one run over the set) beside the program's (for Universal Ctags,
// reading its output into the model; for both, planning the file). Processor time, the
// median of several runs, as a table.
//   clang_reader_figures [runs]   (default 5)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "bench/process_usage.h"
#include "cpp/clang_reader.h"
#include "cpp/universal_ctags.h"
#include "process/tool_output.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

struct Library {
  const char* m_name;
  std::vector<std::string> m_paths;  // headers, and folders whose every header is read
};

std::vector<std::string> HeadersIn(const std::vector<std::string>& paths) {
  std::vector<std::string> headers;
  for (const std::string& path : paths) {
    if (!fs::is_directory(path)) {
      headers.push_back(path);
      continue;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
      if (entry.path().extension() == ".hpp" || entry.path().extension() == ".h")
        headers.push_back(entry.path().string());
  }
  return headers;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

size_t FunctionCount(const HeaderModel& model) {
  size_t count = model.m_functions.size();
  for (const CppClass& cls : model.m_classes) count += cls.m_functions.size();
  return count;
}

// The median processor time of |runs| calls of |work|, of this process alone or with
// its ended children.
template <typename Work>
double MedianTime(int runs, bool children, Work work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    double start = children ? CpuSecondsWithChildren() : CpuSecondsOfThisProcess();
    work();
    times.push_back((children ? CpuSecondsWithChildren() : CpuSecondsOfThisProcess()) - start);
  }
  return Median(times);
}

void Measure(const Library& library, int runs, const std::string& uctags) {
  std::vector<std::string> headers = HeadersIn(library.m_paths);
  ClangReading reading;
  double clang =
      MedianTime(runs, false, [&] { reading = ReadHeaderModelWithClang(headers, ClangOptions()); });
  double clangPlan = MedianTime(runs, false, [&] { PlanBindings(reading.m_model, "Set"); });
  std::string output;
  double ctags = MedianTime(runs, true, [&] {
    output.clear();
    CaptureToolOutput(uctags, UniversalCtagsArguments(headers, PreprocessorOptions()), &output);
  });
  double ctagsPlan =
      MedianTime(runs, false, [&] { PlanBindings(ReadHeaderSetModel(output, headers), "Set"); });
  std::printf("| %s | %zu | %zu | %zu | %zu | %.3f | %.3f | %.3f | %.3f |\n", library.m_name,
              headers.size(), reading.m_model.m_classes.size(), FunctionCount(reading.m_model),
              reading.m_diagnostics.size(), clang, clangPlan, ctags, ctagsPlan);
  if (!reading.m_error.empty()) std::printf("  %s\n", reading.m_error.c_str());
  for (const ClangDiagnostic& diagnostic : reading.m_diagnostics)
    std::printf("  %s\n", FormatClangDiagnostic(diagnostic).c_str());
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) {
  using namespace tolvane;
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const Library libraries[] = {
      {"SFML Graphics.hpp and what it includes",
       {"/usr/include/SFML/Graphics.hpp", "/usr/include/SFML/Window.hpp",
        "/usr/include/SFML/System.hpp", "/usr/include/SFML/Config.hpp",
        "/usr/include/SFML/Graphics", "/usr/include/SFML/Window", "/usr/include/SFML/System"}},
      {"Box2D box2d.h and what it includes", {"/usr/include/box2d"}},
  };
  std::printf(
      "| library | headers | classes | functions | errors | libclang s | planning s |"
      " Universal Ctags s | reading and planning s |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const Library& library : libraries) {
    if (!fs::exists(library.m_paths.front())) {
      std::printf("| %s | not installed |\n", library.m_name);
      continue;
    }
    Measure(library, runs, UniversalCtagsPath());
  }
  return 0;
}
