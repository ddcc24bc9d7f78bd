#ifndef TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_
#define TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_

#include <string>
#include <string_view>

#include "generate/output_area.h"

class QPlainTextEdit;

namespace tolvane {

// The output area realised on a plain-text editor. The generator's texts are narrow
// texts in the locale's encoding. Writing records no undo step, so the user's undo
// history ends where the program last wrote. Texts appended while repainting is locked
// reach the editor in one insertion when it is unlocked: the editor lays out a large
// text inserted whole many times faster than the same text line by line.
class PlainTextOutputArea : public OutputArea {
 public:
  // |editor| must outlive this object.
  explicit PlainTextOutputArea(QPlainTextEdit* editor);

  // Sets |editor| up as the output area shows itself: editable, no wrapping, a
  // fixed-pitch font, and no drops, which belong to the window.
  static void Configure(QPlainTextEdit* editor);

  void Clear() override;
  void Append(std::string_view text) override;
  void LockRepaint() override;
  void UnlockRepaint() override;

 private:
  void InsertAtEnd(std::string_view text);

  QPlainTextEdit* m_editor;
  bool m_locked = false;
  std::string m_pending;  // appended while locked
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_PLAIN_TEXT_OUTPUT_AREA_H_
