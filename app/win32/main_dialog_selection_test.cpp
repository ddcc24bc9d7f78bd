// The window menu's "Save selection..." and "Open selection..." as a user meets them:
// greyed unless AngelScript 2 shows headers, a selection made in the tree saved through
// the real save dialog and opened on a fresh reading, and the messages about files that
// do not fit the headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/win32/main_dialog_fixture.h"
#include "resources/selection_items.h"
#include "resources/target_choice.h"
#include "session/selection_commands.h"

namespace tolvane {
namespace {

// What the dialogs a command opened showed.
struct Dialogs {
  bool fileDialog = false;
  std::string messageTitle;
  std::vector<std::string> messageTexts;  // the texts of the message box's controls

  bool MessageStartsWith(const std::string& start) const {
    return std::any_of(messageTexts.begin(), messageTexts.end(),
                       [&](const std::string& text) { return text.rfind(start, 0) == 0; });
  }
};

class MainDialogSelectionTest : public MainDialogFixture {
 protected:
  void Choose(UINT command) {
    SendMessageA(window(), WM_SYSCOMMAND, command, 0);
    PumpMessages();
  }

  // The node labelled |label|, at any depth; null when there is none.
  HTREEITEM Node(const std::string& label) const {
    for (HTREEITEM root = Root(); root; root = TreeView_GetNextSibling(control(IDC_TREE), root)) {
      if (NodeText(root) == label) return root;
      for (HTREEITEM child = Child(root, 0); child;
           child = TreeView_GetNextSibling(control(IDC_TREE), child))
        if (NodeText(child) == label) return child;
    }
    return nullptr;
  }

  bool Greyed(UINT command) const {
    return (GetMenuState(GetSystemMenu(window(), FALSE), command, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }

  // Gives |command| from the window menu, types |path| in the file dialog it opens and
  // confirms, and closes the message box that may follow, noting what they showed.
  Dialogs ChooseFile(UINT command, const std::string& path) {
    Dialogs dialogs;
    std::vector<HWND> handled;
    RepeatingTimer timer(50, [&] {
      for (HWND box : ThreadDialogs(window())) {
        if (std::find(handled.begin(), handled.end(), box) != handled.end()) continue;
        handled.push_back(box);
        HWND field = GetDlgItem(box, cmb13);
        if (!field) field = GetDlgItem(box, edt1);
        if (field) {
          dialogs.fileDialog = true;
          SetWindowTextA(field, path.c_str());
        } else {
          dialogs.messageTitle = WindowText(box);
          for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            dialogs.messageTexts.push_back(WindowText(child));
        }
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      }
      return false;
    });
    Choose(command);
    return dialogs;
  }

  static std::string SelectionFile(const std::string& name, const std::string& text) {
    const std::string path = TestFolder() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
};

const std::string kGeo = TestHeader("selection\\geo.h");

// Only AngelScript 2 with headers shown takes a selection; a greyed item opens nothing.
TEST_F(MainDialogSelectionTest, TheItemsAreGreyedUnlessAs2ShowsHeaders) {
  const std::string file = SelectionFile("opened.tvsel", "untick geo::Point::x\n");
  const struct {
    UINT target;
    bool drop;
    bool greyed;
  } steps[] = {
      {IDM_TARGET_CLASSIC, false, true},
      {IDM_TARGET_CLASSIC, true, true},
      {IDM_TARGET_AS2, false, false},  // the header shown is read again
      {IDM_TARGET_CLASSIC, false, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.target);
    Choose(step.target);
    if (step.drop) Drop({kGeo});
    EXPECT_EQ(Greyed(IDM_SAVE_SELECTION), step.greyed);
    EXPECT_EQ(Greyed(IDM_OPEN_SELECTION), step.greyed);
    EXPECT_EQ(ChooseFile(IDM_OPEN_SELECTION, file).fileDialog, !step.greyed);
  }
}

TEST_F(MainDialogSelectionTest, As2WithoutHeadersGreysTheItems) {
  Choose(IDM_TARGET_AS2);
  EXPECT_TRUE(Greyed(IDM_SAVE_SELECTION));
  EXPECT_TRUE(Greyed(IDM_OPEN_SELECTION));
}

// Unticks and a label made in the tree and saved give a fresh reading of the header,
// once the file is opened, the same tree and output.
TEST_F(MainDialogSelectionTest, ASavedSelectionOpenedOnAFreshReadingGivesTheSameOutput) {
  Choose(IDM_TARGET_AS2);
  Drop({kGeo});
  const std::string freshTree = TreeDump();
  Command(IDC_GENERATE);
  const std::string freshOutput = Output();
  for (const char* label : {"float y", "void Set(int)"}) {
    ASSERT_NE(Node(label), nullptr) << label << "\n" << freshTree;
    Untick(Node(label));
  }
  ASSERT_NE(Node("float Length() const"), nullptr) << freshTree;
  EditLabel(Node("float Length() const"), "float Len() const", VK_RETURN);
  const std::string file = TestFolder() + "round.tvsel";
  DeleteFileA(file.c_str());

  // Named without its extension, the file gets the selection's.
  const Dialogs saved = ChooseFile(IDM_SAVE_SELECTION, TestFolder() + "round");
  EXPECT_TRUE(saved.fileDialog);
  EXPECT_EQ(saved.messageTitle, "");
  ASSERT_TRUE(Exists(file));
  const std::string tree = TreeDump();
  Command(IDC_GENERATE);
  const std::string output = Output();
  ASSERT_NE(output, freshOutput);

  Drop({kGeo});
  ASSERT_EQ(TreeDump(), freshTree);
  EXPECT_EQ(ChooseFile(IDM_OPEN_SELECTION, file).messageTitle, "");

  EXPECT_EQ(TreeDump(), tree);
  Command(IDC_GENERATE);
  EXPECT_EQ(Output(), output);
}

// A malformed line is named with its file and number, and nothing is applied; keys
// that name nothing are listed, and the rest is applied.
TEST_F(MainDialogSelectionTest, OpeningTellsWhatDoesNotFit) {
  const std::string file = TestFolder() + "tried.tvsel";
  const struct {
    const char* text;
    std::string message;
    bool applied;
  } cases[] = {
      {"untick geo::Point::x\nlabel geo::Point::y float z\n", file + ":2: ", false},
      {"untick geo::Point::x\nuntick geo::Point::z\n"
       "label geo::Point::Length() const => float Len() const\n",
       UnmatchedSelectionText({"geo::Point::z"}, "\r\n"), true},
  };
  Choose(IDM_TARGET_AS2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Drop({kGeo});
    const std::string before = TreeDump();
    ASSERT_NE(Node("float x"), nullptr) << before;
    SelectionFile("tried.tvsel", c.text);

    const Dialogs dialogs = ChooseFile(IDM_OPEN_SELECTION, file);

    EXPECT_EQ(dialogs.messageTitle, SELECTION_MESSAGE_TITLE);
    EXPECT_TRUE(dialogs.MessageStartsWith(c.message)) << c.message;
    if (!c.applied) {
      EXPECT_EQ(TreeDump(), before);
      continue;
    }
    EXPECT_EQ(TreeViewBindingTree(control(IDC_TREE)).GetCheckState(Node("float x")), kUnticked);
    EXPECT_EQ(Node("float Length() const"), nullptr);
    EXPECT_NE(Node("float Len() const"), nullptr) << TreeDump();
  }
}

}  // namespace
}  // namespace tolvane
