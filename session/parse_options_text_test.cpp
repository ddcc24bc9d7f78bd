/*
 * Checks the way from options to dialog text and back. The first test pins the exact text shown,
 * the second what is stored after the text is trimmed and split, and the third that a refusal
 * changes nothing. The last holds the offered standards against CheckStandard, which sits apart
 * from the list.
 */
#include "session/parse_options_text.h"

#include <gtest/gtest.h>

#include "session/read_options_test_support.h"

namespace tolvane {
namespace {

TEST(ParseOptionsText, ShowsEachFolderAndDefineOnALineAndTheStandardInUse) {
  ParseOptionsText text = ParseOptionsTextOf(
      ReadOptionsOf(DefaultReader(), {"/usr/include", "C:\\lib"}, {"A", "B=1 + 2"}, ""), "\r\n");
  EXPECT_EQ(text.m_includeDirs, "/usr/include\r\nC:\\lib\r\n");
  EXPECT_EQ(text.m_defines, "A\r\nB=1 + 2\r\n");
  EXPECT_EQ(text.m_standard, kDefaultStandard);
  // A standard that is set is shown as it stands, even one the offered list lacks.
  EXPECT_EQ(ParseOptionsTextOf(ReadOptionsOf(DefaultReader(), {}, {}, "gnu++20"), "\n").m_standard,
            "gnu++20");
}

// What is pasted into a box keeps its blank lines and stray spaces; what is read back is
// the lines alone, so the same options show the same text again.
TEST(ParseOptionsText, TakesTheLinesWithoutBlanksOrSurroundingSpace) {
  ReadOptions read;
  // The text has no field for the reader, so this choice must still be there after applying.
  read.m_reader = Reader::kUniversalCtags;
  ParseOptionsText text{"  /opt/lib/include \r\n\r\n\t/usr/local/include",
                        "\nFEATURE\n WIDE=unsigned int \n", "c++20"};
  ASSERT_EQ(ApplyParseOptionsText(text, &read), "");
  EXPECT_EQ(read.m_preprocessor.m_includeFolders,
            (std::vector<std::string>{"/opt/lib/include", "/usr/local/include"}));
  EXPECT_EQ(read.m_preprocessor.m_defines,
            (std::vector<std::string>{"FEATURE", "WIDE=unsigned int"}));
  EXPECT_EQ(read.m_standard, "c++20");
  EXPECT_EQ(read.reader(), Reader::kUniversalCtags);
  // Starts from fresh options, so what they hold afterwards came through the text alone. The line
  // end after the last folder must not add an empty one.
  ReadOptions again;
  ASSERT_EQ(ApplyParseOptionsText(ParseOptionsTextOf(read, "\n"), &again), "");
  EXPECT_EQ(again.m_preprocessor.m_includeFolders, read.m_preprocessor.m_includeFolders);
  EXPECT_EQ(again.m_preprocessor.m_defines, read.m_preprocessor.m_defines);
}

TEST(ParseOptionsText, RefusesAnUnfitLineAndKeepsTheOptionsAsTheyWere) {
  struct Case {
    ParseOptionsText text;
    std::string error;
  };
  // In the first case GOOD passes and the second line is the one named. The last shows that an
  // empty standard is refused here, although ParseOptionsTextOf shows the default for one.
  const Case cases[] = {
      {{"", "GOOD\n9BAD=1\n", "c++17"},
       "'9BAD=1' does not begin with a macro name (NAME or NAME=VALUE)"},
      {{"", "=1", "c++17"}, "'=1' does not begin with a macro name (NAME or NAME=VALUE)"},
      {{"", "", "c99"}, "'c99' is no C++ standard (c++17, gnu++20, ...)"},
      {{"", "", ""}, "'' is no C++ standard (c++17, gnu++20, ...)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The cases' folder box is empty, so storing the folders before the checks would lose "/kept".
    ReadOptions read = ReadOptionsOf(DefaultReader(), {"/kept"}, {"KEPT"}, "c++14");
    EXPECT_EQ(ApplyParseOptionsText(c.text, &read), c.error);
    EXPECT_EQ(read.m_preprocessor.m_includeFolders, std::vector<std::string>{"/kept"});
    EXPECT_EQ(read.m_preprocessor.m_defines, std::vector<std::string>{"KEPT"});
    EXPECT_EQ(read.m_standard, "c++14");
  }
}

TEST(ParseOptionsText, OffersOnlyStandardsTheReaderTakes) {
  for (const std::string& standard : OfferedStandards()) EXPECT_EQ(CheckStandard(standard), "");
  EXPECT_EQ(CheckStandard(kDefaultStandard), "");
}

}  // namespace
}  // namespace tolvane
