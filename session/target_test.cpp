/*
 * Checks the conversion between targets and names in both directions.
 */
#include "session/target.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Target, IsNamedAsTheCommandLineNamesIt) {
  EXPECT_STREQ(TargetName(Target::kClassic), "classic");
  EXPECT_STREQ(TargetName(Target::kAs2), "as2");
  EXPECT_EQ(FindTarget("classic"), Target::kClassic);
  EXPECT_EQ(FindTarget("as2"), Target::kAs2);
  // Neither a name in another case nor an empty one falls back to a target.
  EXPECT_EQ(FindTarget("AS2"), std::nullopt);
  EXPECT_EQ(FindTarget(""), std::nullopt);
}

}  // namespace
}  // namespace tolvane
