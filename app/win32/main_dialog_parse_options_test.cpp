// The main window's "Parse options..." as a user meets it: the window menu's item, the
// box it opens, and the header or set shown read afresh with what was given there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "resources/parse_options.h"
#include "resources/target_choice.h"

namespace tolvane {
namespace {

// Universal Ctags reads the declarations of this header only when PLUGIN_EXPORT and
// WIDE are defined: it takes an unknown word before a declaration for its type.
std::string PluginHeader() {
  const std::string path = TestHeader("plugin.h");
  std::ofstream(path, std::ios::binary) << "PLUGIN_EXPORT int Answer();\nWIDE Wide();\n";
  return path;
}

constexpr char kPluginDefines[] = "PLUGIN_EXPORT\r\nWIDE=unsigned int\r\n";

class MainDialogParseOptionsTest : public MainDialogFixture {
 protected:
  void Choose(UINT command) {
    SendMessageA(window(), WM_SYSCOMMAND, command, 0);
    PumpMessages();
  }

  // Opens "Parse options..." from the window menu, types |defines| and clicks OK.
  // Returns the defines the box showed as it opened.
  std::string GiveDefines(const std::string& defines) {
    std::string shown;
    RepeatingTimer timer(50, [&] {
      return OnOtherDialog(window(), [&](HWND box) {
        shown = WindowText(GetDlgItem(box, IDC_DEFINES));
        SetDlgItemTextA(box, IDC_DEFINES, defines.c_str());
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      });
    });
    Choose(IDM_PARSE_OPTIONS);
    return shown;
  }

  bool ItemGreyed() const {
    return (GetMenuState(GetSystemMenu(window(), FALSE), IDM_PARSE_OPTIONS, MF_BYCOMMAND) &
            MF_GRAYED) != 0;
  }
};

TEST_F(MainDialogParseOptionsTest, TheItemIsGreyedAndOpensNothingUnlessAs2IsChosen) {
  const struct {
    UINT target;
    bool greyed;
  } cases[] = {{IDM_TARGET_CLASSIC, true}, {IDM_TARGET_AS2, false}, {IDM_TARGET_CLASSIC, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Choose(c.target);
    bool opened = false;
    RepeatingTimer timer(50, [&] {
      return OnOtherDialog(window(), [&](HWND box) {
        opened = true;
        PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
      });
    });
    Choose(IDM_PARSE_OPTIONS);
    EXPECT_EQ(ItemGreyed(), c.greyed);
    EXPECT_EQ(opened, !c.greyed);
  }
}

TEST_F(MainDialogParseOptionsTest, TheMembersShowOnceTheDefinesTheyNeedAreGiven) {
  const std::string plugin = PluginHeader();
  const std::string tool = TestHeader("yard\\tool.h");
  const struct {
    std::vector<std::string> paths;
    std::string field;
  } cases[] = {
      {{plugin}, plugin},
      {{plugin, tool}, plugin + ", " + tool + " (2 headers)"},
  };
  Choose(IDM_TARGET_AS2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    GiveDefines("");
    Drop(c.paths);
    ASSERT_EQ(WindowText(control(IDC_FILENAME)), c.field);
    EXPECT_EQ(TreeDump().find("Wide"), std::string::npos) << TreeDump();

    GiveDefines(kPluginDefines);

    const std::string tree = TreeDump();
    EXPECT_NE(tree.find("[x] int Answer()\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("[x] uint Wide()\n"), std::string::npos) << tree;
    EXPECT_EQ(WindowText(control(IDC_FILENAME)), c.field);
    Command(IDC_GENERATE);
    EXPECT_NE(Output().find("\"uint Wide()\""), std::string::npos) << Output();
  }
}

TEST_F(MainDialogParseOptionsTest, TheOptionsOutlastAChangeOfTarget) {
  Choose(IDM_TARGET_AS2);
  Drop({PluginHeader()});
  EXPECT_EQ(GiveDefines(kPluginDefines), "");

  Choose(IDM_TARGET_CLASSIC);
  Choose(IDM_TARGET_AS2);

  EXPECT_EQ(TreeDump(), "[x] int Answer()\n[x] uint Wide()\n");
  EXPECT_EQ(GiveDefines(kPluginDefines), kPluginDefines);
}

// OK with the options as they were, even typed anew, reads nothing again: the user's
// ticks stay. Other options read the header afresh, and the ticks start over.
TEST_F(MainDialogParseOptionsTest, OnlyChangedOptionsReadTheHeaderAgain) {
  const struct {
    const char* defines;
    const char* tree;
  } cases[] = {
      {"PLUGIN_EXPORT\r\n\r\n  WIDE=unsigned int", "[ ] int Answer()\n[x] uint Wide()\n"},
      {"PLUGIN_EXPORT\r\nWIDE=int", "[x] int Answer()\n[x] int Wide()\n"},
  };
  Choose(IDM_TARGET_AS2);
  Drop({PluginHeader()});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defines);
    GiveDefines(kPluginDefines);
    Untick(Root());

    GiveDefines(c.defines);

    EXPECT_EQ(TreeDump(), c.tree);
  }
}

}  // namespace
}  // namespace tolvane
