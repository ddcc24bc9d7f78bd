// Loads one header as the window does, generates from it, and prints the peak resident
// memory after each step, so that the benchmarks can read a whole load's memory from a
// process of its own.
#include <cstdio>

#include "bench/process_usage.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "tree/memory_tree.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s header\n", argv[0]);
    return 2;
  }
  using namespace tolvane;
  std::printf("start_kib %ld\n", PeakResidentKiB());
  MemoryTree tree;
  if (Load(tree, ExuberantCtagsPath(), argv[1]) != ToolOutput::kCaptured) return 1;
  std::printf("load_kib %ld\n", PeakResidentKiB());
  std::printf("tag_generator_kib %ld\n", ChildrenPeakResidentKiB());
  StringOutputArea output;
  GenerateRegistration(tree, output);
  std::printf("generate_kib %ld\n", PeakResidentKiB());
  return 0;
}
