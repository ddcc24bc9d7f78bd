#include "scan/tag_generator.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(TagGeneratorArguments, FixedOptionsThenTheHeader) {
  std::vector<std::string> expected = {
      "--c++-kinds=-ntued", "--fields=+afkKSz", "--file-scope=yes", "-f", "-", "/src/my header.h"};
  EXPECT_EQ(TagGeneratorArguments("/src/my header.h"), expected);
}

TEST(TagGeneratorArguments, ALeadingDashCannotBecomeAnOption) {
  EXPECT_EQ(TagGeneratorArguments("-f.h").back(), "./-f.h");
  EXPECT_EQ(TagGeneratorArguments("--help").back(), "./--help");
  EXPECT_EQ(TagGeneratorArguments("a-b.h").back(), "a-b.h");
}

TEST(TagGeneratorPath, IsCtagsInTheProgramFolder) {
  std::string path = TagGeneratorPath();
#ifdef _WIN32
  const std::string name = "\\ctags.exe";
#else
  const std::string name = "/ctags";
#endif
  ASSERT_GT(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name);
  EXPECT_EQ(path.find(name), path.size() - name.size()) << "no doubled separator: " << path;
}

}  // namespace
}  // namespace tolvane
