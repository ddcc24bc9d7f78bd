/*
 * Checks how a plan is named and how it becomes a tree, mostly from the short tag output in
 * kHeader. Each test reads its own plan and fills its own in-memory tree, so the tests share
 * nothing but that constant text. The tree is compared either as a text dump or by walking its
 * nodes.
 */
#include "as2/script_binding_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "cpp/test_tags.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

// namespace geo { enum Side { kLeft }; struct Point { float x; static int count;
//   float Length() const; }; int Total(); }
const char kHeader[] =
    "geo\tp.h\t1;\"\tkind:namespace\n"
    "Side\tp.h\t2;\"\tkind:enum\tnamespace:geo\n"
    "kLeft\tp.h\t2;\"\tkind:enumerator\tenum:geo::Side\taccess:public\n"
    "Point\tp.h\t3;\"\tkind:struct\tnamespace:geo\n"
    "x\tp.h\t3;\"\tkind:member\tstruct:geo::Point\ttyperef:typename:float\taccess:public\n"
    "count\tp.h\t3;\"\tkind:member\tstruct:geo::Point\ttyperef:typename:int\taccess:public\t"
    "properties:static\n"
    "Length\tp.h\t4;\"\tkind:prototype\tstruct:geo::Point\ttyperef:typename:float\t"
    "access:public\tsignature:() const\tproperties:const\n"
    "Total\tp.h\t5;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:int\tsignature:()\n";

// One path with forward slashes, one with backslashes and one with no directory at all.
TEST(ReadBindingPlan, NamesThePlanAfterTheHeadersFileName) {
  EXPECT_EQ(ReadBindingPlan(kHeader, "/src/lib/p.h").m_headerName, "p.h");
  EXPECT_EQ(ReadBindingPlan(kHeader, "C:\\src\\p.h").m_headerName, "p.h");
  EXPECT_EQ(ReadBindingPlan(kHeader, "p.h").m_headerName, "p.h");
}

// The order is the plan's, not the header's: Side is tagged before Point but follows it here, as
// classes come before enums. The two constructors and opAssign have no tags in kHeader; planning
// adds them for a value type.
TEST(FillBindingTree, PutsMembersUnderTheirClassAndEnumeratorsUnderTheirEnum) {
  BindingPlan plan = ReadBindingPlan(kHeader, "p.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  EXPECT_EQ(DumpTree(tree),
            "[x] Point  (value type)\n"
            "  [x] Point()\n"
            "  [x] Point(const Point &in)\n"
            "  [x] Point &opAssign(const Point &in)\n"
            "  [x] float x\n"
            "  [x] int count  (static)\n"
            "  [x] float Length() const\n"
            "[x] Side  (enum)\n"
            "  [x] kLeft\n"
            "[x] int Total()\n");
}

TEST(FillBindingTree, PointsEachItemAtItsEntryAndNamesItsCppSide) {
  BindingPlan plan = ReadBindingPlan(kHeader, "p.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  // Parents are counted before their children, which is the order of the plan's entries: Point is
  // 0, its six members 1 to 6, Side 7, kLeft 8 and Total 9.
  int32_t expected = 0;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    EXPECT_EQ(tree.GetItem(root)->m_entry, expected++);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      EXPECT_EQ(tree.GetItem(child)->m_entry, expected++);
  }
  // The count ends at 10; comparing it with the plan shows that no entry went without a node.
  EXPECT_EQ(static_cast<size_t>(expected), plan.m_entries.size());

  NodeHandle point = tree.GetFirstRoot();
  EXPECT_EQ(tree.GetItem(point)->m_kind, BindingItem::kClass);
  EXPECT_EQ(tree.GetItem(point)->m_name, "Point");
  EXPECT_EQ(tree.GetItem(point)->m_className, "geo::Point");
  NodeHandle constructor = tree.GetFirstChild(point);
  EXPECT_EQ(tree.GetItem(constructor)->m_kind, BindingItem::kMethod);
  // The name is what a command line unticks by, so it is the bare class name and not the label
  // "Point()".
  EXPECT_EQ(tree.GetItem(constructor)->m_name, "Point");
  NodeHandle count = constructor;
  // Four steps from the default constructor pass the copy constructor, opAssign and x, and stop at
  // count. A change in the members planned for a value type shifts this.
  for (int i = 0; i < 4; ++i) count = tree.GetNextSibling(count);
  EXPECT_EQ(tree.GetItem(count)->m_kind, BindingItem::kProperty);
  EXPECT_EQ(tree.GetItem(count)->m_name, "count");
  EXPECT_EQ(tree.GetItem(count)->m_className, "geo::Point");

  NodeHandle side = tree.GetNextSibling(point);
  EXPECT_EQ(tree.GetItem(side)->m_kind, BindingItem::kClass);
  EXPECT_EQ(tree.GetItem(tree.GetFirstChild(side))->m_kind, BindingItem::kProperty);
  EXPECT_EQ(tree.GetItem(tree.GetFirstChild(side))->m_className, "geo::Side");
  NodeHandle total = tree.GetNextSibling(side);
  EXPECT_EQ(tree.GetItem(total)->m_name, "Total");
  // A function outside classes has no owner, so its own qualified name stands in.
  EXPECT_EQ(tree.GetItem(total)->m_className, "geo::Total");
}

// The second fill must leave no Point, Side or Total behind. A struct without members still gets
// its two constructors and opAssign.
TEST(FillBindingTree, ReplacesWhatTheTreeHeld) {
  MemoryTree tree;
  FillBindingTree(tree, ReadBindingPlan(kHeader, "p.h"));
  FillBindingTree(tree, ReadBindingPlan(Tag("Only", "kind:struct"), "o.h"));
  EXPECT_EQ(DumpTree(tree),
            "[x] Only  (value type)\n"
            "  [x] Only()\n"
            "  [x] Only(const Only &in)\n"
            "  [x] Only &opAssign(const Only &in)\n");
}

// Empty output gives a plan without entries, so filling inserts no node.
TEST(FillBindingTree, LeavesTheTreeEmptyForAHeaderWithNothingToRegister) {
  MemoryTree tree;
  FillBindingTree(tree, ReadBindingPlan("", "empty.h"));
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
}

}  // namespace
}  // namespace tolvane
