// The output area's operations on the main window's real rich-edit control.
#include "app/win32/rich_edit_output_area.h"

#include <gtest/gtest.h>

#include <string>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/win32_test_support.h"

namespace tolvane {
namespace {

using RichEditOutputAreaTest = MainDialogFixture;

TEST_F(RichEditOutputAreaTest, HoldsTheConcatenationOfWhatWasAppended) {
  HWND edit = control(IDC_OUTPUT);
  RichEditOutputArea area(edit);
  SetWindowTextA(edit, "old\r\ntext");

  area.SuspendDrawing();
  area.Clear();
  EXPECT_EQ(WindowText(edit), "");
  area.Append("first line\r\n");
  area.Append("second");
  area.Append(" half\r\n\r\n");
  area.ResumeDrawing();

  EXPECT_EQ(WindowText(edit), "first line\r\nsecond half\r\n\r\n");
}

TEST_F(RichEditOutputAreaTest, AppendsAfterTheCaretAndTheSelectionToo) {
  HWND edit = control(IDC_OUTPUT);
  RichEditOutputArea area(edit);
  area.Append("abc\r\ndef\r\n");
  // The user put the caret, or selected text, somewhere in the middle.
  CHARRANGE selection = {1, 3};
  SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));

  area.Append("ghi\r\n");

  EXPECT_EQ(WindowText(edit), "abc\r\ndef\r\nghi\r\n");
}

TEST_F(RichEditOutputAreaTest, HoldsTextBeyondTheControlsDefaultLimit) {
  // A large header's registration code passes the 32767 characters a rich-edit control
  // takes by default.
  HWND edit = control(IDC_OUTPUT);
  RichEditOutputArea area(edit);
  std::string expected;
  area.SuspendDrawing();
  area.Clear();
  for (int i = 0; i < 450; ++i) {
    std::string line = "pEngine->RegisterObjectMethod(\"Vec\", \"void  Method" + std::to_string(i) +
                       "()\", asMETHOD(Vec,Method), asCALL_THISCALL);\r\n";
    area.Append(line);
    expected += line;
  }
  area.ResumeDrawing();
  ASSERT_GT(expected.size(), 32767u);
  EXPECT_EQ(WindowText(edit), expected);
}

TEST_F(RichEditOutputAreaTest, RecordsNoUndoStep) {
  HWND edit = control(IDC_OUTPUT);
  RichEditOutputArea area(edit);
  area.Clear();
  SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
  area.Append("text\r\n");
  EXPECT_FALSE(SendMessageA(edit, EM_CANUNDO, 0, 0));
}

}  // namespace
}  // namespace tolvane
