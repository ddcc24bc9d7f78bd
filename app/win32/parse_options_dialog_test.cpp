/*
 * Drives the parse options box through its real controls and checks what it shows, accepts and
 * leaves alone. A test hands Run the options and a list of steps; Run opens the box over the
 * fixture's main window and a timer takes the steps while the modal loop is running. Steps copy
 * what they see into the test's locals and end by posting a click, and the checks on those locals
 * and on m_box come after Run has returned. OnMessageBox serves as a step for the warning that the
 * box can open over itself.
 */
#include "app/win32/parse_options_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/win32_test_support.h"
#include "resources/parse_options.h"
#include "session/parse_options_text.h"
#include "session/read_options_test_support.h"

namespace tolvane {
namespace {

std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> items;
  LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // CB_GETLBTEXT is not told the size of the buffer, so the offered names must stay shorter than
    // 64 characters.
    char text[64] = {};
    SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

// The texts of |box|'s controls, in their order.
std::vector<std::string> ChildTexts(HWND box) {
  std::vector<std::string> texts;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    texts.push_back(WindowText(child));
  return texts;
}

// Posted, so the step returns before the click is handled. A sent click on OK could open the
// warning inside the step and keep it from returning.
void Click(HWND box, int id) { PostMessageA(GetDlgItem(box, id), BM_CLICK, 0, 0); }

class ParseOptionsDialogTest : public MainDialogFixture {
 protected:
  // Runs the box owned by the main window on |read|; each of |steps| is taken at a timer
  // tick once the box is up, the next only when the last returned true.
  INT_PTR Run(const ReadOptions& read, std::vector<std::function<bool(HWND)>> steps) {
    // Kept in a member so that the options and the changed flag can be read after the run; the
    // next Run replaces it.
    m_box = std::make_unique<CParseOptionsDialog>(read);
    size_t step = 0;
    RepeatingTimer timer(50, [&] {
      HWND box = m_box->window();
      if (!box || !IsWindowVisible(box)) return false;
      // |step| moves on only after the call has returned true, so a step that is waiting for
      // something returns false and is tried again at the next tick. A step must not run a message
      // loop itself, or a tick could enter it twice.
      if (steps[step](box)) ++step;
      return step == steps.size();
    });
    return m_box->DoModal(GetModuleHandleA(nullptr), window());
  }

  // A message box shown over |box|: its title and texts; false while there is none.
  bool OnMessageBox(HWND box, std::string* title, std::vector<std::string>* texts) {
    std::vector<HWND> dialogs = ThreadDialogs(window());
    // The list also holds the box under test, so it is taken out; what is left is the message box.
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), box), dialogs.end());
    if (dialogs.empty()) return false;
    *title = WindowText(dialogs.front());
    *texts = ChildTexts(dialogs.front());
    PostMessageA(dialogs.front(), WM_COMMAND, IDOK, 0);
    return true;
  }

  std::unique_ptr<CParseOptionsDialog> m_box;
};

TEST_F(ParseOptionsDialogTest, ShowsTheOptionsOneALineAndTakesTheEditedOnes) {
  const ReadOptions read =
      ReadOptionsOf(Reader::kUniversalCtags, {"C:\\lib\\include", "D:\\sdk"}, {"PLUGIN_EXPORT"});
  std::string folders, defines;
  INT_PTR result =
      Run(read, {[&](HWND box) {
            folders = WindowText(GetDlgItem(box, IDC_INCLUDE_DIRS));
            defines = WindowText(GetDlgItem(box, IDC_DEFINES));
            SetDlgItemTextA(box, IDC_INCLUDE_DIRS, "D:\\sdk\r\n\r\n");
            // Tests the clean-up of lines: the empty end line is dropped and the spaces around
            // WIDE=unsigned int are cut, but the one inside the value stays.
            SetDlgItemTextA(box, IDC_DEFINES, "PLUGIN_EXPORT\r\n  WIDE=unsigned int \r\n");
            Click(box, IDOK);
            return true;
          }});

  EXPECT_EQ(folders, "C:\\lib\\include\r\nD:\\sdk\r\n");
  EXPECT_EQ(defines, "PLUGIN_EXPORT\r\n");
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(m_box->changed());
  const ReadOptions& taken = m_box->options();
  EXPECT_EQ(taken.m_preprocessor.m_includeFolders, std::vector<std::string>{"D:\\sdk"});
  EXPECT_EQ(taken.m_preprocessor.m_defines,
            (std::vector<std::string>{"PLUGIN_EXPORT", "WIDE=unsigned int"}));
  EXPECT_EQ(taken.reader(), Reader::kUniversalCtags);
}

TEST_F(ParseOptionsDialogTest, CancelOrOkWithoutEditsChangesNothing) {
  const ReadOptions read = ReadOptionsOf(Reader::kUniversalCtags, {"C:\\inc"}, {"A", "B=1"});
  const struct {
    const char* defines;  // typed in the box; null for none
    int button;
  } cases[] = {{nullptr, IDOK}, {"C=2", IDCANCEL}, {"A\r\n\r\n B=1", IDOK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defines ? c.defines : "(no edit)");
    INT_PTR result = Run(read, {[&](HWND box) {
                           if (c.defines) SetDlgItemTextA(box, IDC_DEFINES, c.defines);
                           Click(box, c.button);
                           return true;
                         }});
    EXPECT_EQ(result, c.button);
    EXPECT_FALSE(m_box->changed());
    EXPECT_EQ(m_box->options().m_preprocessor.m_defines, read.m_preprocessor.m_defines);
    EXPECT_EQ(m_box->options().m_preprocessor.m_includeFolders,
              read.m_preprocessor.m_includeFolders);
  }
}

TEST_F(ParseOptionsDialogTest, ABadDefineIsNamedAndTheBoxStaysOpen) {
  std::string title;
  std::vector<std::string> texts;
  bool openAfterMessage = false;
  INT_PTR result = Run(ReadOptionsOf(Reader::kUniversalCtags, {}, {}),
                       {[&](HWND box) {
                          // 1BAD starts with a digit, so it cannot be a macro name; GOOD before it
                          // shows that the message names the unfit line and not just the first.
                          SetDlgItemTextA(box, IDC_DEFINES, "GOOD\r\n1BAD=2\r\n");
                          Click(box, IDOK);
                          return true;
                        },
                        [&](HWND box) { return OnMessageBox(box, &title, &texts); },
                        [&](HWND box) {
                          // The message closes first; the box itself is one dialog.
                          if (ThreadDialogs(window()).size() > 1) return false;
                          openAfterMessage = IsWindowVisible(box) != FALSE;
                          SetDlgItemTextA(box, IDC_DEFINES, "GOOD\r\nBAD=2\r\n");
                          Click(box, IDOK);
                          return true;
                        }});

  EXPECT_EQ(title, READING_MESSAGE_TITLE);
  // The expected wording comes from CheckDefine itself, and it may be in any of the message box's
  // controls, as the button and icon are in the list too.
  EXPECT_NE(std::find(texts.begin(), texts.end(), CheckDefine("1BAD=2")), texts.end())
      << CheckDefine("1BAD=2");
  EXPECT_TRUE(openAfterMessage);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_box->options().m_preprocessor.m_defines, (std::vector<std::string>{"GOOD", "BAD=2"}));
}

TEST_F(ParseOptionsDialogTest, OpensCentredOnTheWindow) {
  RECT owner = {}, box = {};
  GetWindowRect(window(), &owner);
  Run(ReadOptionsOf(Reader::kUniversalCtags, {}, {}), {[&](HWND shown) {
        GetWindowRect(shown, &box);
        Click(shown, IDCANCEL);
        return true;
      }});
  // Halving an odd sum drops half a pixel, so the centres may differ by one.
  EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
}

// Universal Ctags reads every branch alike and takes no standard: the list is there but
// disabled. libclang's list is enabled and what is chosen in it is taken.
TEST_F(ParseOptionsDialogTest, OffersTheStandardsEnabledOnlyForClang) {
  const struct {
    Reader reader;
    std::string standard;
    std::string shown;
    bool enabled;
  } cases[] = {
      {Reader::kUniversalCtags, "", kDefaultStandard, false},
      {Reader::kClang, "", kDefaultStandard, true},
      {Reader::kClang, "c++20", "c++20", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ReaderName(c.reader) + (" " + c.standard));
    std::vector<std::string> items;
    std::string shown;
    // Starts as the opposite of what is expected, so a step that never ran cannot pass.
    bool enabled = !c.enabled;
    INT_PTR result = Run(ReadOptionsOf(c.reader, {}, {}, c.standard), {[&](HWND box) {
                           HWND list = GetDlgItem(box, IDC_STANDARD);
                           items = ListItems(list);
                           shown = WindowText(list);
                           enabled = IsWindowEnabled(list) != FALSE;
                           if (enabled) SendMessageA(list, CB_SETCURSEL, 0, 0);
                           Click(box, IDOK);
                           return true;
                         }});
    EXPECT_EQ(items, OfferedStandards());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(result, IDOK);
    // The first offered, chosen where the list is enabled.
    EXPECT_EQ(m_box->options().m_standard, c.enabled ? OfferedStandards().front() : c.shown);
  }
}

}  // namespace
}  // namespace tolvane
