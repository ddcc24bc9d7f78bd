/*
 * Builds small trees through InsertNode, where a null parent makes a root, and reads them back by
 * following first-child and next-sibling links until a null handle. Each test owns its tree, so no
 * state passes between them. Handles returned by InsertNode serve as the expected values, which
 * ties the walking order to the order of insertion.
 */
#include "tree/memory_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Filling the cleared tree again shows that no old link survives: the new root is both first and
  // last.
  NodeHandle c = tree.InsertNode(nullptr, "C", Item("c"));
  EXPECT_EQ(tree.GetFirstRoot(), c);
  EXPECT_EQ(tree.GetNextSibling(c), nullptr);
}

TEST(MemoryTree, ALabelTheItemHoldsReadsBackUntilChanged) {
  MemoryTree tree;
  auto item = Item("f");
  item->m_label = "int  f(int )";
  // Bound before the call because argument evaluation order is unspecified, so reading
  // item->m_label beside std::move(item) could go through an emptied pointer. Moving the
  // unique_ptr leaves the item itself in place, so the reference still holds.
  const std::string& label = item->m_label;
  NodeHandle f = tree.InsertNode(nullptr, label, std::move(item));
  EXPECT_EQ(tree.GetLabel(f), "int  f(int )");
  tree.SetLabel(f, "int g(int)");
  EXPECT_EQ(tree.GetLabel(f), "int g(int)");
  // The item keeps what the reader made.
  EXPECT_EQ(tree.GetItem(f)->m_label, "int  f(int )");
  // A label other than the item's is the node's own.
  auto other = Item("x");
  other->m_label = "int x";
  EXPECT_EQ(tree.GetLabel(tree.InsertNode(f, "float x;", std::move(other))), "float x;");
}

TEST(MemoryTree, HandlesStayValidWhileTheTreeGrows) {
  MemoryTree tree;
  std::vector<NodeHandle> roots;
  for (int i = 0; i < 40000; ++i) {
    roots.push_back(tree.InsertNode(nullptr, "C" + std::to_string(i), Item("c")));
    // The value cycles 0, 1, 2, so adjacent roots differ and a state stored on the wrong neighbour
    // shows up.
    tree.SetCheckState(roots.back(), i % 3);
  }
  NodeHandle node = tree.GetFirstRoot();
  for (int i = 0; i < 40000; ++i, node = tree.GetNextSibling(node)) {
    // ASSERT ends the test at the first mismatch, so a chain that breaks early is not walked any
    // further.
    ASSERT_EQ(node, roots[i]);
    ASSERT_EQ(tree.GetLabel(node), "C" + std::to_string(i));
    ASSERT_EQ(tree.GetCheckState(node), i % 3);
  }
  EXPECT_EQ(node, nullptr);
}

TEST(MemoryTree, AMovedTreeKeepsItsNodesAndLeavesAnEmptyOne) {
  MemoryTree tree;
  NodeHandle a = tree.InsertNode(nullptr, "A", Item("a"));
  NodeHandle a1 = tree.InsertNode(a, "A1", Item("a1"));
  MemoryTree moved(std::move(tree));
  // Handles taken from the source tree are used on the destination, so a move must keep them
  // valid.
  EXPECT_EQ(moved.GetFirstRoot(), a);
  EXPECT_EQ(moved.GetFirstChild(a), a1);
  EXPECT_EQ(moved.GetItem(a1)->m_name, "a1");
  // The tree moved from is left empty, and may be filled again.
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
  MemoryTree assigned;
  assigned.InsertNode(nullptr, "B", Item("b"));
  // The target already holds root B; the null sibling checked below shows that B was replaced and
  // not joined to the moved roots.
  assigned = std::move(moved);
  EXPECT_EQ(assigned.GetFirstRoot(), a);
  EXPECT_EQ(assigned.GetNextSibling(a), nullptr);
}

}  // namespace
}  // namespace tolvane
