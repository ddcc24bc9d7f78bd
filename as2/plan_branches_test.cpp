/*
 * Checks how a plan covers classes that may turn out to be value types or reference types. Header
 * text in tag form goes through ReadHeaderModel and PlanBindings, and the tests read back the
 * entries with their conditions and platforms, and the reasons for what was left out. Entries are
 * mostly found by their exact script label, so the expected strings also pin down how a type is
 * written for either kind. The wording of conditions is tested apart, on a plan filled in by hand.
 */
#include "as2/plan_branches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// Makes the tag of a free function in namespace kit, its fields parted by tabs: Function("Keep",
// "void", "(int n)") gives typeref:typename:void and signature:(int n).
std::string Function(const std::string& name, const std::string& type,
                     const std::string& signature) {
  return Tag(
      name, "kind:prototype\tnamespace:kit\ttyperef:typename:" + type + "\tsignature:" + signature);
}

// namespace kit {
// class Player : public NonCopyable { public: Player(); void Play(int times); };
// struct Reading : Labelled { int amount; };
// struct Plain { int x; };
// Player *ThePlayer();
// int PlayedBy(const Player &player);
// int Both(const Player &player, const Reading &reading);
// void Keep(int n);
// }
const std::string kHeader =
    Tag("kit", "kind:namespace") +
    Tag("Player", "kind:class\tnamespace:kit\tinherits:NonCopyable") +
    Method("kit::Player", "Player", "()") +
    Method("kit::Player", "Play", "(int times)", "\ttyperef:typename:void") +
    Tag("Reading", "kind:struct\tnamespace:kit\tinherits:Labelled") +
    Tag("amount", "kind:member\tstruct:kit::Reading\ttyperef:typename:int\taccess:public") +
    Tag("Plain", "kind:struct\tnamespace:kit") +
    Tag("x", "kind:member\tstruct:kit::Plain\ttyperef:typename:int\taccess:public") +
    Function("ThePlayer", "Player *", "()") +
    Function("PlayedBy", "int", "(const Player & player)") +
    Function("Both", "int", "(const Player & player,const Reading & reading)") +
    Function("Keep", "void", "(int n)");

class Branches : public testing::Test {
 protected:
  // Where |label| is registered: its conditions in words, empty when everywhere.
  std::string Where(const std::string& label) const {
    // The first entry with the label decides. An entry without conditions is answered here, since
    // DescribeConditions would turn an empty list into a bare "if ".
    for (const PlanEntry& entry : m_plan.m_entries)
      if (entry.m_label == label)
        return entry.m_onlyIf.empty() ? "" : DescribeConditions(entry.m_onlyIf, m_plan);
    // An empty result also means "registered everywhere", so without this failure a missing entry
    // such as "void Play(int)" would pass for an unconditional one.
    ADD_FAILURE() << "no entry " << label;
    return {};
  }

  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const PlanEntry& entry : m_plan.m_entries) labels.push_back(entry.m_label);
    return labels;
  }

  // Gives the reasons in plan order and keeps repeats, so comparing the whole list also shows that
  // no further reason was recorded. |what| must equal the recorded declaration, signature
  // included.
  std::vector<std::string> LeftOut(const std::string& what) const {
    std::vector<std::string> reasons;
    for (const LeftOutEntry& entry : m_plan.m_leftOut)
      if (entry.m_what == what) reasons.push_back(entry.m_reason);
    return reasons;
  }

  // Must stay above m_plan, whose initializer reads it: members are initialized in the order they
  // are declared.
  HeaderModel m_model = ReadHeaderModel(kHeader);
  BindingPlan m_plan = PlanBindings(m_model, "kit.h");
};

TEST_F(Branches, LeavesTheKindOfAClassWithAPartDeclaredElsewhereToTheCompiler) {
  // Fatal, because the checks below index the classes 0 to 2.
  ASSERT_EQ(m_plan.m_classes.size(), 3u);
  // kHeader has no tag for NonCopyable or Labelled, which leaves these two classes undecided;
  // Plain has no base, and its empty m_unshown means its kind is known.
  EXPECT_EQ(m_plan.m_classes[0].m_unshown, "its base NonCopyable is declared in another header");
  EXPECT_EQ(m_plan.m_classes[1].m_unshown, "its base Labelled is declared in another header");
  EXPECT_EQ(m_plan.m_classes[2].m_unshown, "");
  EXPECT_EQ(DescribeClassKind(m_plan.m_classes[0]),
            "value type, or reference type, not counted: the compiler decides");
  EXPECT_EQ(DescribeClassKind(m_plan.m_classes[2]), "value type");
}

// PlayedBy shows the rule: its label ends in "&in)" in the value plan and "&)" in the reference
// plan, so the entry keys differ and each form gets its own condition. Play reads the same in both
// plans, matches, and stays unconditional. Both involves two undecided classes, so its conditions
// name the two together.
TEST_F(Branches, RegistersWhatEachKindAllowsUnderItsCondition) {
  const char* value = "if kit::Player is a value type";
  const char* reference = "if kit::Player is a reference type";
  struct {
    const char* label;
    std::string where;
  } cases[] = {
      {"Player()", value},
      {"Player(const Player &in)", value},
      {"Player &opAssign(const Player &in)", value},
      {"void Play(int)", ""},
      {"Player@ ThePlayer()", reference},
      {"int PlayedBy(const Player &in)", value},
      {"int PlayedBy(const Player &)", reference},
      {"int Both(const Player &in, const Reading &in)",
       "if kit::Player and kit::Reading are value types"},
      {"int Both(const Player &, const Reading &)",
       "if kit::Player and kit::Reading are reference types"},
      {"int amount", ""},
      {"Plain()", ""},
      {"void Keep(int)", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Where(c.label), c.where) << c.label;
}

// Each declaration's entries stay together, in the header's order, value type first.
TEST_F(Branches, KeepsTreeOrder) {
  std::vector<std::string> labels = Labels();
  // The functions outside classes come last: one entry for ThePlayer, two for PlayedBy, two for
  // Both and one for Keep make six.
  std::vector<std::string> functions(labels.end() - 6, labels.end());
  EXPECT_EQ(functions,
            (std::vector<std::string>{
                "Player@ ThePlayer()", "int PlayedBy(const Player &in)",
                "int PlayedBy(const Player &)", "int Both(const Player &in, const Reading &in)",
                "int Both(const Player &, const Reading &)", "void Keep(int)"}));
  // The class's own entry must head its members, as the tree puts what follows under it. The
  // constructor, made by the value plan alone, keeps its place right after it.
  EXPECT_EQ(labels[0], "Player");
  EXPECT_EQ(labels[1], "Player()");
}

TEST_F(Branches, SaysWhereAReasonToLeaveOutHolds) {
  // A handle, "Player@", can be returned only for a reference type, so the value plan alone gives
  // a reason, and the merge puts that plan's condition before it.
  EXPECT_EQ(LeftOut("kit::ThePlayer()"),
            std::vector<std::string>{
                "if kit::Player is a value type, its return type is a pointer to kit::Player"});
  EXPECT_EQ(LeftOut("kit::Player::Player()"),
            std::vector<std::string>{
                "if kit::Player is a reference type, scripts receive kit::Player from the "
                "application (the compiler decides, as its base NonCopyable is declared in "
                "another header)"});
  // Both plans register this function, each in its own form, so neither has a reason to give.
  EXPECT_TRUE(LeftOut("kit::PlayedBy(const Player & player)").empty());
}

// An overload clashes on some platforms with one that only a value type allows
// (long is long long where it has 64 bits): it is registered there only where the
// class is a value type, and everywhere where it is a reference type.
TEST(BranchesOnPlatforms, KeepWhereEachKindRegistersAnOverload) {
  // As a reference type, Reading cannot be returned by value, so Get(long) drops out and nothing
  // clashes with the int overload. The two plans then differ only in that overload's platforms,
  // which are part of the entry key, so both versions are kept. An entry that involves no
  // undecided class is conditioned on all of them, here just kit::Reading.
  HeaderModel model = ReadHeaderModel(
      Tag("kit", "kind:namespace") +
      Tag("Reading", "kind:struct\tnamespace:kit\tinherits:Labelled") +
      Function("Get", "Reading", "(long v)") + Function("Get", "int", "(long long v)"));
  BindingPlan plan = PlanBindings(model, "kit.h");
  std::vector<std::string> found;
  // Both overloads are named kit::Get; the C++ return type picks the one under test.
  for (const PlanEntry& entry : plan.m_entries)
    if (entry.m_cppName == "kit::Get" && entry.m_call.m_cppReturn == "int")
      found.push_back(
          DescribeConditions(entry.m_onlyIf, plan) + ": " +
          (entry.m_platforms.IsEverywhere() ? "everywhere" : entry.m_platforms.Condition()));
  EXPECT_EQ(found,
            (std::vector<std::string>{"if kit::Reading is a value type: !(LONG_MAX > 2147483647L)",
                                      "if kit::Reading is a reference type: everywhere"}));
}

TEST(DescribeConditions, NamesTheClassesAndTheirKinds) {
  BindingPlan plan;
  // DescribeConditions reads nothing of a class but its C++ name, so default-made classes will do;
  // a ClassId is the index into this list.
  plan.m_classes.resize(3);
  plan.m_classes[0].m_cppName = "a::A";
  plan.m_classes[1].m_cppName = "B";
  plan.m_classes[2].m_cppName = "C";
  ClassId a{0}, b{1}, c{2};
  EXPECT_EQ(DescribeConditions({{a, true}}, plan), "if a::A is a value type");
  EXPECT_EQ(DescribeConditions({{a, false}, {b, false}}, plan),
            "if a::A and B are reference types");
  // With three names, the second is preceded by a comma and the last by "and".
  EXPECT_EQ(DescribeConditions({{a, true}, {b, true}, {c, true}}, plan),
            "if a::A, B and C are value types");
  // Value types are worded first, then reference types, each group with its own verb.
  EXPECT_EQ(DescribeConditions({{a, true}, {b, false}}, plan),
            "if a::A is a value type and B is a reference type");
}

}  // namespace
}  // namespace tolvane
