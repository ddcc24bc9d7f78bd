#ifndef TOLVANE_APP_WIN32_RICH_EDIT_OUTPUT_AREA_H_
#define TOLVANE_APP_WIN32_RICH_EDIT_OUTPUT_AREA_H_

#include <string_view>

#include "app/win32/windows_api.h"
#include "session/batching_output_area.h"

namespace tolvane {

// The output area held by a rich-edit control. Appended text records no undo step.
class RichEditOutputArea : public BatchingOutputArea {
 public:
  explicit RichEditOutputArea(HWND richEdit) : m_edit(richEdit) {}

 protected:
  void ClearText() override;
  void AppendText(std::string_view text) override;
  void SuspendControlDrawing() override;
  void ResumeControlDrawing() override;

 private:
  HWND m_edit;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_RICH_EDIT_OUTPUT_AREA_H_
