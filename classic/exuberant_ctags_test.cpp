/*
 * Checks the generator's command line and its path as plain strings, without running the
 * generator.
 */
#include "classic/exuberant_ctags.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ExuberantCtagsArguments, FixedOptionsThenTheHeader) {
  std::vector<std::string> expected = {
      "--c++-kinds=-ntued", "--fields=+afkKSz", "--file-scope=yes", "-f", "-", "/src/my header.h"};
  EXPECT_EQ(ExuberantCtagsArguments("/src/my header.h"), expected);
}

// Only a dash in first place gets "./" before it; one further in, as in "a-b.h", leaves the path
// unchanged.
TEST(ExuberantCtagsArguments, ALeadingDashCannotBecomeAnOption) {
  EXPECT_EQ(ExuberantCtagsArguments("-f.h").back(), "./-f.h");
  EXPECT_EQ(ExuberantCtagsArguments("--help").back(), "./--help");
  EXPECT_EQ(ExuberantCtagsArguments("a-b.h").back(), "a-b.h");
}

TEST(ExuberantCtagsPath, IsCtagsInTheProgramFolder) {
  std::string path = ExuberantCtagsPath();
#ifdef _WIN32
  const std::string name = "\\ctags.exe";
#else
  const std::string name = "/ctags";
#endif
  // Stops the test here, since the unsigned subtraction below would wrap on a shorter path and
  // substr would throw.
  ASSERT_GT(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name);
  EXPECT_EQ(path.find(name), path.size() - name.size()) << "no doubled separator: " << path;
}

}  // namespace
}  // namespace tolvane
