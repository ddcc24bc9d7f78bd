/*
 * Checks how platforms and sets of them are told apart: how a script type is spelled on each
 * platform, and which preprocessor condition names a set. The first tests walk the platforms
 * directly; the table builds its sets with Where, Either and AllBut and compares the deciding
 * types and the condition. The condition is compared as text, so a new order of terms or brackets
 * fails here even when the meaning is unchanged.
 */
#include "as2/platform_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// The platforms where each of |types| has 64 bits exactly when |wide| says.
PlatformSet Where(const std::vector<PlatformType>& types, const std::vector<bool>& wide) {
  PlatformSet set;
  for (const Platform& platform : AllPlatforms()) {
    bool matches = true;
    // A type that is not listed is left free: of the 16 platforms, Where({kLong}, {true}) holds 8,
    // and two listed types leave 4. |wide| needs a value for each of |types|, as it is indexed
    // without a check.
    for (size_t i = 0; i < types.size(); ++i) matches = matches && platform.Wide(types[i]) == wide[i];
    if (matches) set.Add(platform);
  }
  return set;
}

constexpr PlatformType kLong = PlatformType::kLong;
constexpr PlatformType kSize = PlatformType::kSize;

TEST(Platform, SpellsAPlatformTypesScriptTypeAsItsSizeThereMakesIt) {
  for (const Platform& platform : AllPlatforms()) {
    bool wide = platform.Wide(kLong);
    EXPECT_EQ(platform.Spell("const int64 &in", kLong), wide ? "const int64 &in" : "const int &in");
    EXPECT_EQ(platform.Spell("uint64", PlatformType::kUnsignedLong),
              platform.Wide(PlatformType::kUnsignedLong) ? "uint64" : "uint");
    // Fixed types are the same everywhere.
    EXPECT_EQ(platform.Spell("int64", PlatformType::kNone), "int64");
    EXPECT_FALSE(platform.Wide(PlatformType::kNone));
  }
}

TEST(Platform, TellsEachCombinationOfSizesOnce) {
  std::vector<Platform> platforms = AllPlatforms();
  ASSERT_EQ(platforms.size(), 16u) << "four platform types, two sizes each";
  std::vector<std::string> seen;
  for (const Platform& platform : platforms) {
    std::string sizes;
    for (PlatformType type : PlatformTypes()) sizes += platform.Wide(type) ? 'w' : 'n';
    EXPECT_EQ(std::find(seen.begin(), seen.end(), sizes), seen.end()) << sizes;
    seen.push_back(sizes);
  }
}

TEST(PlatformSet, IsEmptyWhenNewAndKnowsEverywhere) {
  EXPECT_TRUE(PlatformSet().Empty());
  EXPECT_FALSE(PlatformSet().IsEverywhere());
  PlatformSet all = PlatformSet::Everywhere();
  EXPECT_TRUE(all.IsEverywhere());
  // No type decides here: flipping any one size leads to another platform that is also in the set.
  EXPECT_TRUE(all.Types().empty());
  all.Remove(AllPlatforms().back());
  EXPECT_FALSE(all.IsEverywhere());
  EXPECT_FALSE(all.Empty());
}

struct ConditionCase {
  const char* what;
  PlatformSet set;
  std::vector<PlatformType> types;
  const char* condition;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.what; }

class Conditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(Conditions, NameOnlyThePlatformTypesThatDecide) {
  const ConditionCase& c = GetParam();
  EXPECT_EQ(c.set.Types(), c.types) << c.what;
  EXPECT_EQ(c.set.Condition(), c.condition) << c.what;
}

PlatformSet Either(const PlatformSet& a, const PlatformSet& b) {
  PlatformSet set = a;
  for (const Platform& platform : AllPlatforms())
    if (b.Has(platform)) set.Add(platform);
  return set;
}

PlatformSet AllBut(const PlatformSet& gone) {
  PlatformSet set = PlatformSet::Everywhere();
  for (const Platform& platform : AllPlatforms())
    if (gone.Has(platform)) set.Remove(platform);
  return set;
}

// A tie is written out, not negated: "the same size" has two combinations in and two out, so both
// terms appear, the narrow pair first as its index is lower. Terms get brackets only where several
// of them, each of several tests, are joined.
INSTANTIATE_TEST_SUITE_P(
    Table, Conditions,
    testing::Values(
        ConditionCase{"long wide", Where({kLong}, {true}), {kLong}, "LONG_MAX > 2147483647L"},
        ConditionCase{"long narrow", Where({kLong}, {false}), {kLong}, "!(LONG_MAX > 2147483647L)"},
        ConditionCase{"both wide",
                      Where({kLong, kSize}, {true, true}),
                      {kLong, kSize},
                      "LONG_MAX > 2147483647L && SIZE_MAX > 4294967295U"},
        // Three of four combinations: the one left out, negated.
        ConditionCase{"not both wide",
                      AllBut(Where({kLong, kSize}, {true, true})),
                      {kLong, kSize},
                      "!(LONG_MAX > 2147483647L && SIZE_MAX > 4294967295U)"},
        ConditionCase{"the same size",
                      Either(Where({kLong, kSize}, {true, true}),
                             Where({kLong, kSize}, {false, false})),
                      {kLong, kSize},
                      "(!(LONG_MAX > 2147483647L) && !(SIZE_MAX > 4294967295U)) || "
                      "(LONG_MAX > 2147483647L && SIZE_MAX > 4294967295U)"}),
    [](const testing::TestParamInfo<ConditionCase>& info) {
      // GoogleTest takes no spaces in a test's name, so "long wide" becomes "long_wide". The names
      // must stay distinct after this.
      std::string name;
      for (char c : std::string(info.param.what)) name += c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
}  // namespace tolvane
