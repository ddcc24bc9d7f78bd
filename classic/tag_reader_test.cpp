/*
 * Checks what ReadTags makes of hand-written tag text. Tag builds single lines and
 * OneClassAmongOtherLines a fixed set of six; a test joins such lines, has ReadTags fill a
 * MemoryTree, and then looks at the tree, mainly through the text of DumpTree. In that text a
 * class is a root and its members are indented below it, so one string pins nesting, order, labels
 * and ticks together. What the dump doesn't show, such as the names and parameters in a
 * BindingItem, is read from the nodes directly.
 */
#include "classic/tag_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

// One tag line in the generator's form: name, file, search pattern, then the fields.
std::string Tag(const std::string& name, const std::string& declaration, const std::string& fields,
                const char* lineEnd = "\r\n") {
  // Tabs part the fields, and the declaration sits between /^ and $/;" as a search pattern.
  // Tag("a", "int a;", "kind:member") gives a, foo.h, /^int a;$/;" and kind:member, then the line
  // end.
  return name + "\tfoo.h\t/^" + declaration + "$/;\"\t" + fields + lineEnd;
}

// Six tag lines as the generator orders them: a method before its class's line, a
// public and a private data member, a struct, and a method whose scope puts a
// namespace before the class.
std::string OneClassAmongOtherLines(const char* lineEnd) {
  return Tag("GetX", "\tint GetX() const { return m_x; }",
             "kind:function\tclass:Foo\taccess:public\tsignature:() const", lineEnd) +
         Tag("Foo", "class Foo", "kind:class", lineEnd) +
         Tag("m_x", "\tint m_x;", "kind:member\tclass:Foo\taccess:public", lineEnd) +
         Tag("m_y", "\tint m_y;", "kind:member\tclass:Foo\taccess:private", lineEnd) +
         Tag("Bar", "struct Bar", "kind:struct", lineEnd) +
         Tag("Reset", "\tvoid Reset() { m_x = 0; }",
             "kind:function\tclass:NS::Foo\taccess:public\tsignature:()", lineEnd);
}

// GetX comes before the line of its class and still lands under Foo, after m_x. The private m_y
// and the struct Bar leave no node.
TEST(ReadTags, BuildsAClassWithItsPublicMembersFromLinesInAnyOrder) {
  MemoryTree tree;
  ReadTags(tree, OneClassAmongOtherLines("\r\n"));
  EXPECT_EQ(DumpTree(tree),
            "[x] Foo\n"
            "  [x] int m_x;\n"
            "  [x] int  GetX() const\n"
            "  [x] void  Reset()\n");

  NodeHandle foo = tree.GetFirstRoot();
  const BindingItem* cls = tree.GetItem(foo);
  EXPECT_EQ(cls->m_kind, BindingItem::kClass);
  EXPECT_EQ(cls->m_name, "Foo");
  EXPECT_EQ(cls->m_className, "Foo");
  EXPECT_EQ(cls->m_label, "");

  struct Expected {
    int kind;
    const char* name;
    const char* label;
    const char* params;
  };
  // For the class and the property m_label is empty, although the tree shows text for both; only
  // methods carry their shown text in the item too. m_params keeps the signature with its trailing
  // const.
  const Expected children[] = {
      {BindingItem::kProperty, "m_x", "", ""},
      {BindingItem::kMethod, "GetX", "int  GetX() const", "() const"},
      {BindingItem::kMethod, "Reset", "void  Reset()", "()"},
  };
  NodeHandle child = tree.GetFirstChild(foo);
  for (const Expected& e : children) {
    // Stops the test here if a child is missing, before GetItem is asked about a null handle.
    ASSERT_NE(child, nullptr);
    const BindingItem* item = tree.GetItem(child);
    EXPECT_EQ(item->m_kind, e.kind);
    EXPECT_EQ(item->m_name, e.name);
    EXPECT_EQ(item->m_label, e.label);
    // Holds for Reset as well, whose scope was NS::Foo: the item carries the name without the
    // namespace.
    EXPECT_EQ(item->m_className, "Foo");
    EXPECT_EQ(item->m_params, e.params);
    EXPECT_EQ(tree.GetCheckState(child), kTicked);
    child = tree.GetNextSibling(child);
  }
  // The walk must end after three children and one root, so a node for m_y or Bar would fail here.
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(tree.GetNextSibling(foo), nullptr);
}

TEST(ReadTags, LineFeedsAloneGiveTheSameTree) {
  MemoryTree crlf, lf;
  ReadTags(crlf, OneClassAmongOtherLines("\r\n"));
  ReadTags(lf, OneClassAmongOtherLines("\n"));
  EXPECT_EQ(DumpTree(lf), DumpTree(crlf));
  // Equal dumps could both hold a stray carriage return; this rules that out.
  EXPECT_EQ(DumpTree(lf).find('\r'), std::string::npos);
}

// The second read gets empty text, so a root found afterwards could only be left over from the
// first.
TEST(ReadTags, EmptiesTheTreeFirst) {
  MemoryTree tree;
  ReadTags(tree, OneClassAmongOtherLines("\n"));
  ReadTags(tree, "");
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
}

// A scope that names Foo doesn't create Foo: without a kind:class line there is no root to hang
// the members on.
TEST(ReadTags, MembersWithoutAClassLineGiveNothing) {
  MemoryTree tree;
  ReadTags(tree,
           Tag("m_x", "int m_x;", "kind:member\tclass:Foo\taccess:public") +
               Tag("f", "void f() {}", "kind:function\tclass:Foo\taccess:public\tsignature:()"));
  EXPECT_EQ(DumpTree(tree), "");
}

// The member stands between the two class lines, so attaching it to the nearest class above would
// put it under the first Foo. The dump shows the first one bare and the second with the member.
TEST(ReadTags, TwoClassesOfOneNameGiveTheMembersToTheLater) {
  MemoryTree tree;
  ReadTags(tree, Tag("Foo", "class Foo", "kind:class") +
                     Tag("a", "int a;", "kind:member\tclass:Foo\taccess:public") +
                     Tag("Foo", "class Foo", "kind:class\tnamespace:N"));
  EXPECT_EQ(DumpTree(tree), "[x] Foo\n[x] Foo\n  [x] int a;\n");
}

// The last two members of C are public and fail on one point each: s has its scope under struct:
// instead of class:, and p is a prototype, not a function.
TEST(ReadTags, LeavesOutNonPublicAndNonClassKinds) {
  MemoryTree tree;
  ReadTags(tree,
           Tag("C", "class C", "kind:class\tclass:Outer\taccess:private") +
               Tag("a", "int a;", "kind:member\tclass:C\taccess:protected") +
               Tag("b", "int b;", "kind:member\tclass:C\taccess:private") +
               Tag("f", "void f() {}", "kind:function\tclass:C\taccess:protected\tsignature:()") +
               Tag("S", "struct S", "kind:struct") +
               Tag("s", "int s;", "kind:member\tstruct:C\taccess:public") +
               Tag("p", "void p();", "kind:prototype\tclass:C\taccess:public\tsignature:()") +
               Tag("N", "namespace N", "kind:namespace") + Tag("U", "union U", "kind:union"));
  // A class is read whatever its access.
  EXPECT_EQ(DumpTree(tree), "[x] C\n");
}

// Inner is a root beside Outer, not a child of it, and roots follow the order of the class lines.
// NS::Outer::Inner leads to Inner, so v doesn't end up under Outer.
TEST(ReadTags, AttachesNestedScopesToTheirLastName) {
  MemoryTree tree;
  ReadTags(tree, Tag("Inner", "class Inner", "kind:class\tclass:Outer\taccess:public") +
                     Tag("Outer", "class Outer", "kind:class") +
                     Tag("v", "int v;", "kind:member\tclass:NS::Outer::Inner\taccess:public") +
                     Tag("w", "int w;", "kind:member\tclass:Outer\taccess:public"));
  EXPECT_EQ(DumpTree(tree), "[x] Inner\n  [x] int v;\n[x] Outer\n  [x] int w;\n");
}

TEST(ReadTags, PropertiesComeBeforeMethods) {
  MemoryTree tree;
  ReadTags(tree, Tag("C", "class C", "kind:class") +
                     Tag("f", "int f(int a) {}",
                         "kind:function\tclass:C\taccess:public\tsignature:(int a)") +
                     Tag("a", "int a;", "kind:member\tclass:C\taccess:public"));
  // The label drops the parameter's name but keeps the blank before it: (int a) becomes (int ).
  EXPECT_EQ(DumpTree(tree), "[x] C\n  [x] int a;\n  [x] int  f(int )\n");
}

TEST(ReadTags, ANulEndsTheOutput) {
  MemoryTree tree;
  std::string output = Tag("A", "class A", "kind:class");
  // Appended as a char, because a string literal holding just a NUL would append nothing. The line
  // for B is therefore within the text handed over, and only the NUL keeps it out.
  output += '\0';
  output += Tag("B", "class B", "kind:class");
  ReadTags(tree, output);
  EXPECT_EQ(DumpTree(tree), "[x] A\n");
}

// The warning has no tab, so the name field runs on past the line end to the first tab, after A.
// The line break stays in both the label and m_name.
TEST(ReadTags, AWarningLineGluesOntoTheNextName) {
  MemoryTree tree;
  ReadTags(tree, "ctags: Warning: odd\r\n" + Tag("A", "class A", "kind:class"));
  ASSERT_NE(tree.GetFirstRoot(), nullptr);
  EXPECT_EQ(tree.GetLabel(tree.GetFirstRoot()), "ctags: Warning: odd\r\nA");
  EXPECT_EQ(tree.GetItem(tree.GetFirstRoot())->m_name, "ctags: Warning: odd\r\nA");
}

TEST(ReadTags, KeepsTheDeclarationAsWritten) {
  MemoryTree tree;
  ReadTags(tree, Tag("C", "class C", "kind:class") +
                     Tag("p", "  char *p; \\/\\/ a path  ", "kind:member\tclass:C\taccess:public") +
                     Tag("g", "  int g() const;  ",
                         "kind:function\tclass:C\taccess:public\tsignature:() const"));
  // The blanks around each declaration go, but the escaped slashes of the search pattern stay
  // escaped.
  EXPECT_EQ(DumpTree(tree), "[x] C\n  [x] char *p; \\/\\/ a path\n  [x] int  g() const\n");
}

// A method's label has two blanks between return type and name, as in "int  f(int )"; a
// constructor has no type before its name, and one blank remains in front of C.
TEST(ReadTags, AnEmptyReturnTypeLeavesOneBlank) {
  MemoryTree tree;
  ReadTags(tree,
           Tag("C", "class C", "kind:class") +
               Tag("C", "C(int a) {}", "kind:function\tclass:C\taccess:public\tsignature:(int a)"));
  EXPECT_EQ(DumpTree(tree), "[x] C\n  [x]  C(int )\n");
}

}  // namespace
}  // namespace tolvane
