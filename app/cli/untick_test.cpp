#include "app/cli/untick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

NodeHandle Add(MemoryTree& tree, NodeHandle parent, int kind, const std::string& label,
               const std::string& name, const std::string& className) {
  auto item = std::make_unique<BindingItem>();
  item->m_kind = kind;
  item->m_name = name;
  item->m_className = className;
  NodeHandle node = tree.InsertNode(parent, label, std::move(item));
  tree.SetCheckState(node, kTicked);
  return node;
}

// Labels differ from the C++ names where a user could have edited them, so that a
// match by label would show.
void Fill(MemoryTree& tree) {
  NodeHandle vec = Add(tree, nullptr, BindingItem::kClass, "Vec", "Vec", "Vec");
  Add(tree, vec, BindingItem::kProperty, "float x;", "x", "Vec");
  Add(tree, vec, BindingItem::kMethod, "void  Scale(float )", "Scale", "Vec");
  Add(tree, vec, BindingItem::kMethod, "void  Scale(float , float )", "Scale", "Vec");
  Add(tree, vec, BindingItem::kMethod, " operator +=(const Vec& )", "operator +=", "Vec");
  Add(tree, vec, BindingItem::kMethod, " ~Vec()", "~Vec", "Vec");
  NodeHandle other = Add(tree, nullptr, BindingItem::kClass, "renamed", "Other", "Other");
  Add(tree, other, BindingItem::kMethod, "void  Scale(float )", "Scale", "Other");
  Add(tree, other, BindingItem::kMethod, "int  Get()", "Get", "Other");
}

struct Case {
  const char* name;
  bool matched;
  const char* dump;
};

TEST(Untick, UnticksClassesAndMembersByTheirCppNames) {
  const Case cases[] = {
      {"Vec", true,
       "[ ] Vec\n  [x] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[x] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      {"Other", true,
       "[x] Vec\n  [x] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[ ] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      // Every overload goes; the same name in another class stays.
      {"Vec::Scale", true,
       "[x] Vec\n  [x] float x;\n  [ ] void  Scale(float )\n  [ ] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[x] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      {"Vec::x", true,
       "[x] Vec\n  [ ] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[x] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      {"Vec::operator +=", true,
       "[x] Vec\n  [x] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [ ]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[x] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      {"Vec::~Vec", true,
       "[x] Vec\n  [x] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [ ]  ~Vec()\n"
       "[x] renamed\n  [x] void  Scale(float )\n  [x] int  Get()\n"},
      {"Other::Scale", true,
       "[x] Vec\n  [x] float x;\n  [x] void  Scale(float )\n  [x] void  Scale(float , float )\n"
       "  [x]  operator +=(const Vec& )\n  [x]  ~Vec()\n"
       "[x] renamed\n  [ ] void  Scale(float )\n  [x] int  Get()\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryTree tree;
    Fill(tree);
    EXPECT_EQ(Untick(tree, c.name), c.matched);
    EXPECT_EQ(DumpTree(tree), c.dump);
  }
}

TEST(Untick, NamesThatMatchNothingChangeNothing) {
  MemoryTree untouched;
  Fill(untouched);
  const std::string before = DumpTree(untouched);
  const char* const names[] = {
      "Nope", "Vec::Nope", "Nope::Scale",
      // A label is not a name, nor is a member without its class.
      "renamed", "renamed::Get", "Scale", "::Scale", "Vec::", "Vec::Other::Scale",
      // A name is compared whole and case-sensitively.
      "vec", "Ve", "Vec::scale", "Vec::Scal", "Vec ::Scale", "Vec::float x;", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    MemoryTree tree;
    Fill(tree);
    EXPECT_FALSE(Untick(tree, name));
    EXPECT_EQ(DumpTree(tree), before);
  }
}

TEST(Untick, ReachesEveryClassOfTheName) {
  MemoryTree tree;
  NodeHandle first = Add(tree, nullptr, BindingItem::kClass, "Dup", "Dup", "Dup");
  NodeHandle second = Add(tree, nullptr, BindingItem::kClass, "Dup", "Dup", "Dup");
  Add(tree, first, BindingItem::kMethod, "void  Run()", "Run", "Dup");
  Add(tree, second, BindingItem::kMethod, "void  Run()", "Run", "Dup");
  EXPECT_TRUE(Untick(tree, "Dup::Run"));
  EXPECT_TRUE(Untick(tree, "Dup"));
  EXPECT_EQ(DumpTree(tree), "[ ] Dup\n  [ ] void  Run()\n[ ] Dup\n  [ ] void  Run()\n");
}

TEST(Untick, AnEmptyTreeMatchesNothing) {
  MemoryTree tree;
  EXPECT_FALSE(Untick(tree, "Vec"));
  EXPECT_FALSE(Untick(tree, "Vec::x"));
}

}  // namespace
}  // namespace tolvane
