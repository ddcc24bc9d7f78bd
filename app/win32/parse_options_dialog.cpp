/*
 * Shows parse options as editable text and turns the text back into options on OK. OnMessage hands
 * messages to kMessageMap, whose handlers work on m_read: OnInitDialog fills the fields from it
 * and OnOk applies the fields to it. Both use the same conversion and line end, so the text before
 * and after can be compared. The caller reads the outcome from the object once DoModal has
 * returned.
 */
#include "app/win32/parse_options_dialog.h"

#include <string>
#include <utility>

#include "app/win32/window_placement.h"
#include "resources/parse_options.h"
#include "session/parse_options_text.h"

namespace tolvane {

namespace {

// The edits keep Windows' line ends.
constexpr char kLineEnd[] = "\r\n";

// The buffer has one character more than the text, for the closing null, which the final resize
// cuts off: "AB" is read into 3 characters and kept as 2.
std::string ItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::string text(static_cast<size_t>(GetWindowTextLengthA(item)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(item, &text[0], static_cast<int>(text.size()))));
  return text;
}

// Fills |list| with the offered standards and selects |chosen|.
void ShowStandards(HWND list, const std::string& chosen) {
  for (const std::string& name : OfferedStandards())
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  // Starting at -1 searches the whole list. Without a match the answer is CB_ERR, also -1, and
  // CB_SETCURSEL then clears the selection.
  LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(chosen.c_str()));
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool SameText(const ParseOptionsText& a, const ParseOptionsText& b) {
  return a.m_includeDirs == b.m_includeDirs && a.m_defines == b.m_defines &&
         a.m_standard == b.m_standard;
}

}  // namespace

const MessageMapEntry<CParseOptionsDialog> CParseOptionsDialog::kMessageMap[] = {
    {WM_INITDIALOG, 0, 0, 0, &CParseOptionsDialog::OnInitDialog},
    {WM_COMMAND, IDOK, IDOK, 0, &CParseOptionsDialog::OnOk},
    {WM_COMMAND, IDCANCEL, IDCANCEL, 0, &CParseOptionsDialog::OnCancel},
};

CParseOptionsDialog::CParseOptionsDialog(ReadOptions read) : m_read(std::move(read)) {}

INT_PTR CParseOptionsDialog::DoModal(HINSTANCE instance, HWND owner) {
  return CDialogBase::DoModal(instance, IDD_PARSE_OPTIONS, owner);
}

bool CParseOptionsDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchToMap(*this, kMessageMap, message, wParam, lParam, result);
}

LRESULT CParseOptionsDialog::OnInitDialog(WPARAM, LPARAM) {
  CenterWindow(window());
  ParseOptionsText text = ParseOptionsTextOf(m_read, kLineEnd);
  SetDlgItemTextA(window(), IDC_INCLUDE_DIRS, text.m_includeDirs.c_str());
  SetDlgItemTextA(window(), IDC_DEFINES, text.m_defines.c_str());
  ShowStandards(GetDlgItem(window(), IDC_STANDARD), text.m_standard);
  // Universal Ctags reads every branch of #if alike; only libclang takes a standard.
  EnableWindow(GetDlgItem(window(), IDC_STANDARD), m_read.reader() == Reader::kClang);
  return TRUE;
}

LRESULT CParseOptionsDialog::OnOk(WPARAM, LPARAM) {
  ParseOptionsText text{ItemText(window(), IDC_INCLUDE_DIRS), ItemText(window(), IDC_DEFINES),
                        ItemText(window(), IDC_STANDARD)};
  // Taken before m_read is changed. Comparing converted texts, not the typed ones, keeps added
  // blank lines from counting as a change.
  ParseOptionsText before = ParseOptionsTextOf(m_read, kLineEnd);
  std::string error = ApplyParseOptionsText(text, &m_read);
  if (!error.empty()) {
    MessageBoxA(window(), error.c_str(), READING_MESSAGE_TITLE, MB_OK | MB_ICONWARNING);
    return 0;
  }
  m_changed = !SameText(before, ParseOptionsTextOf(m_read, kLineEnd));
  EndDialog(window(), IDOK);
  return 0;
}

LRESULT CParseOptionsDialog::OnCancel(WPARAM, LPARAM) {
  EndDialog(window(), IDCANCEL);
  return 0;
}

}  // namespace tolvane
