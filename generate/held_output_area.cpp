#include "generate/held_output_area.h"

namespace tolvane {

void HeldOutputArea::Clear() {
  m_pending.clear();
  ClearText();
}

void HeldOutputArea::Append(std::string_view text) {
  if (m_locked)
    m_pending.append(text);
  else
    AppendText(text);
}

void HeldOutputArea::LockRepaint() {
  m_locked = true;
  HoldRepaint();
}

void HeldOutputArea::UnlockRepaint() {
  m_locked = false;
  if (!m_pending.empty()) AppendText(m_pending);
  // Give the memory back: a large header's text need not stay twice.
  std::string().swap(m_pending);
  ResumeRepaint();
}

}  // namespace tolvane
