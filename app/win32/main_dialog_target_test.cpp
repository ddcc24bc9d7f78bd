// The choice of target in the main window's system menu, driven as a user drives it:
// the menu's commands, drops, ticks, label edits and Generate, compared with the files
// the command line writes for the same headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
// The open dialog's control identifiers, which need windows.h first.
#include <dlgs.h>

#include "classic/exuberant_ctags.h"
#include "cpp/universal_ctags.h"
#include "process/test_support.h"
#include "resources/dialog_geometry.h"
#include "resources/target_choice.h"
#include "session/header_set_test_support.h"

namespace tolvane {
namespace {

std::string Golden(const std::string& name) {
  return ReadFile(BuildPath(TOLVANE_GOLDEN_DIR) + "/" + name);
}

// The golden files hold LF; the window writes CR LF in its place.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::string GoldenWithCrLf(const std::string& name) { return WithCrLf(Golden(name)); }

// The yard headers beside the tests, three that use each other's types, and their folder.
std::string YardFolder() { return TestFolder() + "testdata\\yard"; }
std::string Yard(const std::string& name) { return YardFolder() + "\\" + name; }

// The last four items of the system menu with either target chosen.
// The selection items are greyed until headers are shown under AngelScript 2.
const std::vector<std::string> kClassicChecked = {"-", "(*) Classic registration &lines #4112",
                                                  "AngelScript &2 source file #4128",
                                                  "(greyed) &Parse options... #4144",
                                                  "-",
                                                  "(greyed) Sa&ve selection... #4160",
                                                  "(greyed) &Open selection... #4176"};
const std::vector<std::string> kAs2Checked = {"-", "Classic registration &lines #4112",
                                              "(*) AngelScript &2 source file #4128",
                                              "&Parse options... #4144",
                                              "-",
                                              "(greyed) Sa&ve selection... #4160",
                                              "(greyed) &Open selection... #4176"};

class MainDialogTargetTest : public MainDialogFixture {
 protected:
  using MainDialogFixture::MainDialogFixture;

  // What the window menu sends when the user picks |command|.
  void Choose(UINT command) {
    SendMessageA(window(), WM_SYSCOMMAND, command, 0);
    PumpMessages();
  }

  // The system menu's item at |position| as a user sees it: "-" for a separator, else
  // its check mark ("(*) " a radio dot, "[x] " a tick, none when unchecked) or
  // "(greyed) ", its text and its command.
  std::string MenuItem(int position) const {
    char text[256] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    if (!GetMenuItemInfoA(GetSystemMenu(window(), FALSE), static_cast<UINT>(position), TRUE,
                          &info)) {
      return "(none)";
    }
    if (info.fType & MFT_SEPARATOR) return "-";
    // Unchecked items show no mark, whether or not they keep the radio type.
    std::string mark;
    if (info.fState & MFS_CHECKED) mark = (info.fType & MFT_RADIOCHECK) ? "(*) " : "[x] ";
    if (info.fState & MFS_GRAYED) mark += "(greyed) ";
    return mark + text + " #" + std::to_string(info.wID);
  }

  // The last |n| items of the system menu, in menu order.
  std::vector<std::string> LastMenuItems(int n) const {
    int count = GetMenuItemCount(GetSystemMenu(window(), FALSE));
    std::vector<std::string> items;
    for (int position = count - n; position < count; ++position)
      items.push_back(MenuItem(position));
    return items;
  }

  std::string Label(HTREEITEM node) const {
    return TreeViewBindingTree(control(IDC_TREE)).GetLabel(node);
  }

  HTREEITEM NextRoot(HTREEITEM node) const {
    return TreeView_GetNextSibling(control(IDC_TREE), node);
  }

  // The window shows the set |paths| name as one tree, the field |label|, and Generate
  // writes one file including each of its headers.
  void ExpectSet(const std::vector<std::string>& paths, const std::string& label) {
    // The window writes CR LF, as GenerateOptions does unless told otherwise.
    const SetInMemory expected = LoadSetInMemory(paths, GenerateOptions().m_lineEnd);
    ASSERT_EQ(expected.loaded, ToolOutput::kCaptured);
    EXPECT_EQ(WindowText(control(IDC_FILENAME)), label);
    EXPECT_EQ(m_dialog.fileName(), "");
    const std::string tree = TreeDump();
    // Classes of shed.h and of tool.h in the one tree.
    EXPECT_NE(tree.find("] Rack"), std::string::npos) << tree;
    EXPECT_NE(tree.find("] Handle"), std::string::npos) << tree;
    EXPECT_EQ(tree, expected.tree);
    Command(IDC_GENERATE);
    const std::string file = Output();
    for (const std::string& include : expected.set.m_includes)
      EXPECT_NE(file.find("#include " + include + "\r\n"), std::string::npos) << include;
    EXPECT_EQ(file, expected.file);
  }

  // The window is on the classic target with shapes.h as a classic load shows it, and
  // Generate writes the classic text.
  void ExpectClassicWithShapes() {
    EXPECT_EQ(m_dialog.target(), Target::kClassic);
    EXPECT_EQ(LastMenuItems(7), kClassicChecked);
    EXPECT_EQ(WindowText(window()), MAIN_CAPTION);
    EXPECT_EQ(TreeDump(), Golden("shapes_list.txt"));
    Command(IDC_GENERATE);
    EXPECT_EQ(Output(), GoldenWithCrLf("shapes.txt"));
  }
};

TEST_F(MainDialogTargetTest, StartsOnClassicWithItsItemsAtTheEndOfTheSystemMenu) {
  EXPECT_EQ(LastMenuItems(7), kClassicChecked);
  EXPECT_EQ(WindowText(window()), MAIN_CAPTION);
  EXPECT_EQ(m_dialog.target(), Target::kClassic);
}

TEST_F(MainDialogTargetTest, TheChosenTargetIsCheckedAndTheCaptionNamesAngelScript2) {
  Choose(IDM_TARGET_AS2);
  EXPECT_EQ(LastMenuItems(7), kAs2Checked);
  EXPECT_EQ(WindowText(window()), "Tolvane - AngelScript 2");
  EXPECT_EQ(m_dialog.target(), Target::kAs2);

  Choose(IDM_TARGET_CLASSIC);
  EXPECT_EQ(LastMenuItems(7), kClassicChecked);
  EXPECT_EQ(WindowText(window()), MAIN_CAPTION);
  EXPECT_EQ(m_dialog.target(), Target::kClassic);
}

TEST_F(MainDialogTargetTest, As2ShowsEachTypesKindAndGeneratesTheCommandLinesFile) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});

  EXPECT_EQ(TreeDump(), Golden("garden_as2_list.txt"));
  HTREEITEM bed = Root();
  HTREEITEM shed = NextRoot(bed);
  EXPECT_EQ(NodeText(bed), "Bed  (value type)");
  EXPECT_EQ(Label(bed), "Bed");
  EXPECT_EQ(NodeText(shed), "Shed  (reference type, counted)");
  EXPECT_EQ(Label(shed), "Shed");
  EXPECT_EQ(NodeText(Child(bed, 0)), "Bed()");
  EXPECT_EQ(NodeText(Child(bed, 6)), "garden::Bed Square(float)  (static)");
  EXPECT_EQ(Label(Child(bed, 6)), "garden::Bed Square(float)");

  Command(IDC_GENERATE);
  EXPECT_EQ(Output(), GoldenWithCrLf("garden_as2.txt"));
}

TEST_F(MainDialogTargetTest, ChoosingAs2ReadsTheLoadedHeaderAfresh) {
  const std::string header = TestHeader("garden.h");
  Drop({header});
  // The classic tree of garden.h: Season, then Shed.
  EditLabel(Root(), "Spring", VK_RETURN);
  Untick(NextRoot(Root()));
  ASSERT_EQ(TreeDump(), "[x] Spring\n[ ] Shed\n");

  Choose(IDM_TARGET_AS2);

  EXPECT_EQ(m_dialog.fileName(), header);
  EXPECT_EQ(TreeDump(), Golden("garden_as2_list.txt"));
  Command(IDC_GENERATE);
  EXPECT_EQ(Output(), GoldenWithCrLf("garden_as2.txt"));
}

TEST_F(MainDialogTargetTest, AnUntickedClassIsLeftOutOfTheFileAndListed) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});

  Untick(NextRoot(Root()));
  Command(IDC_GENERATE);

  std::string output = Output();
  EXPECT_EQ(output.find("RegisterObjectType(\"Shed\""), std::string::npos) << output;
  EXPECT_EQ(output.find("asBEHAVE_FACTORY"), std::string::npos) << output;
  EXPECT_NE(
      output.find("  if ((r = engine->RegisterObjectType(\"Bed\", sizeof(garden::Bed), "
                  "ValueTypeFlags<garden::Bed>(asOBJ_APP_CLASS_ALLFLOATS))) < 0) return r;\r\n"),
      std::string::npos)
      << output;
  EXPECT_NE(output.find("\r\n//   garden::Shed: unticked\r\n"), std::string::npos) << output;
}

TEST_F(MainDialogTargetTest, ARenamedClassIsRegisteredUnderItsNewNameAndKeepsItsNote) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});

  EditLabel(Root(), "Patch", VK_RETURN);

  EXPECT_EQ(NodeText(Root()), "Patch  (value type)");
  EXPECT_EQ(Label(Root()), "Patch");
  Command(IDC_GENERATE);
  std::string output = Output();
  EXPECT_NE(
      output.find("  if ((r = engine->RegisterObjectType(\"Patch\", sizeof(garden::Bed), "
                  "ValueTypeFlags<garden::Bed>(asOBJ_APP_CLASS_ALLFLOATS))) < 0) return r;\r\n"),
      std::string::npos)
      << output;
  EXPECT_NE(output.find("  if ((r = engine->RegisterObjectProperty(\"Patch\", \"float width\", "
                        "asOFFSET(garden::Bed, width))) < 0) return r;\r\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("(\"Bed\""), std::string::npos) << output;
  EXPECT_EQ(output.find("value type)\""), std::string::npos) << output;
}

TEST_F(MainDialogTargetTest, TheEditBoxHoldsTheLabelAloneAndEscapeKeepsLabelAndNote) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});
  HTREEITEM shed = NextRoot(Root());

  HWND edit = reinterpret_cast<HWND>(
      SendMessageA(control(IDC_TREE), TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(shed)));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(WindowText(edit), "Shed");
  SetWindowTextA(edit, "Hut");
  PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  PumpMessages();

  EXPECT_EQ(NodeText(shed), "Shed  (reference type, counted)");
  EXPECT_EQ(Label(shed), "Shed");
}

TEST_F(MainDialogTargetTest, ChoosingClassicReadsTheHeaderAgainWithoutNotes) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});
  HTREEITEM shed = NextRoot(Root());
  EditLabel(shed, "Hut", VK_RETURN);
  Untick(shed);

  Choose(IDM_TARGET_CLASSIC);

  // Exuberant Ctags and the classic patterns find only these two in garden.h.
  EXPECT_EQ(TreeDump(),
            "[x] Season\n"
            "[x] Shed\n");
  EXPECT_EQ(NodeText(NextRoot(Root())), "Shed");
  Command(IDC_GENERATE);
  EXPECT_EQ(Output(),
            "pEngine->RegisterObjectType(\"Season\", sizeof(Season), asOBJ_CLASS);\r\n\r\n"
            "pEngine->RegisterObjectType(\"Shed\", sizeof(Shed), asOBJ_CLASS);\r\n\r\n");
}

TEST_F(MainDialogTargetTest, BackOnClassicGenerateWritesTheClassicTextByteForByte) {
  Choose(IDM_TARGET_AS2);
  Choose(IDM_TARGET_CLASSIC);

  Drop({TestHeader("shapes.h")});

  ExpectClassicWithShapes();
}

TEST_F(MainDialogTargetTest, ChoosingTheCheckedTargetAgainKeepsTicksAndEdits) {
  Choose(IDM_TARGET_AS2);
  Drop({TestHeader("garden.h")});
  EditLabel(Root(), "Patch", VK_RETURN);
  Untick(NextRoot(Root()));
  const std::string before = TreeDump();

  Choose(IDM_TARGET_AS2);

  EXPECT_EQ(TreeDump(), before);
  EXPECT_EQ(Label(Root()), "Patch");
}

TEST_F(MainDialogTargetTest, As2LoadsDroppedHeadersAndFoldersAsOneSet) {
  struct Case {
    std::vector<std::string> paths;
    std::string label;
  };
  const std::string shed = Yard("shed.h"), tool = Yard("tool.h");
  const Case cases[] = {
      {{shed, tool}, shed + ", " + tool + " (2 headers)"},
      {{YardFolder()}, YardFolder() + " (3 headers)"},
      {{YardFolder(), tool}, YardFolder() + ", " + tool + " (3 headers)"},
  };
  Choose(IDM_TARGET_AS2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Drop({TestHeader("garden.h")});
    Drop(c.paths);
    ExpectSet(c.paths, c.label);
  }
  // One header alone still loads as itself.
  Drop({shed});
  EXPECT_EQ(m_dialog.fileName(), shed);
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), shed);
}

TEST_F(MainDialogTargetTest, As2DropOfAFolderWithoutHeadersChangesNothing) {
  const std::string empty = TestFolder() + "testdata\\no headers";
  CreateDirectoryA(empty.c_str(), nullptr);
  ASSERT_TRUE(IsFolder(empty));
  Choose(IDM_TARGET_AS2);
  const std::string header = TestHeader("garden.h");
  Drop({header});
  const std::string tree = TreeDump();

  Drop({empty});

  EXPECT_EQ(m_dialog.fileName(), header);
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), header);
  EXPECT_EQ(TreeDump(), tree);
}

TEST_F(MainDialogTargetTest, ChoosingClassicLetsTheSetGo) {
  Choose(IDM_TARGET_AS2);
  Drop({YardFolder()});
  ASSERT_NE(TreeDump(), "");

  Choose(IDM_TARGET_CLASSIC);

  EXPECT_EQ(TreeDump(), "");
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), "");
  Command(IDC_GENERATE);
  EXPECT_EQ(Output(), "");
  Drop({TestHeader("shapes.h")});
  ExpectClassicWithShapes();
}

// EnumChildWindows' callback, which keeps the first list view in the HWND at |found|.
// A callback of the Windows API, so of its calling convention: on 32-bit Windows no
// lambda converts to it.
BOOL CALLBACK FindListView(HWND child, LPARAM found) {
  char name[32] = {};
  GetClassNameA(child, name, sizeof name);
  if (lstrcmpiA(name, WC_LISTVIEWA) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

// Whether the open dialog |open| lets several files be chosen: its list of files then
// takes more than one selection.
bool ListsForSeveralChoices(HWND open) {
  HWND list = nullptr;
  EnumChildWindows(open, FindListView, reinterpret_cast<LPARAM>(&list));
  EXPECT_NE(list, nullptr) << "the open dialog shows no list of files";
  return list && !(GetWindowLongA(list, GWL_STYLE) & LVS_SINGLESEL);
}

TEST_F(MainDialogTargetTest, OnlyAs2sBrowseDialogLetsSeveralFilesBeChosen) {
  const struct {
    UINT target;
    bool several;
  } cases[] = {{IDM_TARGET_CLASSIC, false}, {IDM_TARGET_AS2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Choose(c.target);
    bool several = !c.several;
    RepeatingTimer timer(50, [&] {
      return OnOtherDialog(window(), [&](HWND open) {
        several = ListsForSeveralChoices(open);
        PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
      });
    });
    Command(IDC_BROWSE);
    EXPECT_EQ(several, c.several);
  }
}

TEST_F(MainDialogTargetTest, As2BrowseLoadsSeveralChosenHeadersAsOneSet) {
  Choose(IDM_TARGET_AS2);

  RepeatingTimer timer(50, [&] {
    return OnOtherDialog(window(), [&](HWND open) {
      HWND field = GetDlgItem(open, cmb13);
      if (!field) field = GetDlgItem(open, edt1);
      // A folder typed and confirmed is entered; the names then are taken from it.
      SetWindowTextA(field, YardFolder().c_str());
      SendMessageA(open, WM_COMMAND, IDOK, 0);
      SetWindowTextA(field, "\"shed.h\" \"tool.h\"");
      PostMessageA(open, WM_COMMAND, IDOK, 0);
    });
  });
  Command(IDC_BROWSE);

  const std::string shed = Yard("shed.h"), tool = Yard("tool.h");
  ExpectSet({shed, tool}, shed + ", " + tool + " (2 headers)");
}

#ifdef TOLVANE_AS2_BUILT_DIR
// Every engine fixture, dropped under AngelScript 2, generates the file the build wrote
// for the engine tests, with CR LF for its LF. In a cross build that file comes from the
// build machine's tolvane-cli and Universal Ctags, this window's from uctags.exe.
TEST_F(MainDialogTargetTest, As2GeneratesTheFilesTheEngineTestsRun) {
  Choose(IDM_TARGET_AS2);
  const std::vector<std::string> fixtures = BuiltAs2Fixtures();
  ASSERT_FALSE(fixtures.empty());
  for (const std::string& fixture : fixtures) {
    SCOPED_TRACE(fixture);
    Drop({BuildPath(TOLVANE_AS2_FIXTURE_DIR) + "/" + fixture + ".h"});
    Command(IDC_GENERATE);
    EXPECT_EQ(Output(),
              WithCrLf(ReadFile(BuildPath(TOLVANE_AS2_BUILT_DIR) + "/" + fixture + "_as2.cpp")));
  }
}
#endif

// A window whose Universal Ctags is not where it looks.
class MainDialogMissingUctagsTest : public MainDialogTargetTest {
 protected:
  MainDialogMissingUctagsTest() : MainDialogTargetTest({ExuberantCtagsPath(), MissingUctags()}) {}

  static std::string MissingUctags() { return TestFolder() + "missing\\uctags.exe"; }
};

TEST_F(MainDialogMissingUctagsTest, ChoosingAs2NamesTheMissingFileAndChangesNothing) {
  Drop({TestHeader("shapes.h")});
  std::string title;
  std::vector<std::string> texts;

  RepeatingTimer timer(50, [&] {
    return OnOtherDialog(window(), [&](HWND box) {
      title = WindowText(box);
      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(WindowText(child));
      }
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
  });
  Choose(IDM_TARGET_AS2);

  EXPECT_EQ(title, "Tolvane - AngelScript 2");
  const std::string message = UniversalCtagsMissingText(MissingUctags());
  EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end()) << message;
  EXPECT_TRUE(ThreadDialogs(window()).empty());
  ExpectClassicWithShapes();
}

// A window whose Universal Ctags is there but is no program.
class MainDialogBrokenUctagsTest : public MainDialogTargetTest {
 protected:
  MainDialogBrokenUctagsTest()
      : MainDialogTargetTest({ExuberantCtagsPath(), TestHeader("garden.h")}) {}
};

TEST_F(MainDialogBrokenUctagsTest, ATagGeneratorThatCannotStartLeavesTheWindowAsItWas) {
  Drop({TestHeader("shapes.h")});

  Choose(IDM_TARGET_AS2);

  ExpectClassicWithShapes();
}

}  // namespace
}  // namespace tolvane
