// The AngelScript 2 file of every public header of a real library, each header alone,
// compiles (the build did that, with -Werror), links with the library and registers in
// an engine that has the string add-on, each in a fresh engine. The file of all of them
// as one set runs a script that uses the library across its headers.
#include <gtest/gtest.h>

#include <string>

#include "as2/engine_tests/engine_host.h"
#include "process/test_support.h"

#define X(stem, header) int Register_##stem(asIScriptEngine* engine);
#include "headers.inc"
#undef X

namespace tolvane {

// The library's own results for what its script computes (<library>_results.cpp), as
// global properties "cpp...": negative when the engine refuses one.
int RegisterCppResults(asIScriptEngine* engine);

namespace {

struct LibraryHeader {
  const char* stem;
  const char* header;
  int (*registerFunction)(asIScriptEngine*);
};

const LibraryHeader kHeaders[] = {
#define X(stem, header) {#stem, header, Register_##stem},
#include "headers.inc"
#undef X
};

class LibraryFile : public testing::TestWithParam<LibraryHeader> {};

TEST_P(LibraryFile, RegistersInAFreshEngine) {
  EngineHost host;
  EXPECT_EQ(GetParam().registerFunction(host.engine()), 0) << GetParam().header;
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
}

INSTANTIATE_TEST_SUITE_P(
    TOLVANE_LIBRARY_NAME, LibraryFile, testing::ValuesIn(kHeaders),
    [](const testing::TestParamInfo<LibraryHeader>& info) { return std::string(info.param.stem); });

TEST(LibrarySet, RunsAScriptThatUsesTheLibraryAcrossItsHeaders) {
  EngineHost host;
  ASSERT_EQ(TOLVANE_LIBRARY_SET_FUNCTION(host.engine()), 0);
  ASSERT_GE(RegisterCppResults(host.engine()), 0);
  ASSERT_TRUE(host.Build(ReadFile(Fixture(TOLVANE_LIBRARY_SCRIPT))))
      << testing::PrintToString(host.problems());
  EXPECT_TRUE(host.Run("void main()"));
  EXPECT_TRUE(host.problems().empty()) << testing::PrintToString(host.problems());
}

}  // namespace
}  // namespace tolvane
