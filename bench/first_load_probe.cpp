// One step of a first load, in a process of its own, and what it cost in processor
// time: the first load is what a user waits for, and it meets cold caches, the engine's
// first compiles and the first touch of its memory, which a warm repeat hides. Prints
// "key value" lines for the benchmark to read: "self", this program's own work, and
// "children", the tag generator's in the same run, so that each is measured beside the
// other rather than against another run of a generator whose time varies from run to run.
//   first_load_probe floor|load classic|as2 HEADER
// floor: the tag generator's output read from the pipe and its lines counted; load: the
// header path to a filled tree, then generating from it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/process_usage.h"
#include "process/tool_output.h"
#include "session/header_session.h"
#include "session/target.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

// Processor time of this program and of its ended children, apart.
struct Usage {
  double self = CpuSecondsOfThisProcess();
  double children = CpuSecondsOfChildren();
};

void PrintUsage(const Usage& before) {
  Usage after;
  std::printf("self %.6f\nchildren %.6f\n", after.self - before.self,
              after.children - before.children);
}

int ReadFloor(const HeaderSession& session, const std::string& header) {
  std::string output;
  Usage before;
  if (CaptureToolOutput(session.DefaultToolPath(), session.ToolArguments(header), &output) !=
      ToolOutput::kCaptured)
    return 1;
  PrintUsage(before);
  // Counted after the usage is taken: the floor is the reading alone.
  std::printf("lines %zu\n", static_cast<size_t>(std::count(output.begin(), output.end(), '\n')));
  return 0;
}

int LoadAndGenerate(HeaderSession& session, const std::string& header) {
  MemoryTree tree;
  Usage before;
  if (session.Load(tree, session.DefaultToolPath(), header) != ToolOutput::kCaptured) return 1;
  PrintUsage(before);
  StringOutputArea area;
  double generating = CpuSecondsOfThisProcess();
  session.Generate(tree, area, GenerateOptions());
  std::printf("generate %.6f\n", CpuSecondsOfThisProcess() - generating);
  return 0;
}

int Main(int argc, char** argv) {
  std::optional<Target> target = argc == 4 ? FindTarget(argv[2]) : std::nullopt;
  if (!target) {
    std::fprintf(stderr, "usage: %s floor|load classic|as2 header\n", argv[0]);
    return 2;
  }
  HeaderSession session(*target);
  std::string mode = argv[1], header = argv[3];
  if (mode == "floor") return ReadFloor(session, header);
  if (mode == "load") return LoadAndGenerate(session, header);
  std::fprintf(stderr, "unknown step %s\n", argv[1]);
  return 2;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) { return tolvane::Main(argc, argv); }
