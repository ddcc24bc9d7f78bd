// The runner and the tag reader against a tag generator that misbehaves: it is missing
// or cannot run, dies, ends early, writes garbage or without end, or lingers after
// closing its output.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "classic/exuberant_ctags.h"
#include "classic/tag_reader.h"
#include "process/child_process.h"
#include "process/test_support.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Runs the test tool as the tag generator: its mode is the first argument, so the
// header path is what the mode reads as its own argument, if anything.
bool RunFake(ChildProcess& process, const std::string& mode, std::string* output,
             const std::string& extra = "") {
  std::vector<std::string> arguments = {mode};
  if (!extra.empty()) arguments.push_back(extra);
  return process.Run(HelperProgram("test_tool"), arguments, output);
}

// A tree loaded from the real generator, to see whether a later load kept it.
std::string LoadShapes(MemoryTree& tree) {
  EXPECT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
  return DumpTree(tree);
}

TEST(ToolFaults, ToolsThatCannotRunAreNotStartedAndTheTreeIsKept) {
  fs::path folder = fs::temp_directory_path() / "tolvane-unrunnable";
  fs::remove_all(folder);
  fs::create_directories(folder / "a folder");
  fs::copy_file(HelperProgram("test_tool"), folder / "not-executable");
  fs::permissions(folder / "not-executable",
                  fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);
  // Text with no interpreter line: only a shell would run it, and would then leave a
  // file behind.
  fs::path marker = folder / "ran";
  {
    std::ofstream script(folder / "script");
    script << "touch '" << marker.string() << "'\n";
  }
  fs::permissions(folder / "script", fs::perms::owner_all, fs::perm_options::add);
  const std::string tools[] = {
      (folder / "missing").string(),
      (folder / "a folder").string(),
      (folder / "script").string(),
      "",
#ifndef _WIN32
      // Windows has no execute permission to take away.
      (folder / "not-executable").string(),
#endif
  };
  MemoryTree tree;
  std::string before = LoadShapes(tree);
  for (const std::string& tool : tools) {
    ChildProcess process;
    std::string output = "left over";
    EXPECT_FALSE(process.Run(tool, {"x"}, &output)) << tool;
    EXPECT_EQ(output, "") << tool;
    EXPECT_EQ(Load(tree, tool, Fixture("nested.h")), ToolOutput::kNotStarted) << tool;
    EXPECT_EQ(DumpTree(tree), before) << tool;
  }
  EXPECT_FALSE(fs::exists(marker));
  fs::remove_all(folder);
}

TEST(ToolFaults, ACrashKeepsWhatWasWrittenBeforeIt) {
  ChildProcess process;
  std::string output;
  EXPECT_TRUE(RunFake(process, "abort", &output));
  EXPECT_FALSE(process.OutputOverflowed());
  MemoryTree tree;
  ReadTags(tree, output);
  // The class line was whole; the member line was cut off before its fields.
  EXPECT_EQ(DumpTree(tree), "[x] Vec\n");
}

TEST(ToolFaults, AToolThatEndsAtOnceLeavesAnEmptyTree) {
  ChildProcess process;
  std::string output = "left over";
  EXPECT_TRUE(RunFake(process, "early", &output));
  EXPECT_EQ(output, "");
}

TEST(ToolFaults, GarbageIsReadWithoutFault) {
  ChildProcess process;
  std::string output;
  ASSERT_TRUE(RunFake(process, "garbage", &output, std::to_string(1 << 20)));
  // A Windows program's text mode adds a CR before each LF.
  ASSERT_GE(output.size(), size_t{1} << 20);
  MemoryTree tree;
  ReadTags(tree, output);
  // Whatever it made of the garbage, every child hangs under a class.
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    EXPECT_EQ(tree.GetItem(root)->m_kind, BindingItem::kClass);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      EXPECT_EQ(tree.GetItem(child)->m_className, tree.GetItem(root)->m_name);
  }
}

TEST(ToolFaults, EndlessOutputStopsAtTheBoundAndEndsTheTool) {
  const size_t kBound = size_t{1} << 20;
  ChildProcess process(0, kBound);
  std::string output;
  ASSERT_TRUE(RunFake(process, "endless", &output));
  EXPECT_TRUE(process.OutputOverflowed());
  EXPECT_GT(output.size(), kBound);
  EXPECT_LE(output.size(), kBound + 4096);
  // The tool was ended: collecting it does not wait out the grace period.
  auto start = std::chrono::steady_clock::now();
  process.Close(true);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kToolExitGraceMs));

  // A later run of the same runner starts afresh.
  EXPECT_TRUE(RunFake(process, "early", &output));
  EXPECT_FALSE(process.OutputOverflowed());
  EXPECT_EQ(output, "");
}

#ifndef _WIN32
// Streaming the whole bound takes seconds natively but a minute under Wine, where the
// test above covers the runner.
TEST(ToolFaults, EndlessOutputLeavesTheTreeAsItWas) {
  MemoryTree tree;
  std::string before = LoadShapes(tree);
  // The fake takes the header path for its mode.
  EXPECT_EQ(Load(tree, HelperProgram("test_tool"), "endless"), ToolOutput::kTooLarge);
  EXPECT_EQ(DumpTree(tree), before);
}

// Under Wine the console host of a tool started with a console of its own keeps a copy
// of the tool's output handles until the tool exits, so the reading ends only then and
// the grace period never starts there. This test holds where the end of the output is
// seen when the tool closes it.
TEST(ToolFaults, AToolLingeringAfterItsOutputIsEndedAfterTheGracePeriod) {
  MemoryTree tree;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(tree, HelperProgram("test_tool"), "linger"), ToolOutput::kCaptured);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(DumpTree(tree), "[x] Vec\n");
  EXPECT_GE(waited, std::chrono::milliseconds(kToolExitGraceMs));
  // The tool sleeps for two minutes; it was not waited for.
  EXPECT_LT(waited, std::chrono::seconds(60));
}
#endif

}  // namespace
}  // namespace tolvane
