#ifndef TOLVANE_APP_WIN32_ABOUT_DIALOG_H_
#define TOLVANE_APP_WIN32_ABOUT_DIALOG_H_

#include "app/win32/dialog_base.h"
#include "app/win32/message_map.h"

namespace tolvane {

// The About box, template 100. It is not centred: it opens at the template's place, the
// top-left corner of its owner's client area. Enter, Escape and the close box end it
// with their command identifier.
class CAboutDialog : public CDialogBase {
 public:
  // Runs the box modally, owned by |owner|; returns the command that ended it.
  INT_PTR DoModal(HINSTANCE instance, HWND owner);

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnCloseCommand(WPARAM wParam, LPARAM lParam);

  // Sized by its definition, so a row taken out leaves no empty row behind.
  static const MessageMapEntry<CAboutDialog> kMessageMap[];
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_ABOUT_DIALOG_H_
