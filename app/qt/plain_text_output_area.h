#ifndef TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_
#define TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_

#include <string_view>

#include "session/batching_output_area.h"

class QPlainTextEdit;

namespace tolvane {

// The output area realised on a plain-text editor. The generator's texts are narrow
// texts in the locale's encoding. Writing records no undo step, so the user's undo
// history ends where the program last wrote.
class PlainTextOutputArea : public BatchingOutputArea {
 public:
  // |editor| must outlive this object.
  explicit PlainTextOutputArea(QPlainTextEdit* editor);

  // Sets |editor| up as the output area shows itself: editable, no wrapping, a
  // fixed-pitch font, and no drops, which belong to the window.
  static void Configure(QPlainTextEdit* editor);

 protected:
  void ClearText() override;
  void AppendText(std::string_view text) override;
  void SuspendControlDrawing() override;
  void ResumeControlDrawing() override;

 private:
  QPlainTextEdit* m_editor;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_
