/*
 * Checks how a class sorts into a value type, a counted or uncounted reference type, or one left
 * out, and which members its bases lend it. Each test builds tag text with Tag, Method and the
 * helpers here, reads it into a HeaderModel and asks the functions of object_kind about a class in
 * it. Most rules are rows of KindCase run through one parameterized test, grouped in suites by the
 * expected outcome. Scope lookup, compiler traits, cycles and the member lists need other setups
 * and have tests of their own.
 */
#include "as2/object_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// The tags that make |cls| count its own references.
std::string Counting(const std::string& cls) {
  // The empty parameter list is what HasPublicMember asks for, along with the name, public access
  // and not being static. It does not look at the return type, so void here has no bearing on the
  // kind.
  return Method(cls, "AddRef", "()", "\ttyperef:typename:void") +
         Method(cls, "Release", "()", "\ttyperef:typename:void");
}
std::string Data(const std::string& cls, const std::string& name) {
  // The access field matters: PublicVariables keeps a data member only when its access is public.
  return Tag(name, "kind:member\tclass:" + cls + "\ttyperef:typename:int\taccess:public");
}

// One row of the table: a header and the decision expected for its class T. Rows are aggregates
// filled by position, so a new field belongs at the end or every row must change.
struct KindCase {
  const char* what;
  std::string header;  // the class under test is named "T"
  bool registered;
  ObjectKind kind;
  // Points at a string literal or at one of the arrays below, which live as long as the program,
  // so the rows may be copied freely.
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failing row would be printed as raw bytes instead of by its description.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class DecideObjectKindTable : public testing::TestWithParam<KindCase> {};

TEST_P(DecideObjectKindTable, DecidesFromWhatTheHeaderShows) {
  const KindCase& c = GetParam();
  HeaderModel model = ReadHeaderModel(c.header);
  const CppClass* cls = nullptr;
  // Other classes in the header serve as bases or as an enclosing class, so T is picked by name,
  // not by position. The pointer refers into the model, which must outlive it.
  for (const CppClass& candidate : model.m_classes)
    if (candidate.m_name == "T") cls = &candidate;
  // Stops the test here if the row's header yields no T, since the pointer is dereferenced next.
  ASSERT_NE(cls, nullptr);
  ObjectKindDecision decision = DecideObjectKind(model, *cls);
  EXPECT_EQ(decision.m_registered, c.registered);
  // A class that is left out has no meaningful kind: DecideObjectKind returns before choosing one.
  // The kValue in the LeftOut rows only fills the field.
  if (c.registered) {
    EXPECT_EQ(decision.m_kind, c.kind);
  }
  // The reason is compared even for registered classes, because two rules can give the same kind.
  // A class with a virtual function and one with a deleted copy constructor are both uncounted,
  // and only the text shows which rule decided.
  EXPECT_EQ(decision.m_reason, c.reason);
}

constexpr ObjectKind kValue = ObjectKind::kValue;
constexpr ObjectKind kCounted = ObjectKind::kCountedReference;
constexpr ObjectKind kUncounted = ObjectKind::kUncountedReference;
// These texts must match those in DecideObjectKind word for word; a change of wording there has to
// be repeated here.
const char kCopyable[] = "it can be copied and has no virtual functions";
const char kCounts[] = "it counts its own references (AddRef, Release)";
const char kVirtual[] = "it has virtual functions";
const char kNoCopy[] = "it cannot be copied";
const char kNoDestructor[] = "its destructor is not public";

// Classes that no earlier rule catches, so they reach the last branch of DecideObjectKind. Several
// rows are near misses: counting needs both AddRef and Release to qualify, so one with a
// parameter, a static one or a missing one leaves the class a value. In the last row
// ForbiddenToDerived treats the base's protected copy constructor as reachable, where a private
// one would forbid the copy.
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, DecideObjectKindTable,
    testing::Values(
        KindCase{"a struct of data", Tag("T", "kind:struct") + Data("T", "x"), true, kValue,
                 kCopyable},
        KindCase{"an empty class", Tag("T", "kind:class"), true, kValue, kCopyable},
        KindCase{"a class with its own copy members",
                 Tag("T", "kind:class") + Method("T", "T", "(const T & other)") +
                     Method("T", "operator =", "(const T & other)", "\ttyperef:typename:T &") +
                     Method("T", "~T", "()"),
                 true, kValue, kCopyable},
        // Only a public AddRef and Release without parameters count.
        KindCase{"a class whose AddRef takes a parameter",
                 Tag("T", "kind:class") + Method("T", "AddRef", "(int n)") +
                     Method("T", "Release", "()"),
                 true, kValue, kCopyable},
        KindCase{"a class with a static AddRef",
                 Tag("T", "kind:class") + Method("T", "AddRef", "()", "\tproperties:static") +
                     Method("T", "Release", "()"),
                 true, kValue, kCopyable},
        KindCase{"a class with only AddRef", Tag("T", "kind:class") + Method("T", "AddRef", "()"),
                 true, kValue, kCopyable},
        KindCase{
            "a class whose converting constructor is deleted",
            Tag("T", "kind:class") + Method("T", "T", "(const Other &)", "\tproperties:delete"),
            true, kValue, kCopyable},
        // A protected copy constructor of a base serves the derived class's copy.
        KindCase{"a class whose base protects its copy constructor",
                 Tag("Base", "kind:class") +
                     Tag("Base",
                         "kind:prototype\tclass:Base\taccess:protected\t"
                         "signature:(const Base &)") +
                     Tag("T", "kind:class\tinherits:Base"),
                 true, kValue, kCopyable}));

// The inherited row works because HasPublicMember searches PublicFunctions, which follows the
// chain of first bases. That chain goes on only through public inheritance, so the row also relies
// on a plain base name being read as public. The last row fixes the order of the rules: with the
// virtual check first, it would come out uncounted.
INSTANTIATE_TEST_SUITE_P(
    CountedReferenceTypes, DecideObjectKindTable,
    testing::Values(KindCase{"a class with AddRef and Release",
                             Tag("T", "kind:class") + Counting("T"), true, kCounted, kCounts},
                    KindCase{"a class that inherits AddRef and Release",
                             Tag("Counted", "kind:class") + Counting("Counted") +
                                 Tag("T", "kind:class\tinherits:Counted"),
                             true, kCounted, kCounts},
                    // Counting decides before virtual functions do.
                    KindCase{"a counted class with virtual functions",
                             Tag("T", "kind:class") + Counting("T") +
                                 Method("T", "Run", "()", "\tproperties:virtual"),
                             true, kCounted, kCounts}));

// Rows about copying and destruction declare no virtual function, since that rule is asked earlier
// and would replace the expected reason. The second-base row passes because IsPolymorphicFrom
// walks all bases, unlike the member lists, which follow the first alone. With AddRef private,
// PublicFunctions drops it, the counting rule fails, and the virtual Run decides. A protected
// destructor counts as hidden when it is the class's own.
INSTANTIATE_TEST_SUITE_P(
    UncountedReferenceTypes, DecideObjectKindTable,
    testing::Values(
        KindCase{"a class with a virtual function",
                 Tag("T", "kind:class") + Method("T", "Run", "()", "\tproperties:virtual"), true,
                 kUncounted, kVirtual},
        KindCase{"a class with a pure virtual function",
                 Tag("T", "kind:class") + Method("T", "Run", "()", "\tproperties:pure,virtual"),
                 true, kUncounted, kVirtual},
        KindCase{"a class with a virtual destructor",
                 Tag("T", "kind:class") + Method("T", "~T", "()", "\tproperties:virtual"), true,
                 kUncounted, kVirtual},
        KindCase{"a class whose base has a virtual function",
                 Tag("Base", "kind:struct") + Method("Base", "Run", "()", "\tproperties:virtual") +
                     Tag("T", "kind:class\tinherits:Base"),
                 true, kUncounted, kVirtual},
        KindCase{"a class whose second base has a virtual function",
                 Tag("Plain", "kind:struct") + Tag("Base", "kind:struct") +
                     Method("Base", "Run", "()", "\tproperties:virtual") +
                     Tag("T", "kind:class\tinherits:Plain,Base"),
                 true, kUncounted, kVirtual},
        KindCase{"a class whose AddRef is private",
                 Tag("T", "kind:class") +
                     Tag("AddRef", "kind:prototype\tclass:T\taccess:private\tsignature:()") +
                     Method("T", "Release", "()") +
                     Method("T", "Run", "()", "\tproperties:virtual"),
                 true, kUncounted, kVirtual},
        KindCase{"a class with a deleted copy constructor",
                 Tag("T", "kind:class") + Method("T", "T", "(const T &)", "\tproperties:delete"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class with a private copy constructor",
                 Tag("T", "kind:class") +
                     Tag("T", "kind:prototype\tclass:T\taccess:private\tsignature:(const T &)"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class whose copy constructor takes a defaulted second parameter",
                 Tag("T", "kind:class") +
                     Method("T", "T", "(const T & other,int depth=0)", "\tproperties:delete"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class with a deleted copy assignment",
                 Tag("T", "kind:class") + Method("T", "operator =", "(const T &)",
                                                 "\ttyperef:typename:T &\tproperties:delete"),
                 true, kUncounted, kNoCopy},
        KindCase{"a move-only class", Tag("T", "kind:class") + Method("T", "T", "(T && other)"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class that declares only a move assignment",
                 Tag("T", "kind:class") +
                     Method("T", "operator =", "(T && other)", "\ttyperef:typename:T &"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class with a private destructor",
                 Tag("T", "kind:class") +
                     Tag("~T", "kind:prototype\tclass:T\taccess:private\tsignature:()"),
                 true, kUncounted, kNoDestructor},
        KindCase{"a class with a protected destructor",
                 Tag("T", "kind:class") +
                     Tag("~T", "kind:prototype\tclass:T\taccess:protected\tsignature:()"),
                 true, kUncounted, kNoDestructor},
        KindCase{"a class with a deleted destructor",
                 Tag("T", "kind:class") + Method("T", "~T", "()", "\tproperties:delete"), true,
                 kUncounted, kNoDestructor}));

// T declares no copy members in these rows, because a declared one would keep the base's
// prohibition from passing to it. In the second row NoCopy declares a move constructor and no copy
// members, so ForbiddenToDerived forbids both copying and assignment; Middle declares neither,
// passes both on, and T cannot be copied. The NoAssign row shows that bases after the first are
// asked too. A base's unreachable destructor is passed on whatever the derived class declares.
INSTANTIATE_TEST_SUITE_P(
    WhatBasesForbid, DecideObjectKindTable,
    testing::Values(
        // The implicit copy members of a class call those of its bases.
        KindCase{"a class whose base cannot be copied",
                 Tag("NoCopy", "kind:struct") +
                     Method("NoCopy", "NoCopy", "(const NoCopy &)", "\tproperties:delete") +
                     Tag("T", "kind:struct\tinherits:NoCopy") + Data("T", "v"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class whose base's base cannot be copied",
                 Tag("NoCopy", "kind:struct") + Method("NoCopy", "NoCopy", "(NoCopy &&)") +
                     Tag("Middle", "kind:struct\tinherits:NoCopy") +
                     Tag("T", "kind:struct\tinherits:Middle"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class whose second base cannot be assigned",
                 Tag("Plain", "kind:struct") + Tag("NoAssign", "kind:struct") +
                     Method("NoAssign", "operator =", "(const NoAssign &)",
                            "\ttyperef:typename:NoAssign &\tproperties:delete") +
                     Tag("T", "kind:struct\tinherits:Plain,NoAssign"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class whose base's copy constructor is private",
                 Tag("Base", "kind:class") +
                     Tag("Base",
                         "kind:prototype\tclass:Base\taccess:private\t"
                         "signature:(const Base &)") +
                     Tag("T", "kind:class\tinherits:Base"),
                 true, kUncounted, kNoCopy},
        KindCase{"a class whose base's destructor is private",
                 Tag("Base", "kind:class") +
                     Tag("~Base", "kind:prototype\tclass:Base\taccess:private\tsignature:()") +
                     Tag("T", "kind:class\tinherits:Base"),
                 true, kUncounted, kNoDestructor}));

// DecideObjectKind asks about unions, templates, access and unnamed classes in that order and
// reports the first that applies. Each row here meets just one of these conditions, so its reason
// does not depend on the order.
INSTANTIATE_TEST_SUITE_P(
    LeftOut, DecideObjectKindTable,
    testing::Values(
        KindCase{"a class template", Tag("T", "kind:class\ttemplate:<typename U>"), false, kValue,
                 "a class template: the engine registers concrete types only"},
        KindCase{"a union", Tag("T", "kind:union"), false, kValue, "a union"},
        KindCase{"a private nested class",
                 Tag("Outer", "kind:class") + Tag("T", "kind:class\tclass:Outer\taccess:private"),
                 false, kValue, "not public"},
        KindCase{
            "a protected nested class",
            Tag("Outer", "kind:class") + Tag("T", "kind:struct\tclass:Outer\taccess:protected"),
            false, kValue, "not public"}));

// Stands apart from the table, which looks for a class named T. Only the first six characters of
// the name are compared, so the 1a2b after the prefix plays no part.
TEST(DecideObjectKind, LeavesOutUnnamedClasses) {
  HeaderModel model = ReadHeaderModel(Tag("__anon1a2b", "kind:struct"));
  // Checked with ASSERT because the next line indexes the first class.
  ASSERT_EQ(model.m_classes.size(), 1u);
  ObjectKindDecision decision = DecideObjectKind(model, model.m_classes[0]);
  EXPECT_FALSE(decision.m_registered);
  EXPECT_EQ(decision.m_reason, "unnamed");
}

// The virtual Run in the global Base makes the choice of base visible in the kind: a class that
// resolves to it is uncounted, and one that resolves to geo::Base stays a value. In U's tag the
// field name ends at the first colon, and the remaining two belong to the name ::Base.
TEST(DecideObjectKind, FindsABaseFromTheDerivedClassesScopeOutward) {
  // Captured: the global Base is virtual, geo::Base is not;
  //   namespace geo { class T : public Base {}; class U : public ::Base {};
  //                   class W : public geo::Base {}; }
  HeaderModel model = ReadHeaderModel(
      Tag("Base", "kind:struct") +
      Tag("Run", "kind:prototype\tstruct:Base\taccess:public\tsignature:()\tproperties:virtual") +
      Tag("geo", "kind:namespace") + Tag("Base", "kind:struct\tnamespace:geo") +
      Tag("T", "kind:class\tnamespace:geo\tinherits:Base") +
      Tag("U", "kind:class\tnamespace:geo\tinherits:::Base") +
      Tag("W", "kind:class\tnamespace:geo\tinherits:geo::Base"));
  EXPECT_EQ(DecideObjectKind(model, *model.FindClass("geo::T")).m_kind, kValue);
  // The leading colons must lead past geo::Base to the global class, or U would come out as a
  // value.
  EXPECT_EQ(DecideObjectKind(model, *model.FindClass("geo::U")).m_kind, kUncounted);
  EXPECT_EQ(DecideObjectKind(model, *model.FindClass("geo::W")).m_kind, kValue);
}

// Where the reader asked the compiler, its answer outweighs what the header shows: a
// class with a base the header cannot see, or one whose copying is implicitly deleted.
TEST(DecideObjectKind, TakesTheCompilersAnswerWhereTheReaderHasIt) {
  // The flags are filled by position: the first two concern copying, the third destruction, the
  // fourth virtual functions. Reordering the fields of CppClassTraits would change what the rows
  // mean. In the last row everything is allowed and the class is still uncounted, because
  // DecideByTraits asks about virtual functions first.
  struct Case {
    CppClassTraits traits;
    ObjectKind kind;
    const char* reason;
  } cases[] = {
      {{true, true, true, false}, kValue, "the compiler finds it can be copied and destroyed"},
      {{false, true, true, false}, kUncounted, "the compiler finds it cannot be copied"},
      {{true, false, true, false}, kUncounted, "the compiler finds it cannot be copied"},
      {{true, true, false, false}, kUncounted, "the compiler finds it cannot be destroyed"},
      {{true, true, true, true}, kUncounted, "it has virtual functions"},
  };
  // Elsewhere is not declared in this header, so FindBase gives null and the base is skipped.
  // Without traits T would be a value with the reason in kCopyable, so the differing reason in the
  // first case shows that the traits were used.
  HeaderModel model = ReadHeaderModel(Tag("T", "kind:class\tinherits:Elsewhere"));
  for (const Case& c : cases) {
    // Each case sets the traits on its own copy, which leaves the model as read.
    CppClass cls = model.m_classes[0];
    cls.m_traits = c.traits;
    ObjectKindDecision decision = DecideObjectKind(model, cls);
    EXPECT_TRUE(decision.m_registered);
    EXPECT_EQ(decision.m_kind, c.kind) << c.reason;
    EXPECT_EQ(decision.m_reason, c.reason);
  }
}

// Each walk must end by its depth limit of 16, as nothing in the classes stops it. BaseChain
// collects 17 entries, T and A in turn, and IsPolymorphicFrom returns false once depth reaches 17.
// The repeated visits change nothing here, since neither class has members.
TEST(DecideObjectKind, StopsAtACycleOfBases) {
  HeaderModel model =
      ReadHeaderModel(Tag("A", "kind:struct\tinherits:T") + Tag("T", "kind:struct\tinherits:A"));
  ObjectKindDecision decision = DecideObjectKind(model, *model.FindClass("T"));
  EXPECT_TRUE(decision.m_registered);
  // No virtual function or forbidden member turns up on the way round, so T falls through to the
  // last rule.
  EXPECT_EQ(decision.m_kind, kValue);
}

// EXPECT_STREQ compares the characters; EXPECT_EQ on these C strings would compare their
// addresses.
TEST(DescribeObjectKind, NamesEachKindAsTheTreeShowsIt) {
  EXPECT_STREQ(DescribeObjectKind(kValue), "value type");
  EXPECT_STREQ(DescribeObjectKind(kCounted), "reference type, counted");
  EXPECT_STREQ(DescribeObjectKind(kUncounted), "reference type, not counted");
}

// Puts the scope before each name, so that a test sees which class a function came from as well as
// its place in the list.
std::vector<std::string> Names(const std::vector<const CppFunction*>& functions) {
  std::vector<std::string> names;
  for (const CppFunction* function : functions)
    names.push_back(function->m_scope + "::" + function->m_name);
  return names;
}

// The chain from T is Base, then Root. Side is T's second base, so Aside is missing from the
// result, and Hidden is dropped because it is private.
TEST(PublicFunctions, ListTheClassesOwnFirstThenThoseOfItsFirstBases) {
  HeaderModel model =
      ReadHeaderModel(Tag("Root", "kind:struct") + Method("Root", "Top", "()") +
                      Tag("Side", "kind:struct") + Method("Side", "Aside", "()") +
                      Tag("Base", "kind:class\tinherits:Root") + Method("Base", "Middle", "()") +
                      Tag("Hidden", "kind:prototype\tclass:Base\taccess:private\tsignature:()") +
                      Tag("T", "kind:class\tinherits:Base,Side") + Method("T", "Own", "()"));
  EXPECT_EQ(Names(PublicFunctions(model, *model.FindClass("T"))),
            (std::vector<std::string>{"T::Own", "Base::Middle", "Root::Top"}));
}

TEST(PublicVariables, FollowTheSameBasesAndSkipWhatIsNotPublic) {
  // The private member sits in the base, so the test shows that access is checked along the chain
  // and not just on T itself.
  HeaderModel model = ReadHeaderModel(
      Tag("Base", "kind:struct") + Data("Base", "inherited") +
      Tag("secret", "kind:member\tclass:Base\ttyperef:typename:int\taccess:private") +
      Tag("T", "kind:class\tinherits:Base") + Data("T", "own"));
  std::vector<std::string> names;
  for (const CppVariable* variable : PublicVariables(model, *model.FindClass("T")))
    names.push_back(variable->m_name);
  EXPECT_EQ(names, (std::vector<std::string>{"own", "inherited"}));
}

}  // namespace
}  // namespace tolvane
