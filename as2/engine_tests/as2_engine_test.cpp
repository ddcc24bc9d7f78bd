// Runs the AngelScript 2 files that tolvane-cli wrote for the fixture headers in a real
// engine: every registration must succeed without a message, and each fixture's script,
// which calls what was registered and checks the results against what the C++ gives,
// must pass.
#include <gtest/gtest.h>

#include <string>

#include "as2/engine_tests/engine_host.h"
#include "process/test_support.h"

// TOLVANE_AS2_SCRIPTED holds X(stem, Stem) for every fixture with a script.
#define X(stem, Stem) int Register##Stem(asIScriptEngine* engine);
TOLVANE_AS2_SCRIPTED
#undef X
int RegisterNothing(asIScriptEngine* engine);

namespace tolvane {
namespace {

struct As2Fixture {
  const char* name;
  int (*registerFunction)(asIScriptEngine*);
};

const As2Fixture kScripted[] = {
#define X(stem, Stem) {#stem, Register##Stem},
    TOLVANE_AS2_SCRIPTED
#undef X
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

INSTANTIATE_TEST_SUITE_P(Fixtures, As2Engine, testing::ValuesIn(kScripted),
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

// Where the header does not show whether a class can be copied, the compiler decides:
// scripts hold as values the class it finds copyable, and receive from the application
// those it finds cannot be copied or have virtual functions, which they cannot create.
TEST(As2Engine, TheCompilerDecidesWhichClassesAreValueTypes) {
  EngineHost host;
  ASSERT_EQ(RegisterElsewhere(host.engine()), 0);
  auto flags = [&host](const char* declaration) {
    asITypeInfo* type = host.engine()->GetTypeInfoByDecl(declaration);
    return type ? type->GetFlags() : 0u;
  };
  EXPECT_EQ(flags("kit::Player") & (asOBJ_REF | asOBJ_NOCOUNT), asOBJ_REF | asOBJ_NOCOUNT);
  EXPECT_EQ(flags("kit::Speaker") & (asOBJ_REF | asOBJ_NOCOUNT), asOBJ_REF | asOBJ_NOCOUNT);
  EXPECT_EQ(flags("kit::Reading") & asOBJ_VALUE, asOBJ_VALUE);
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
  for (const char* script : {"void main() { kit::Player p; }", "void main() { kit::Speaker s; }"})
    EXPECT_FALSE(host.Build(script)) << script;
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
