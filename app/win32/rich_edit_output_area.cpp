#include "app/win32/rich_edit_output_area.h"

#include <string>

namespace tolvane {

void RichEditOutputArea::ClearText() { SetWindowTextA(m_edit, ""); }

void RichEditOutputArea::AppendText(std::string_view text) {
  // A position past the control's own count (it keeps a line end as one character)
  // lands at the end as well.
  LONG end = GetWindowTextLengthA(m_edit);
  CHARRANGE range = {end, end};
  SendMessageA(m_edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  std::string piece(text);
  SendMessageA(m_edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
}

void RichEditOutputArea::SuspendControlDrawing() { LockWindowUpdate(m_edit); }

void RichEditOutputArea::ResumeControlDrawing() { LockWindowUpdate(nullptr); }

}  // namespace tolvane
