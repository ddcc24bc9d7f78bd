#ifndef TOLVANE_SESSION_BATCHING_OUTPUT_AREA_H_
#define TOLVANE_SESSION_BATCHING_OUTPUT_AREA_H_

#include <string>
#include <string_view>

#include "tree/output_area.h"

namespace tolvane {

// An output area on screen that batches the texts appended while its drawing is
// suspended and inserts them in one piece when drawing resumes. Text controls lay out
// and measure their whole content on every insertion, so a large text written line by
// line costs time in proportion to the square of its size; written whole it costs one
// layout. The text the area ends up holding is the same.
class BatchingOutputArea : public OutputArea {
 public:
  void Clear() final;
  void Append(std::string_view text) final;
  void SuspendDrawing() final;
  void ResumeDrawing() final;

 protected:
  // What the control does: empty itself, add |text| after its content, and suspend or
  // resume its drawing.
  virtual void ClearText() = 0;
  virtual void AppendText(std::string_view text) = 0;
  virtual void SuspendControlDrawing() = 0;
  virtual void ResumeControlDrawing() = 0;

 private:
  bool m_drawingSuspended = false;
  std::string m_pending;  // appended while drawing is suspended
};

}  // namespace tolvane

#endif  // TOLVANE_SESSION_BATCHING_OUTPUT_AREA_H_
