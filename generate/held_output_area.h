#ifndef TOLVANE_GENERATE_HELD_OUTPUT_AREA_H_
#define TOLVANE_GENERATE_HELD_OUTPUT_AREA_H_

#include <string>
#include <string_view>

#include "generate/output_area.h"

namespace tolvane {

// An output area on screen that takes the texts appended while its repainting is locked
// in one insertion when it is unlocked. Text controls lay out and measure their whole
// content on every insertion, so a large text written line by line costs time in
// proportion to the square of its size; written whole it costs one layout. The text
// the area ends up holding is the same.
class HeldOutputArea : public OutputArea {
 public:
  void Clear() final;
  void Append(std::string_view text) final;
  void LockRepaint() final;
  void UnlockRepaint() final;

 protected:
  // What the control does: empty itself, add |text| after its content, and hold off
  // or resume repainting.
  virtual void ClearText() = 0;
  virtual void AppendText(std::string_view text) = 0;
  virtual void HoldRepaint() = 0;
  virtual void ResumeRepaint() = 0;

 private:
  bool m_locked = false;
  std::string m_pending;  // appended while locked
};

}  // namespace tolvane

#endif  // TOLVANE_GENERATE_HELD_OUTPUT_AREA_H_
