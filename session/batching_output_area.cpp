#include "session/batching_output_area.h"

namespace tolvane {

void BatchingOutputArea::Clear() {
  m_pending.clear();
  ClearText();
}

void BatchingOutputArea::Append(std::string_view text) {
  if (m_drawingSuspended)
    m_pending.append(text);
  else
    AppendText(text);
}

void BatchingOutputArea::SuspendDrawing() {
  m_drawingSuspended = true;
  SuspendControlDrawing();
}

void BatchingOutputArea::ResumeDrawing() {
  m_drawingSuspended = false;
  if (!m_pending.empty()) AppendText(m_pending);
  // Give the memory back: a large header's text need not stay twice.
  std::string().swap(m_pending);
  ResumeControlDrawing();
}

}  // namespace tolvane
