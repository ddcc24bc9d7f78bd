/*
 * Compares the host's whole list of problems with exact text, so that a missing, extra or
 * reordered line fails the test. Each test makes its own host, since problems accumulate and are
 * not cleared between builds. The rows and columns expected here follow from the line breaks and
 * indentation inside the script literals, so editing a script can change them.
 */
#include "as2/engine_tests/engine_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

using Problems = std::vector<std::string>;

TEST(EngineHost, PassingChecksLeaveNoProblem) {
  EngineHost host;
  ASSERT_TRUE(host.Build("void main() { check(1 + 1 == 2, 'sum'); check(true, ''); }"));
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_EQ(host.problems(), Problems());
}

TEST(EngineHost, AFailedCheckIsAProblemWithItsLineAndTextAndTheScriptGoesOn) {
  EngineHost host;
  ASSERT_TRUE(
      host.Build("void main() {\n"
                 "  check(1 + 1 == 3, 'sum');\n"
                 "  check(true, 'passes');\n"
                 "  check(false, 'last');\n"
                 "}\n"));
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_EQ(host.problems(),
            Problems({"test (2): check failed: sum", "test (4): check failed: last"}));
}

TEST(EngineHost, AScriptThatDoesNotBuildIsAProblem) {
  EngineHost host;
  EXPECT_FALSE(host.Build("void main() {\n  undeclared = 1;\n}\n"));
  // Two spaces of indentation put the name at column 3 of row 2.
  EXPECT_EQ(host.problems(), Problems({"test (2, 3): No matching symbol 'undeclared'"}));
}

TEST(EngineHost, ARegistrationTheEngineRefusesIsAProblem) {
  struct Point {
    float x;
  };
  EngineHost host;
  asIScriptEngine* engine = host.engine();
  ASSERT_GE(engine->RegisterObjectType("Point", sizeof(Point), asOBJ_VALUE | asOBJ_POD), 0);
  // An empty list here shows that the problems below stem from the property alone.
  ASSERT_EQ(host.problems(), Problems());
  // A declaration with the statement's semicolon is not one the engine reads.
  EXPECT_LT(engine->RegisterObjectProperty("Point", "float x;", asOFFSET(Point, x)), 0);
  // One refused call gives three messages. "float x" takes seven characters, so the semicolon is
  // at column 8; the last message has no section and so gets no prefix.
  EXPECT_EQ(
      host.problems(),
      Problems({"Property (1, 8): Expected '<end of file>'", "Property (1, 8): Instead found ';'",
                "Failed in call to function 'RegisterObjectProperty' with 'Point' and "
                "'float x;' (Code: asINVALID_DECLARATION, -10)"}));
}

TEST(EngineHost, AScriptExceptionEndsTheRunAsAProblem) {
  EngineHost host;
  ASSERT_TRUE(
      host.Build("void main() {\n"
                 "  int zero = 0;\n"
                 "  int n = 1 / zero;\n"
                 "  check(false, 'not reached');\n"
                 "}\n"));
  EXPECT_FALSE(host.Run("void main()"));
  EXPECT_EQ(host.problems(), Problems({"test (3): exception in void main(): Divide by zero"}));
}

TEST(EngineHost, AFunctionTheModuleLacksIsAProblem) {
  EngineHost host;
  ASSERT_TRUE(host.Build("void main() {}"));
  EXPECT_FALSE(host.Run("void other()"));
  EXPECT_EQ(host.problems(), Problems({"no function void other() in the module"}));
}

}  // namespace
}  // namespace tolvane
