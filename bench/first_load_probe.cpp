// One step of a first load, in a process of its own, and what it cost in processor
// time: the first load is what a user waits for, and it meets cold caches, the engine's
// first compiles and the first touch of its memory, which a warm repeat hides. Prints
// "key value" lines for the benchmark to read.
//   first_load_probe generator|floor|load classic|as2 HEADER
// generator: the target's tag generator alone (its own processor time, writing to the
// pipe); floor: the same output read from the pipe and its lines counted; load: the
// header path to a filled tree, then generating from it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/process_usage.h"
#include "generate/header_session.h"
#include "scan/memory_tree.h"
#include "scan/target.h"
#include "scan/tool_output.h"

namespace tolvane {
namespace {

int RunTagGenerator(const HeaderSession& session, const std::string& header) {
  std::string output;
  double before = CpuSecondsOfChildren();
  if (CaptureToolOutput(session.DefaultToolPath(), session.ToolArguments(header), &output) !=
      ToolOutput::kCaptured)
    return 1;
  std::printf("seconds %.6f\n", CpuSecondsOfChildren() - before);
  return 0;
}

int ReadFloor(const HeaderSession& session, const std::string& header) {
  std::string output;
  double before = CpuSecondsWithChildren();
  if (CaptureToolOutput(session.DefaultToolPath(), session.ToolArguments(header), &output) !=
      ToolOutput::kCaptured)
    return 1;
  size_t lines = static_cast<size_t>(std::count(output.begin(), output.end(), '\n'));
  std::printf("seconds %.6f\nlines %zu\n", CpuSecondsWithChildren() - before, lines);
  return 0;
}

size_t CountNodes(const BindingTree& tree) {
  size_t nodes = 0;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    ++nodes;
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      ++nodes;
  }
  return nodes;
}

int LoadAndGenerate(HeaderSession& session, const std::string& header) {
  MemoryTree tree;
  double before = CpuSecondsWithChildren();
  if (session.Load(tree, session.DefaultToolPath(), header) != ToolOutput::kCaptured) return 1;
  double loaded = CpuSecondsWithChildren();
  StringOutputArea area;
  session.Generate(tree, area, GenerateOptions());
  double generated = CpuSecondsWithChildren();
  std::printf("seconds %.6f\ngenerate_seconds %.6f\nnodes %zu\n", loaded - before,
              generated - loaded, CountNodes(tree));
  return 0;
}

int Main(int argc, char** argv) {
  std::optional<Target> target = argc == 4 ? FindTarget(argv[2]) : std::nullopt;
  if (!target) {
    std::fprintf(stderr, "usage: %s generator|floor|load classic|as2 header\n", argv[0]);
    return 2;
  }
  HeaderSession session(*target);
  std::string mode = argv[1], header = argv[3];
  if (mode == "generator") return RunTagGenerator(session, header);
  if (mode == "floor") return ReadFloor(session, header);
  if (mode == "load") return LoadAndGenerate(session, header);
  std::fprintf(stderr, "unknown step %s\n", argv[1]);
  return 2;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) { return tolvane::Main(argc, argv); }
