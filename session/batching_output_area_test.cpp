#include "session/batching_output_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Records what reaches the control.
class RecordingArea : public BatchingOutputArea {
 public:
  std::vector<std::string> calls;
  std::string text;

 protected:
  void ClearText() override {
    calls.push_back("clear");
    text.clear();
  }
  void AppendText(std::string_view piece) override {
    calls.push_back("append " + std::string(piece));
    text.append(piece);
  }
  void SuspendControlDrawing() override { calls.push_back("suspend"); }
  void ResumeControlDrawing() override { calls.push_back("resume"); }
};

TEST(BatchingOutputArea, InsertsWhatWasAppendedWhileDrawingWasSuspendedInOnePiece) {
  RecordingArea area;
  area.SuspendDrawing();
  area.Clear();
  area.Append("a\r\n");
  area.Append("b\r\n");
  EXPECT_EQ(area.text, "");
  area.ResumeDrawing();
  EXPECT_EQ(area.text, "a\r\nb\r\n");
  const std::vector<std::string> expected = {"suspend", "clear", "append a\r\nb\r\n", "resume"};
  EXPECT_EQ(area.calls, expected);
}

TEST(BatchingOutputArea, AppendsAtOnceWhileDrawing) {
  RecordingArea area;
  area.Append("x");
  EXPECT_EQ(area.text, "x");
  area.SuspendDrawing();
  area.ResumeDrawing();
  // Nothing batched: the control gets no empty insertion.
  const std::vector<std::string> expected = {"append x", "suspend", "resume"};
  EXPECT_EQ(area.calls, expected);
}

TEST(BatchingOutputArea, ClearingDropsWhatWasBatched) {
  RecordingArea area;
  area.SuspendDrawing();
  area.Append("old");
  area.Clear();
  area.Append("new");
  area.ResumeDrawing();
  EXPECT_EQ(area.text, "new");
}

}  // namespace
}  // namespace tolvane
