// A thousand loads and generations in one process leak neither descriptors nor memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>
#include <string>

#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "process/test_support.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

size_t OpenDescriptors() {
  size_t count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd");
       it != std::filesystem::directory_iterator(); ++it) {
    ++count;
  }
  return count;
}

// Bytes the allocator has handed out and not got back.
size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

TEST(RepeatedUse, AThousandLoadsAndGenerationsLeaveDescriptorsAndHeapAsTheyWere) {
  MemoryTree tree;
  StringOutputArea output;
  auto round = [&](int i) {
    // Now and then a load that fails to start the tool, whose pipe must be closed too.
    if (i % 10 == 0) {
      EXPECT_EQ(Load(tree, ProgramFolder() + "no-such-ctags", Fixture("nested.h")),
                ToolOutput::kNotStarted);
    }
    EXPECT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
    GenerateRegistration(tree, output);
  };
  // The first round compiles the patterns and sizes the buffers that later rounds reuse.
  round(0);
  const std::string firstOutput = output.text();
  const size_t descriptors = OpenDescriptors();
  const size_t heap = HeapInUse();
  for (int i = 0; i < 1000; ++i) round(i);
  EXPECT_EQ(output.text(), firstOutput);
  EXPECT_EQ(OpenDescriptors(), descriptors);
  // A leak of the smallest block each round would add 32 KB; the allocator's own
  // bookkeeping moves by far less.
  EXPECT_LT(HeapInUse(), heap + 16 * 1024) << "from " << heap;
}

}  // namespace
}  // namespace tolvane
