// The recordings of Universal Ctags that the Windows tests replay are what the real
// program writes today, run as the AngelScript 2 target runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cpp/universal_ctags.h"
#include "process/test_support.h"
#include "process/tool_output.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

TEST(RecordedUniversalCtags, RecordingsMatchTheRealProgram) {
  int recordings = 0;
  for (const char* folder : {TOLVANE_TESTDATA_DIR, TOLVANE_ENGINE_FIXTURE_DIR}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".uctags") continue;
      ++recordings;
      std::string header = entry.path().stem().string();  // "garden.h"
      SCOPED_TRACE(entry.path().string());
      // Recorded from the header's folder, so that the output names it without a path.
      fs::path previous = fs::current_path();
      fs::current_path(folder);
      std::string output;
      ToolOutput result =
          CaptureToolOutput(UniversalCtagsPath(), UniversalCtagsArguments(header), &output);
      fs::current_path(previous);
      ASSERT_EQ(result, ToolOutput::kCaptured);
      EXPECT_EQ(output, ReadFile(entry.path().string()))
          << "out of date: run scripts/record-uctags.sh";
    }
  }
  EXPECT_GT(recordings, 0) << "no recordings found";
}

}  // namespace
}  // namespace tolvane
