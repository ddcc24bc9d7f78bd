#include "generate/held_output_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Records what reaches the control.
class RecordingArea : public HeldOutputArea {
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
  void HoldRepaint() override { calls.push_back("hold"); }
  void ResumeRepaint() override { calls.push_back("resume"); }
};

TEST(HeldOutputArea, InsertsWhatWasAppendedWhileLockedInOnePiece) {
  RecordingArea area;
  area.LockRepaint();
  area.Clear();
  area.Append("a\r\n");
  area.Append("b\r\n");
  EXPECT_EQ(area.text, "");
  area.UnlockRepaint();
  EXPECT_EQ(area.text, "a\r\nb\r\n");
  const std::vector<std::string> expected = {"hold", "clear", "append a\r\nb\r\n", "resume"};
  EXPECT_EQ(area.calls, expected);
}

TEST(HeldOutputArea, AppendsAtOnceWhenNotLocked) {
  RecordingArea area;
  area.Append("x");
  EXPECT_EQ(area.text, "x");
  area.LockRepaint();
  area.UnlockRepaint();
  // Nothing held: the control gets no empty insertion.
  const std::vector<std::string> expected = {"append x", "hold", "resume"};
  EXPECT_EQ(area.calls, expected);
}

TEST(HeldOutputArea, ClearingDropsWhatWasHeld) {
  RecordingArea area;
  area.LockRepaint();
  area.Append("old");
  area.Clear();
  area.Append("new");
  area.UnlockRepaint();
  EXPECT_EQ(area.text, "new");
}

}  // namespace
}  // namespace tolvane
