#ifndef TOLVANE_APP_WIN32_PARSE_OPTIONS_DIALOG_H_
#define TOLVANE_APP_WIN32_PARSE_OPTIONS_DIALOG_H_

#include "app/win32/dialog_base.h"
#include "app/win32/message_map.h"
#include "session/read_options.h"

namespace tolvane {

// The "Parse options..." box, template 130, centred on its owner: include folders and
// defines one a line, and the C++ standard, which only libclang takes, so the list is
// disabled for Universal Ctags. OK takes the fields when every line is fit; otherwise a
// message names the unfit one and the box stays open. Cancel, Escape and the close box
// leave the options as they were.
class CParseOptionsDialog : public CDialogBase {
 public:
  explicit CParseOptionsDialog(ReadOptions read);

  // Runs the box modally, owned by |owner|; returns IDOK or IDCANCEL.
  INT_PTR DoModal(HINSTANCE instance, HWND owner);

  // The options the box was opened with, or after OK those it took.
  const ReadOptions& options() const { return m_read; }
  // Whether OK took options other than those the box was opened with.
  bool changed() const { return m_changed; }

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnOk(WPARAM wParam, LPARAM lParam);
  LRESULT OnCancel(WPARAM wParam, LPARAM lParam);

  // Sized by its definition, so a row taken out leaves no empty row behind.
  static const MessageMapEntry<CParseOptionsDialog> kMessageMap[];

  ReadOptions m_read;
  bool m_changed = false;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_PARSE_OPTIONS_DIALOG_H_
