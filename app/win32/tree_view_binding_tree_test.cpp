// The binding tree's operations on the main window's real tree-view control.
#include "app/win32/tree_view_binding_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/win32/main_dialog_fixture.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

std::unique_ptr<BindingItem> Item(BindingItem::Kind kind, const std::string& name) {
  auto item = std::make_unique<BindingItem>();
  item->m_kind = kind;
  item->m_name = name;
  return item;
}

std::unique_ptr<BindingItem> NotedItem(const std::string& name, const std::string& note) {
  auto item = Item(BindingItem::kClass, name);
  item->m_note = note;
  return item;
}

class TreeViewBindingTreeTest : public MainDialogFixture {
 protected:
  TreeViewBindingTree tree() const { return TreeViewBindingTree(control(IDC_TREE)); }
};

TEST_F(TreeViewBindingTreeTest, InsertsInOrderAndWalksTwoLevels) {
  TreeViewBindingTree t = tree();
  NodeHandle vec = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
  NodeHandle x = t.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
  NodeHandle length = t.InsertNode(vec, "float  Length()", Item(BindingItem::kMethod, "Length"));
  NodeHandle box = t.InsertNode(nullptr, "Box", Item(BindingItem::kClass, "Box"));
  for (NodeHandle n : {vec, x, box}) t.SetCheckState(n, kTicked);
  t.SetCheckState(length, kUnticked);

  EXPECT_EQ(DumpTree(t),
            "[x] Vec\n"
            "  [x] float x;\n"
            "  [ ] float  Length()\n"
            "[x] Box\n");
  EXPECT_EQ(t.GetFirstChild(x), nullptr);
  EXPECT_EQ(t.GetItem(x)->m_name, "x");
  EXPECT_EQ(t.GetItem(x)->m_kind, BindingItem::kProperty);
}

TEST_F(TreeViewBindingTreeTest, CheckMarksRoundTrip) {
  TreeViewBindingTree t = tree();
  NodeHandle node = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
  for (int mark : {kTicked, kUnticked, kTicked}) {
    t.SetCheckState(node, mark);
    EXPECT_EQ(t.GetCheckState(node), mark);
  }
}

TEST_F(TreeViewBindingTreeTest, LabelsOfAnyLengthAreReadWhole) {
  TreeViewBindingTree t = tree();
  for (size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 511u, 512u, 3000u}) {
    std::string label;
    for (size_t i = 0; i < length; ++i) label.push_back(static_cast<char>('a' + i % 26));
    NodeHandle node = t.InsertNode(nullptr, label, Item(BindingItem::kClass, "C"));
    EXPECT_EQ(t.GetLabel(node), label) << length;
  }
}

TEST_F(TreeViewBindingTreeTest, ClearTreeDeletesEveryNode) {
  TreeViewBindingTree t = tree();
  NodeHandle vec = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
  t.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
  t.ClearTree();
  EXPECT_EQ(t.GetFirstRoot(), nullptr);
  EXPECT_EQ(TreeView_GetCount(control(IDC_TREE)), 0u);
}

// A load fills the control with its drawing suspended. The control itself must hold back
// the upkeep it does for every inserted item (its scroll bar shows it), not only the
// screen, and catch up once drawing resumes: a large header has a hundred thousand items.
TEST_F(TreeViewBindingTreeTest, SuspendedDrawingHoldsTheControlsUpkeepUntilItResumes) {
  TreeViewBindingTree t = tree();
  auto scrollRange = [&] {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    return GetScrollInfo(control(IDC_TREE), SB_VERT, &info) ? info.nMax : 0;
  };
  t.SuspendDrawing();
  for (int i = 0; i < 200; ++i)
    t.InsertNode(nullptr, "Class" + std::to_string(i), Item(BindingItem::kClass, "C"));
  int whileSuspended = scrollRange();
  t.ResumeDrawing();
  EXPECT_EQ(whileSuspended, 0);
  EXPECT_GE(scrollRange(), 199);
}

TEST_F(TreeViewBindingTreeTest, ANoteFollowsTheLabelInTheNodesTextButNotInItsLabel) {
  TreeViewBindingTree t = tree();
  NodeHandle bed = t.InsertNode(nullptr, "Bed", NotedItem("Bed", "value type"));
  NodeHandle vec = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
  for (NodeHandle n : {bed, vec}) t.SetCheckState(n, kTicked);

  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(bed)), "Bed  (value type)");
  EXPECT_EQ(t.GetLabel(bed), "Bed");
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(vec)), "Vec");
  EXPECT_EQ(t.GetLabel(vec), "Vec");
  EXPECT_EQ(DumpTree(t), "[x] Bed  (value type)\n[x] Vec\n");
}

TEST_F(TreeViewBindingTreeTest, ALabelEndingLikeItsNoteKeepsThatEnding) {
  TreeViewBindingTree t = tree();
  NodeHandle node = t.InsertNode(nullptr, "Bed  (value type)", NotedItem("Bed", "value type"));
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(node)), "Bed  (value type)  (value type)");
  EXPECT_EQ(t.GetLabel(node), "Bed  (value type)");
}

TEST_F(TreeViewBindingTreeTest, AnEndedEditPutsTheNoteBackAfterTheNewLabel) {
  TreeViewBindingTree t = tree();
  NodeHandle bed = t.InsertNode(nullptr, "Bed", NotedItem("Bed", "value type"));

  EXPECT_FALSE(t.EndLabelEdit(bed, "Patch"));
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(bed)), "Patch  (value type)");
  EXPECT_EQ(t.GetLabel(bed), "Patch");
  // Cancelled: the control keeps the text it has.
  EXPECT_TRUE(t.EndLabelEdit(bed, nullptr));
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(bed)), "Patch  (value type)");
}

TEST_F(TreeViewBindingTreeTest, ALabelSetKeepsTheNoteAfterIt) {
  TreeViewBindingTree t = tree();
  NodeHandle bed = t.InsertNode(nullptr, "Bed", NotedItem("Bed", "value type"));
  NodeHandle vec = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
  t.SetLabel(bed, "Patch");
  t.SetLabel(vec, "Vector");
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(bed)), "Patch  (value type)");
  EXPECT_EQ(t.GetLabel(bed), "Patch");
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(vec)), "Vector");
  EXPECT_EQ(t.GetLabel(vec), "Vector");
}

TEST_F(TreeViewBindingTreeTest, AnEndedEditOfANodeWithoutANoteIsLeftToTheControl) {
  TreeViewBindingTree t = tree();
  NodeHandle vec = t.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));

  EXPECT_TRUE(t.EndLabelEdit(vec, "Vector"));
  EXPECT_EQ(NodeText(static_cast<HTREEITEM>(vec)), "Vec");
}

}  // namespace
}  // namespace tolvane
