/*
 * Builds small header models from tag lines and checks what is concluded from the functions they
 * declare. A parameter table feeds one method at a time to ClassifyMember, which tells its kind
 * from its name and parameter list. The two later tests put several classes in one model and read
 * what FindSpecialMembers gathers for a class: first what it declares and forbids, then whether
 * its implicit copy members are in use.
 */
#include "as2/special_members.h"

#include <gtest/gtest.h>

#include <string>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// One method of geo::Point and the kind expected for it; |name| and |signature| go into the tag
// text as they stand, so their spelling is part of the case.
struct MemberCase {
  const char* name;
  const char* signature;
  SpecialMember member;
};

class ClassifyMemberTable : public testing::TestWithParam<MemberCase> {};

TEST_P(ClassifyMemberTable, TellsTheSpecialMembersApartByTheirParameter) {
  const MemberCase& c = GetParam();
  HeaderModel model =
      ReadHeaderModel(Tag("geo", "kind:namespace") + Tag("Point", "kind:struct\tnamespace:geo") +
                      Method("geo::Point", c.name, c.signature));
  const CppClass& cls = *model.FindClass("geo::Point");
  // Stops the test when the method was not read as a member, since indexing an empty vector below
  // would be undefined.
  ASSERT_EQ(cls.m_functions.size(), 1u);
  EXPECT_EQ(ClassifyMember(cls.m_functions[0], cls), c.member) << c.name << c.signature;
}

// A second parameter decides by its default: "int depth=0" leaves a constructor that one argument
// can call, "int depth" does not. Taking Point by value makes a copy assignment but no copy
// constructor, as in the language. Point, geo::Point and ::geo::Point must be seen as one class.
INSTANTIATE_TEST_SUITE_P(
    Members, ClassifyMemberTable,
    testing::Values(
        MemberCase{"Point", "()", SpecialMember::kOtherConstructor},
        MemberCase{"Point", "(int x)", SpecialMember::kOtherConstructor},
        MemberCase{"Point", "(const Point &)", SpecialMember::kCopyConstructor},
        MemberCase{"Point", "(geo::Point & other)", SpecialMember::kCopyConstructor},
        MemberCase{"Point", "(const Point &,int depth=0)", SpecialMember::kCopyConstructor},
        MemberCase{"Point", "(const Point &,int depth)", SpecialMember::kOtherConstructor},
        MemberCase{"Point", "(const Point *)", SpecialMember::kOtherConstructor},
        MemberCase{"Point", "(Point)", SpecialMember::kOtherConstructor},
        MemberCase{"Point", "(Point &&)", SpecialMember::kMoveConstructor},
        MemberCase{"operator =", "(const ::geo::Point &)", SpecialMember::kCopyAssignment},
        MemberCase{"operator =", "(Point)", SpecialMember::kCopyAssignment},
        MemberCase{"operator =", "(Point &&)", SpecialMember::kMoveAssignment},
        MemberCase{"operator =", "(int)", SpecialMember::kNone},
        MemberCase{"~Point", "()", SpecialMember::kDestructor},
        MemberCase{"Length", "(const Point &)", SpecialMember::kNone}));

TEST(FindSpecialMembers, TellsWhatTheCompilerWouldDeclare) {
  HeaderModel model = ReadHeaderModel(
      Tag("A", "kind:struct") + Method("A", "A", "(int x)") + Tag("B", "kind:struct") +
      Method("B", "B", "(const B &)") + Tag("C", "kind:struct") + Method("C", "C", "(C &&)") +
      Tag("D", "kind:struct") + Tag("E", "kind:struct") +
      Tag("~E", "kind:prototype\tstruct:E\taccess:protected\tsignature:()"));
  SpecialMembers a = FindSpecialMembers(*model.FindClass("A"));
  EXPECT_TRUE(a.m_declaresConstructor);
  EXPECT_FALSE(a.m_copyConstructorDeclared);
  EXPECT_FALSE(a.m_copyForbidden);
  SpecialMembers b = FindSpecialMembers(*model.FindClass("B"));
  EXPECT_TRUE(b.m_declaresConstructor);
  EXPECT_TRUE(b.m_copyConstructorDeclared);
  // A declared move constructor makes the compiler delete both implicit copy members.
  SpecialMembers c = FindSpecialMembers(*model.FindClass("C"));
  EXPECT_TRUE(c.m_copyForbidden);
  EXPECT_TRUE(c.m_assignmentForbidden);
  SpecialMembers d = FindSpecialMembers(*model.FindClass("D"));
  EXPECT_FALSE(d.m_declaresConstructor);
  EXPECT_FALSE(d.m_copyForbidden);
  EXPECT_FALSE(d.m_assignmentForbidden);
  EXPECT_FALSE(d.m_destructorHidden);
  EXPECT_TRUE(FindSpecialMembers(*model.FindClass("E")).m_destructorHidden);
}

TEST(SpecialMembers, UseAnImplicitCopyMemberOnlyWhereNoneOfItsOwnIsWritten) {
  HeaderModel model = ReadHeaderModel(
      Tag("Plain", "kind:struct") + Tag("Copies", "kind:struct") +
      Method("Copies", "Copies", "(const Copies &)") + Tag("Assigns", "kind:struct") +
      Method("Assigns", "operator =", "(const Assigns &)") + Tag("FromInt", "kind:struct") +
      Method("FromInt", "operator =", "(int)") + Tag("Defaults", "kind:struct") +
      Method("Defaults", "Defaults", "(const Defaults &)", "\tproperties:default"));
  SpecialMembers plain = FindSpecialMembers(*model.FindClass("Plain"));
  EXPECT_TRUE(plain.UsesImplicitCopyConstructor());
  EXPECT_TRUE(plain.UsesImplicitCopyAssignment());
  SpecialMembers copies = FindSpecialMembers(*model.FindClass("Copies"));
  EXPECT_FALSE(copies.UsesImplicitCopyConstructor());
  EXPECT_FALSE(copies.UsesImplicitCopyAssignment());
  SpecialMembers assigns = FindSpecialMembers(*model.FindClass("Assigns"));
  EXPECT_FALSE(assigns.UsesImplicitCopyConstructor());
  EXPECT_FALSE(assigns.UsesImplicitCopyAssignment());
  // operator =(int) is no copy assignment, yet the implicit assignment is expected to count as
  // unused, while the implicit copy constructor stays in use.
  SpecialMembers fromInt = FindSpecialMembers(*model.FindClass("FromInt"));
  EXPECT_TRUE(fromInt.UsesImplicitCopyConstructor());
  EXPECT_FALSE(fromInt.UsesImplicitCopyAssignment());
  // A defaulted copy constructor is still declared, so the implicit one is not in use; but it runs
  // no code of the class's own, so the assignment stays implicit, unlike for Copies.
  SpecialMembers defaults = FindSpecialMembers(*model.FindClass("Defaults"));
  EXPECT_FALSE(defaults.UsesImplicitCopyConstructor());
  EXPECT_TRUE(defaults.UsesImplicitCopyAssignment());
}

}  // namespace
}  // namespace tolvane
