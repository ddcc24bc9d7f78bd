// Runs the AngelScript 2 files that tolvane-cli wrote for the fixture headers in a real
// engine: every registration must succeed without a message, and each fixture's script,
// which calls what was registered and checks the results against what the C++ gives,
// must pass.
#include <gtest/gtest.h>

#include <string>

#include "as2/engine_tests/engine_host.h"
#include "process/test_support.h"

int RegisterValues(asIScriptEngine* engine);
int RegisterRefs(asIScriptEngine* engine);
int RegisterScopes(asIScriptEngine* engine);
int RegisterLeftout(asIScriptEngine* engine);
int RegisterOverloads(asIScriptEngine* engine);
int RegisterNothing(asIScriptEngine* engine);

namespace tolvane {
namespace {

struct As2Fixture {
  const char* name;
  int (*registerFunction)(asIScriptEngine*);
};

class As2Engine : public testing::TestWithParam<As2Fixture> {};

TEST_P(As2Engine, RegistersAndRunsTheFixtureScript) {
  EngineHost host;
  ASSERT_EQ(GetParam().registerFunction(host.engine()), 0);
  EXPECT_STREQ(host.engine()->GetDefaultNamespace(), "") << "the namespace is put back";
  ASSERT_TRUE(host.Build(ReadFile(Fixture(std::string(GetParam().name) + ".as"))));
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, As2Engine,
                         testing::Values(As2Fixture{"values", RegisterValues},
                                         As2Fixture{"refs", RegisterRefs},
                                         As2Fixture{"scopes", RegisterScopes},
                                         As2Fixture{"leftout", RegisterLeftout},
                                         As2Fixture{"overloads", RegisterOverloads}),
                         [](const testing::TestParamInfo<As2Fixture>& info) {
                           return std::string(info.param.name);
                         });

TEST(As2Engine, AHeaderWithNothingToRegisterGivesAFunctionThatRegistersNothing) {
  EngineHost host;
  EXPECT_EQ(RegisterNothing(host.engine()), 0);
  EXPECT_EQ(host.engine()->GetObjectTypeCount(), 1u) << "only the string add-on's type";
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
}

// A constexpr member, which the tag generator reports without its const, is const for
// scripts too: a script that writes it does not build.
TEST(As2Engine, ScriptsCannotWriteAConstexprMember) {
  EngineHost host;
  ASSERT_EQ(RegisterScopes(host.engine()), 0);
  EXPECT_FALSE(host.Build("void main() { city::roads::Street::kLanes = 7; }"));
  ASSERT_FALSE(host.problems().empty());
  EXPECT_TRUE(host.Build("void main() { city::population = 7; }"))
      << testing::PrintToString(host.problems());
}

// The file gives the caller's default namespace back, whatever it was.
TEST(As2Engine, KeepsTheCallersDefaultNamespace) {
  EngineHost host;
  ASSERT_GE(host.engine()->SetDefaultNamespace("app"), 0);
  ASSERT_EQ(RegisterScopes(host.engine()), 0);
  EXPECT_STREQ(host.engine()->GetDefaultNamespace(), "app");
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
}

}  // namespace
}  // namespace tolvane
