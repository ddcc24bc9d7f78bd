/*
 * Pins whole argument lists, order included, since clang lets the last -std= or definition of a
 * macro decide.
 */
#include "cpp/clang_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

using Arguments = std::vector<std::string>;

TEST(ClangArguments, ReadCxx17WithoutOptions) {
  EXPECT_EQ(ClangArguments(ClangOptions(), {}), (Arguments{"-x", "c++", "-std=c++17"}));
}

TEST(ClangArguments, PutTheOptionsAfterTheBuildsFlagsSoThatTheyWin) {
  ClangOptions options;
  options.m_includeDirs = {"/opt/kit/include", "third_party"};
  options.m_defines = {"KIT_STATIC", "LEVEL=3"};
  // The build names no standard, so the default lands between its flags and the options; LEVEL=1
  // stays in the list and LEVEL=3, being later, wins.
  EXPECT_EQ(ClangArguments(options, {"-I", "/build/gen", "-D", "LEVEL=1"}),
            (Arguments{"-x", "c++", "-I", "/build/gen", "-D", "LEVEL=1", "-std=c++17",
                       "-I/opt/kit/include", "-Ithird_party", "-DKIT_STATIC", "-DLEVEL=3"}));
}

TEST(ClangArguments, TakeTheStandardFromTheOptionsThenTheBuild) {
  ClangOptions options;
  // A standard named by the build is enough to keep the c++17 default out.
  EXPECT_EQ(ClangArguments(options, {"-std=gnu++14"}), (Arguments{"-x", "c++", "-std=gnu++14"}));
  options.m_standard = "c++20";
  EXPECT_EQ(ClangArguments(options, {"-std=gnu++14"}),
            (Arguments{"-x", "c++", "-std=gnu++14", "-std=c++20"}));
}

}  // namespace
}  // namespace tolvane
