#include "process/tool_output.h"

#include <gtest/gtest.h>

#include <string>

#include "process/test_support.h"

namespace tolvane {
namespace {

TEST(CaptureToolOutput, KeepsWhatAToolThatRanWrote) {
  std::string output = "left over";
  EXPECT_EQ(CaptureToolOutput(HelperProgram("test_tool"), {"args", "a b"}, &output),
            ToolOutput::kCaptured);
  // A Windows program's text mode ends its lines with CR LF.
  EXPECT_EQ(output.substr(0, 5), "3:a b");
}

TEST(CaptureToolOutput, SaysWhenTheToolDidNotStart) {
  std::string output = "left over";
  EXPECT_EQ(CaptureToolOutput(ProgramFolder() + "no-such-tool", {"x"}, &output),
            ToolOutput::kNotStarted);
  EXPECT_EQ(output, "");
}

}  // namespace
}  // namespace tolvane
