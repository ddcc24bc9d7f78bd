#include "scan/memory_tree.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

std::unique_ptr<BindingItem> Item(const char* name) {
  auto item = std::make_unique<BindingItem>();
  item->m_name = name;
  return item;
}

TEST(MemoryTree, AppendsInOrderAndWalksTwoLevels) {
  MemoryTree tree;
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
  NodeHandle a = tree.InsertNode(nullptr, "A", Item("a"));
  NodeHandle b = tree.InsertNode(nullptr, "B", Item("b"));
  NodeHandle a1 = tree.InsertNode(a, "A1", Item("a1"));
  NodeHandle a2 = tree.InsertNode(a, "A2", Item("a2"));

  EXPECT_EQ(tree.GetFirstRoot(), a);
  EXPECT_EQ(tree.GetNextSibling(a), b);
  EXPECT_EQ(tree.GetNextSibling(b), nullptr);
  EXPECT_EQ(tree.GetFirstChild(a), a1);
  EXPECT_EQ(tree.GetNextSibling(a1), a2);
  EXPECT_EQ(tree.GetNextSibling(a2), nullptr);
  EXPECT_EQ(tree.GetFirstChild(b), nullptr);
  EXPECT_EQ(tree.GetLabel(a2), "A2");
  EXPECT_EQ(tree.GetItem(a2)->m_name, "a2");
}

TEST(MemoryTree, KeepsMarksAndLabels) {
  MemoryTree tree;
  NodeHandle a = tree.InsertNode(nullptr, "A", Item("a"));
  EXPECT_EQ(tree.GetCheckState(a), kNoMark);
  tree.SetCheckState(a, kUnticked);
  EXPECT_EQ(tree.GetCheckState(a), kUnticked);
  tree.SetLabel(a, "");
  EXPECT_EQ(tree.GetLabel(a), "");
  EXPECT_EQ(tree.GetItem(a)->m_name, "a");
}

TEST(MemoryTree, ClearTreeDeletesEveryNode) {
  MemoryTree tree;
  NodeHandle a = tree.InsertNode(nullptr, "A", Item("a"));
  tree.InsertNode(a, "A1", Item("a1"));
  tree.ClearTree();
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
  NodeHandle c = tree.InsertNode(nullptr, "C", Item("c"));
  EXPECT_EQ(tree.GetFirstRoot(), c);
  EXPECT_EQ(tree.GetNextSibling(c), nullptr);
}

}  // namespace
}  // namespace tolvane
