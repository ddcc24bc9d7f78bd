// The main window made from template 129 and driven with real messages: drops, the
// browse dialog, Generate, the tree's check boxes and label edits, About and the ways
// to end it.
#include "app/win32/main_dialog.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "app/win32/tree_view_binding_tree.h"
#include "app/win32/win32_test_support.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "resources/dialog_geometry.h"
#include "resources/resource.h"
#include "tree/memory_tree.h"
#include "tree/output_area.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

// The tree and the generated text that loading |header| into a tree in memory gives.
struct Expected {
  std::string dump;
  std::string text;
};

// Runs the loader and the generator directly, with no window, so that a test compares the dialog
// with the same steps taken outside it. The capture is checked with EXPECT because ASSERT cannot
// be used in a function that returns a value.
Expected ExpectedFor(const std::string& header) {
  MemoryTree tree;
  EXPECT_EQ(Load(tree, ExuberantCtagsPath(), header), ToolOutput::kCaptured);
  StringOutputArea output;
  GenerateRegistration(tree, output);
  return {DumpTree(tree), output.text()};
}

using MainDialogTest = MainDialogFixture;

TEST_F(MainDialogTest, StartsEmptyWithTheFileNameFieldShowingNothing) {
  EXPECT_EQ(TreeDump(), "");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), "");
  EXPECT_EQ(m_dialog.fileName(), "");
  EXPECT_EQ(WindowText(window()), MAIN_CAPTION);
}

TEST_F(MainDialogTest, HasItsIconInBothSizes) {
  // WM_GETICON answers with the icon's handle, or 0 when the window has none of that size.
  EXPECT_NE(SendMessageA(window(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageA(window(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(MainDialogTest, AcceptsDroppedFiles) {
  EXPECT_TRUE(GetWindowLongA(window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(MainDialogTest, ADropOfOneFileLoadsItThroughTheTagGenerator) {
  const std::string header = TestHeader("shapes.h");
  Expected expected = ExpectedFor(header);
  // An empty expectation would also match a window that loaded nothing, so the test stops here if
  // the header gives no nodes.
  ASSERT_NE(expected.dump, "");

  Drop({header});

  EXPECT_EQ(TreeDump(), expected.dump);
  EXPECT_EQ(m_dialog.fileName(), header);
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), header);
  // A load leaves the output area alone.
  EXPECT_EQ(Output(), "");
}

TEST_F(MainDialogTest, ADropOfTwoFilesChangesNothing) {
  const std::string header = TestHeader("shapes.h");
  Drop({header});
  const std::string before = TreeDump();

  // The other file comes first, so a handler that simply took the first path of the drop would
  // change the file name and be noticed.
  Drop({TestHeader("other.h"), header});

  EXPECT_EQ(TreeDump(), before);
  EXPECT_EQ(m_dialog.fileName(), header);
}

TEST_F(MainDialogTest, ADroppedPathLongerThanTheOldLimitReachesLoadWhole) {
  // No such file: the generator starts all the same, finds nothing, and the tree is
  // emptied; the path shown is the whole one.
  Drop({TestHeader("shapes.h")});
  // The folder name alone has 300 characters, so the path is past MAX_PATH, which is 260, wherever
  // the test folder lies.
  std::string longPath = TestFolder() + std::string(300, 'a') + "\\b.h";

  Drop({longPath});

  EXPECT_EQ(m_dialog.fileName(), longPath);
  EXPECT_EQ(WindowText(control(IDC_FILENAME)), longPath);
  // The first drop filled the tree, so an empty dump shows that the second load cleared it.
  EXPECT_EQ(TreeDump(), "");
}

TEST_F(MainDialogTest, GenerateWritesWhatTheGeneratorWritesForTheSameHeader) {
  const std::string header = TestHeader("shapes.h");
  Drop({header});

  Command(IDC_GENERATE);

  EXPECT_EQ(Output(), ExpectedFor(header).text);
}

TEST_F(MainDialogTest, GenerateReplacesWhatTheUserTyped) {
  Drop({TestHeader("shapes.h")});
  SetWindowTextA(control(IDC_OUTPUT), "typed by the user");

  // Generate is run twice: the first run must replace the typed text, the second its own earlier
  // output rather than add to it.
  Command(IDC_GENERATE);
  Command(IDC_GENERATE);

  EXPECT_EQ(Output(), ExpectedFor(TestHeader("shapes.h")).text);
}

TEST_F(MainDialogTest, GenerateWithAnEmptyTreeEmptiesTheOutput) {
  SetWindowTextA(control(IDC_OUTPUT), "old text");
  Command(IDC_GENERATE);
  EXPECT_EQ(Output(), "");
}

TEST(MainDialogFirstPaint, NodesLoadedBeforeTheTreeFirstPaintsStayTicked) {
  // A user can drop a header before the window has painted its tree.
  CMainDialog dialog;
  ASSERT_NE(dialog.Create(GetModuleHandleA(nullptr), IDD_MAIN, nullptr), nullptr);
  const std::string header = TestHeader("shapes.h");
  // SendMessage returns only when the drop has been handled, so the nodes are in the tree before
  // ShowWindow lets it paint.
  SendMessageA(dialog.window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({header})), 0);

  ShowWindow(dialog.window(), SW_SHOW);
  // A tree view with check boxes can lose ticks that were set before it was ready to show them.
  // The dump is therefore taken only after the paint and the messages that follow it.
  UpdateWindow(dialog.window());
  PumpMessages();

  EXPECT_EQ(DumpTree(TreeViewBindingTree(GetDlgItem(dialog.window(), IDC_TREE))),
            ExpectedFor(header).dump);
  // The test made this window itself, without the fixture, so it also destroys it, and does so
  // while |dialog| is still in scope.
  DestroyWindow(dialog.window());
}

// Unticks the nodes at the given paths (class index, then child index or -1 for the
// class itself) in the window and in a tree in memory, and compares what Generate writes.
struct UntickCase {
  // Also the last part of the test's name, so it may hold only letters, digits and underscores and
  // must differ from case to case.
  const char* name;
  std::vector<std::pair<int, int>> nodes;
};

// GoogleTest finds this by the type's namespace and prints the name in its messages; without it
// the parameter would appear as raw bytes.
void PrintTo(const UntickCase& c, std::ostream* out) { *out << c.name; }

class MainDialogUntickTest : public MainDialogTest,
                             public testing::WithParamInterface<UntickCase> {};

TEST_P(MainDialogUntickTest, UntickedNodesChangeWhatGenerateWrites) {
  const std::string header = TestHeader("shapes.h");
  Drop({header});
  MemoryTree memory;
  ASSERT_EQ(Load(memory, ExuberantCtagsPath(), header), ToolOutput::kCaptured);

  // Both trees come from the same header, so the same steps lead to the same node in each. {0, 4}
  // stays on the first root, then goes to its first child and four siblings on; {0, -1} stops at
  // the root itself.
  for (const auto& [classIndex, childIndex] : GetParam().nodes) {
    HTREEITEM node = Root();
    NodeHandle memoryNode = memory.GetFirstRoot();
    for (int i = 0; i < classIndex; ++i) {
      node = TreeView_GetNextSibling(control(IDC_TREE), node);
      memoryNode = memory.GetNextSibling(memoryNode);
    }
    if (childIndex >= 0) {
      node = Child(node, childIndex);
      memoryNode = memory.GetFirstChild(memoryNode);
      for (int i = 0; i < childIndex; ++i) memoryNode = memory.GetNextSibling(memoryNode);
    }
    // A path that leads past the end of the window's tree stops the test here, before the null
    // item is passed to Untick.
    ASSERT_NE(node, nullptr);
    Untick(node);
    memory.SetCheckState(memoryNode, kUnticked);
  }
  StringOutputArea expected;
  GenerateRegistration(memory, expected);

  Command(IDC_GENERATE);

  EXPECT_EQ(Output(), expected.text());
  // Keeps the comparison above from passing when the unticked nodes make no difference to the
  // output at all.
  EXPECT_NE(Output(), ExpectedFor(header).text);
}

// The paths are positions in shapes.h, so adding or moving a member there can make a case point at
// another kind of node. The last case unticks two nodes before Generate runs once.
INSTANTIATE_TEST_SUITE_P(Nodes, MainDialogUntickTest,
                         testing::Values(UntickCase{"TheClass", {{0, -1}}},
                                         UntickCase{"AProperty", {{0, 1}}},
                                         UntickCase{"AnOverloadedMethod", {{0, 4}}},
                                         UntickCase{"PropertyAndMethod", {{0, 0}, {0, 2}}}),
                         [](const testing::TestParamInfo<UntickCase>& info) {
                           return info.param.name;
                         });

TEST_F(MainDialogTest, AnEditedLabelEndedWithEnterIsWhatGenerateWrites) {
  Drop({TestHeader("shapes.h")});
  HTREEITEM vec = Root();
  // The item handles stay valid through a label edit, so both can be fetched first and used again
  // below.
  HTREEITEM length = Child(vec, 2);

  EditLabel(vec, "vector", VK_RETURN);
  EditLabel(length, "float len()", VK_RETURN);

  TreeViewBindingTree tree(control(IDC_TREE));
  EXPECT_EQ(tree.GetLabel(vec), "vector");
  EXPECT_EQ(tree.GetLabel(length), "float len()");
  Command(IDC_GENERATE);
  std::string output = Output();
  // Position 0 means the class is registered before anything else is written. The label replaces
  // only the registered name; sizeof still uses the C++ name Vec.
  EXPECT_EQ(output.find("pEngine->RegisterObjectType(\"vector\", sizeof(Vec), asOBJ_CLASS);\r\n"),
            0u)
      << output;
  EXPECT_NE(output.find("pEngine->RegisterObjectMethod(\"vector\", \"float len()\", "
                        "asMETHOD(Vec,Length), asCALL_THISCALL);\r\n"),
            std::string::npos)
      << output;
  // The search includes the quotes: Vec as a registered name must be gone, while the bare Vec in
  // sizeof and asMETHOD has to stay.
  EXPECT_EQ(output.find("\"Vec\""), std::string::npos) << output;
}

TEST_F(MainDialogTest, AnEmptyLabelIsAccepted) {
  Drop({TestHeader("shapes.h")});

  EditLabel(Root(), "", VK_RETURN);

  Command(IDC_GENERATE);
  // The empty label goes into the output as it is, giving an empty name between the quotes, while
  // sizeof keeps Vec.
  EXPECT_EQ(Output().find("pEngine->RegisterObjectType(\"\", sizeof(Vec), asOBJ_CLASS);\r\n"), 0u);
}

TEST_F(MainDialogTest, AnEditCancelledWithEscapeKeepsTheOldLabel) {
  Drop({TestHeader("shapes.h")});
  HTREEITEM x = Child(Root(), 0);
  const std::string before = TreeViewBindingTree(control(IDC_TREE)).GetLabel(x);

  EditLabel(x, "int nothing", VK_ESCAPE);

  EXPECT_EQ(TreeViewBindingTree(control(IDC_TREE)).GetLabel(x), before);
  Command(IDC_GENERATE);
  // The escaped text must not reach the generator either, so the output is the same as for an
  // unedited load.
  EXPECT_EQ(Output(), ExpectedFor(TestHeader("shapes.h")).text);
}

TEST_F(MainDialogTest, ALoadAfterEditsStartsAfresh) {
  const std::string header = TestHeader("shapes.h");
  Drop({header});
  EditLabel(Root(), "vector", VK_RETURN);
  Untick(Child(Root(), 0));

  // The same file is dropped again, so a load that was skipped because the name had not changed
  // would leave the edit and the missing tick in the dump.
  Drop({header});

  EXPECT_EQ(TreeDump(), ExpectedFor(header).dump);
}

TEST_F(MainDialogTest, CancellingTheBrowseDialogKeepsTreeFileNameAndOutput) {
  const std::string header = TestHeader("shapes.h");
  Drop({header});
  Command(IDC_GENERATE);
  const std::string tree = TreeDump();
  const std::string output = Output();
  std::string shownName;

  // The browse dialog runs its own message loop inside Command, which returns only when the dialog
  // closes. The timer must therefore be started first; its ticks reach the dialog through that
  // loop.
  RepeatingTimer timer(50, [&] {
    return OnOtherDialog(window(), [&](HWND open) {
      // The dialog opens on the current file.
      char name[MAX_PATH] = {};
      HWND field = GetDlgItem(open, cmb13);
      // Depending on the dialog's style the file name is in the combo box cmb13 or in the edit
      // edt1, so the edit is used when there is no combo box.
      GetWindowTextA(field ? field : GetDlgItem(open, edt1), name, MAX_PATH);
      shownName = name;
      // Posted, so that this callback has returned before the dialog starts to close.
      PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
    });
  });
  Command(IDC_BROWSE);

  // The field may show the name with or without its folder, so only the name is looked for.
  EXPECT_NE(shownName.find("shapes.h"), std::string::npos) << shownName;
  EXPECT_EQ(TreeDump(), tree);
  EXPECT_EQ(Output(), output);
  EXPECT_EQ(m_dialog.fileName(), header);
}

TEST_F(MainDialogTest, AFileChosenInTheBrowseDialogIsLoaded) {
  const std::string header = TestHeader("shapes.h");

  RepeatingTimer timer(50, [&] {
    return OnOtherDialog(window(), [&](HWND open) {
      HWND field = GetDlgItem(open, cmb13);
      // The full path is typed, so the result does not depend on the folder the dialog opens in.
      SetWindowTextA(field ? field : GetDlgItem(open, edt1), header.c_str());
      PostMessageA(open, WM_COMMAND, IDOK, 0);
    });
  });
  Command(IDC_BROWSE);

  EXPECT_EQ(m_dialog.fileName(), header);
  EXPECT_EQ(TreeDump(), ExpectedFor(header).dump);
}

TEST_F(MainDialogTest, AboutOpensAtTheClientOriginAndClosesWithEscape) {
  POINT origin = {0, 0};
  // The box is compared by its client area, not its outer corner: the client point (0, 0) of each
  // window is turned into screen coordinates, and the two must be equal.
  ClientToScreen(window(), &origin);
  POINT about = {0, 0};
  std::string caption;

  RepeatingTimer timer(50, [&] {
    return OnOtherDialog(window(), [&](HWND box) {
      POINT client = {0, 0};
      ClientToScreen(box, &client);
      about = client;
      caption = WindowText(box);
      // Posted, because the dialog manager turns Escape into a cancel only for messages that its
      // loop takes from the queue.
      PostMessageA(box, WM_KEYDOWN, VK_ESCAPE, 0);
    });
  });
  Command(IDC_ABOUT);

  EXPECT_EQ(caption, ABOUT_CAPTION);
  EXPECT_EQ(about.x, origin.x);
  EXPECT_EQ(about.y, origin.y);
  EXPECT_TRUE(ThreadDialogs(window()).empty());
  EXPECT_TRUE(IsWindowVisible(window()));
}

// Differs from MAIN_DIALOG_CANCELLED and from -1, which the platform's modal call returns when it
// fails, so a run that timed out can be told apart.
constexpr INT_PTR kStuck = -2;

// Runs a new main window modally and, once it is up, takes |steps| one at a time, one
// every timer tick, so that what a step posts is handled by the modal loop before the
// next; returns the modal run's result. A window still running five seconds after the
// last step is ended with kStuck, with any box it opened, so that the test fails
// instead of waiting for ever.
INT_PTR RunModal(std::vector<std::function<void(HWND)>> steps) {
  CMainDialog dialog;
  size_t next = 0;
  DWORD lastStep = 0;
  RepeatingTimer timer(50, [&] {
    HWND window = dialog.window();
    // The timer is started before DoModal, so the first ticks may come before the window exists or
    // is shown; no step is used up by them.
    if (!window || !IsWindowVisible(window)) return false;
    if (next < steps.size()) {
      // |next| is advanced before the step runs, so a step that handles messages itself and lets
      // the timer tick again does not start a second time.
      steps[next++](window);
      lastStep = GetTickCount();
      return false;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // it gives 0x200, or 512 ms. |steps| must not be empty, or lastStep would still be 0 and the
    // window would be ended at once.
    if (GetTickCount() - lastStep < 5000) return false;
    // A box has its own modal loop inside the window's, so the boxes are closed too; otherwise the
    // window's loop could not get control back and finish.
    for (HWND box : ThreadDialogs(window)) PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    EndDialog(window, kStuck);
    return true;
  });
  return dialog.DoModal(GetModuleHandleA(nullptr), nullptr);
}

void FocusControl(HWND window, int id) {
  // TRUE says that the first parameter is a window handle rather than a direction.
  SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(window, id)), TRUE);
}

void ClickCancel(HWND window) {
  // Posted, so the step returns to the timer before the click ends the window.
  PostMessageA(GetDlgItem(window, IDC_CANCEL_BUTTON), BM_CLICK, 0, 0);
}

struct EndCase {
  const char* name;
  // A plain function pointer, so a lambda given here cannot capture anything.
  void (*end)(HWND window);
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class MainDialogEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(MainDialogEndTest, EndsTheModalRunWith1006) {
  // A window that ignores the case's message is ended with kStuck after five seconds, and the
  // comparison fails.
  EXPECT_EQ(RunModal({GetParam().end}), MAIN_DIALOG_CANCELLED);
}

// The three ways enter at different places: a click on the button, a key that the modal loop must
// translate, and a window-menu command sent to the window itself. They must all give the same
// result.
INSTANTIATE_TEST_SUITE_P(
    Ways, MainDialogEndTest,
    testing::Values(EndCase{"CancelButtonClicked", ClickCancel},
                    EndCase{"EscapeKey",
                            [](HWND w) {
                              PostMessageA(GetDlgItem(w, IDC_FILENAME), WM_KEYDOWN, VK_ESCAPE, 0);
                            }},
                    EndCase{"CloseBox",
                            [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(MainDialogModal, EnterDoesNotEndTheWindow) {
  bool openAfterEnter = false;
  // The second step posts the IDOK command that the dialog manager can make from Enter, so that it
  // is tested even if the key produced something else. The third looks at the window a tick later,
  // when both have been handled.
  INT_PTR result = RunModal({
      [](HWND w) { PostMessageA(GetDlgItem(w, IDC_FILENAME), WM_KEYDOWN, VK_RETURN, 0); },
      [](HWND w) { PostMessageA(w, WM_COMMAND, IDOK, 0); },
      [&](HWND w) { openAfterEnter = IsWindowVisible(w) != FALSE; },
      ClickCancel,
  });
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(result, MAIN_DIALOG_CANCELLED);
}

// The dialog manager gives Enter to the push button that has the focus; the Qt window
// does the same. The focus moves as Tab moves it, which makes the button the default.
TEST(MainDialogModal, EnterPressesTheFocusedButton) {
  const std::string header = TestHeader("shapes.h");
  std::string output;
  // Loading, pressing Enter and reading the output take separate steps, because the posted key is
  // handled only after its step has returned. Enter on the Cancel button then ends the run.
  INT_PTR result = RunModal({
      [&](HWND w) {
        SendMessageA(w, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({header})), 0);
        FocusControl(w, IDC_GENERATE);
      },
      [](HWND w) { PostMessageA(GetDlgItem(w, IDC_GENERATE), WM_KEYDOWN, VK_RETURN, 0); },
      [&](HWND w) {
        output = WindowText(GetDlgItem(w, IDC_OUTPUT));
        FocusControl(w, IDC_CANCEL_BUTTON);
      },
      [](HWND w) { PostMessageA(GetDlgItem(w, IDC_CANCEL_BUTTON), WM_KEYDOWN, VK_RETURN, 0); },
  });
  EXPECT_EQ(output, ExpectedFor(header).text);
  EXPECT_EQ(result, MAIN_DIALOG_CANCELLED);
}

TEST(MainDialogModal, OpensWithTheFocusInTheFileNameField) {
  bool focused = false;
  // The focus is read in the first step, before anything in the test has moved it.
  RunModal({[&](HWND w) { focused = GetFocus() == GetDlgItem(w, IDC_FILENAME); }, ClickCancel});
  EXPECT_TRUE(focused);
}

}  // namespace
}  // namespace tolvane
