// The AngelScript 2 files tolvane-cli writes for the engine's own add-on headers compile
// against the add-on library and register in an engine that has the string add-on.
#include <gtest/gtest.h>

#include <string>

#include "as2/engine_tests/engine_host.h"

#define X(stem) int Register_##stem(asIScriptEngine* engine);
TOLVANE_ADDONS
#undef X

namespace tolvane {
namespace {

struct Addon {
  const char* header;
  int (*registerFunction)(asIScriptEngine*);
};

const Addon kAddons[] = {
#define X(stem) {#stem ".h", Register_##stem},
    TOLVANE_ADDONS
#undef X
};

TEST(As2Addons, EveryHeaderRegistersInAFreshEngine) {
  ASSERT_GT(sizeof kAddons / sizeof *kAddons, 0u);
  for (const Addon& addon : kAddons) {
    SCOPED_TRACE(addon.header);
    EngineHost host;
    EXPECT_EQ(addon.registerFunction(host.engine()), 0);
    EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
  }
}

}  // namespace
}  // namespace tolvane
