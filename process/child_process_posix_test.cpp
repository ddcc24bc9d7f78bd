#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "process/child_process.h"
#include "process/test_support.h"

namespace tolvane {
namespace {

TEST(ChildProcessPosix, ChildInheritsOnlyItsStandardStreams) {
  // A descriptor of our own, opened without close-on-exec, must not reach the tool.
  FILE* ours = std::fopen("/proc/self/status", "r");
  ASSERT_NE(ours, nullptr);
  ChildProcess process;
  std::string output;
  ASSERT_TRUE(process.Run(HelperProgram("test_tool"), {"fds"}, &output));
  std::fclose(ours);

  std::vector<std::string> fds;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    fds.push_back(output.substr(start, end - start));
  std::sort(fds.begin(), fds.end());
  // 0, 1 and 2, and the one the listing opens to read its own folder.
  ASSERT_EQ(fds.size(), 4u) << output;
  EXPECT_EQ(fds[0], "0");
  EXPECT_EQ(fds[1], "1");
  EXPECT_EQ(fds[2], "2");
}

TEST(ChildProcessPosix, DestructionWaitsSoNoZombieIsLeft) {
  {
    ChildProcess process;
    std::string output;
    ASSERT_TRUE(process.Run(HelperProgram("test_tool"), {"stderr"}, &output));
  }
  // The child has been reaped: there is no child left to wait for.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ChildProcessPosix, ProgramIsNeverLookedUpOnPath) {
  // A bare name would be found on PATH by a shell or by execvp; the runner takes it as
  // a path relative to nothing it searches.
  ChildProcess process;
  std::string output;
  EXPECT_FALSE(process.Run("sh", {"-c", "echo found"}, &output));
  EXPECT_EQ(output, "");
}

}  // namespace
}  // namespace tolvane
