#include "scan/tag_generator.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(TagGeneratorArguments, FixedOptionsThenTheHeader) {
  std::vector<std::string> expected = {"--c++-kinds=-ntued", "--fields=+afkKSz",
                                       "--file-scope=yes",   "-f",
                                       "-",                  "/src/my header.h"};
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

struct CommandLineCase {
  const char* argument;
  const char* quoted;
};

class WindowsCommandLineTable : public testing::TestWithParam<CommandLineCase> {};

TEST_P(WindowsCommandLineTable, QuotesSoTheRunTimeGivesTheArgumentBack) {
  EXPECT_EQ(WindowsCommandLine("C:\\t\\ctags.exe", {GetParam().argument}),
            std::string("\"C:\\t\\ctags.exe\" ") + GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowsCommandLineTable,
    testing::Values(CommandLineCase{"--fields=+afkKSz", "--fields=+afkKSz"},
                    CommandLineCase{"-", "-"}, CommandLineCase{"", "\"\""},
                    CommandLineCase{"C:\\My Headers\\a.h", "\"C:\\My Headers\\a.h\""},
                    CommandLineCase{"C:\\x\\a.h", "\"C:\\x\\a.h\""},
                    CommandLineCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                    CommandLineCase{"dir\\", "\"dir\\\\\""},
                    CommandLineCase{"a\\\\\"b", "\"a\\\\\\\\\\\"b\""}));

TEST(WindowsCommandLine, MatchesTheGeneratorsUsualCommand) {
  EXPECT_EQ(WindowsCommandLine("C:\\Tools\\ctags.exe", TagGeneratorArguments("C:\\src\\foo.h")),
            "\"C:\\Tools\\ctags.exe\" --c++-kinds=-ntued --fields=+afkKSz --file-scope=yes -f - "
            "\"C:\\src\\foo.h\"");
}

}  // namespace
}  // namespace tolvane
