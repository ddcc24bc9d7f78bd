// The engine of this build runs a value type registered with native calls: a method
// that returns the type by value (the case where the platform's calling convention
// decides how the engine must be told about the type) and float properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "as2/engine_tests/engine_host.h"

namespace tolvane {
namespace {

struct Vec2 {
  float x;
  float y;
  Vec2 Scaled(float factor) const { return Vec2{x * factor, y * factor}; }
};

void RegisterVec2(asIScriptEngine* engine) {
  // A type of floats only is returned in floating-point registers on x86-64 System V,
  // which the engine reads only when told so; elsewhere the flag changes nothing.
  engine->RegisterObjectType(
      "Vec2", sizeof(Vec2),
      asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS_ALLFLOATS | asGetTypeTraits<Vec2>());
  engine->RegisterObjectProperty("Vec2", "float x", asOFFSET(Vec2, x));
  engine->RegisterObjectProperty("Vec2", "float y", asOFFSET(Vec2, y));
  engine->RegisterObjectMethod("Vec2", "Vec2 Scaled(float) const", asMETHOD(Vec2, Scaled),
                               asCALL_THISCALL);
}

const char kScript[] =
    "void main() {\n"
    "  Vec2 v;\n"
    "  v.x = 1.5f;\n"
    "  v.y = -2;\n"
    "  Vec2 s = v.Scaled(4);\n"
    "  check(s.x == EXPECTED_X, 'x scaled');\n"
    "  check(s.y == -8, 'y scaled');\n"
    "  check(v.x == 1.5f && v.y == -2, 'v unchanged');\n"
    "}\n";

std::string Script(const std::string& expectedX) {
  std::string script = kScript;
  script.replace(script.find("EXPECTED_X"), 10, expectedX);
  return script;
}

TEST(EngineSmoke, AValueTypeReturnedByValueReachesTheScript) {
  EngineHost host;
  RegisterVec2(host.engine());
  ASSERT_TRUE(host.Build(Script("6")));
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_EQ(host.problems(), std::vector<std::string>());
}

// The same script with a wrong expectation fails: the checks see the returned value.
TEST(EngineSmoke, AWrongExpectationOfTheReturnedValueFails) {
  EngineHost host;
  RegisterVec2(host.engine());
  ASSERT_TRUE(host.Build(Script("1.5f")));
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_EQ(host.problems(), std::vector<std::string>({"test (6): check failed: x scaled"}));
}

}  // namespace
}  // namespace tolvane
