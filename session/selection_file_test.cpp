/*
 * Pins the selection file's format from both sides: which texts parse to which decisions, which
 * are refused with what message, and what text is written. The first tests work on strings alone;
 * those of SelectionFileTest go through real files in a folder made anew for each test. Several
 * tests start with a decision already in the list, to tell a list that was replaced from one that
 * was appended to or left alone.
 */
#include "session/selection_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process/test_support.h"
#include "session/selection_test_support.h"

namespace tolvane {
namespace {

// As SelectionText writes it: sorted by key.
constexpr char kExample[] =
    "# Tolvane selection: what was unticked or relabelled, by C++ name\n"
    "label geo::Point::Length() const => float Len() const\n"
    "untick geo::Point::Set(int, char *)\n";

TEST(ParseSelection, ReadsEachLineAsOneDecision) {
  // The last text has no line end, so the final line must count without one.
  const struct {
    const char* text;
    std::vector<SelectionDecision> decisions;
  } cases[] = {
      {"", {}},
      {kExample,
       {Label("geo::Point::Length() const", "float Len() const"),
        Untick("geo::Point::Set(int, char *)")}},
      // Any order is read, as it stands.
      {"untick b\nuntick a\n", {Untick("b"), Untick("a")}},
      // Comments, blank lines, blanks around a line and CR LF ends do not count.
      {"\n  # a note\r\n\t untick geo::Color \t\r\n\n   \n", {Untick("geo::Color")}},
      // The label is what follows the first " => ", which may hold another.
      {"label a::f(int) =>  x => y \n", {Label("a::f(int)", "x => y")}},
      {"untick geo::Point::Point(float, float)", {Untick("geo::Point::Point(float, float)")}},
  };
  for (const auto& c : cases) {
    // A successful parse replaces the list; were it to append, this entry would show up in the
    // comparison.
    std::vector<SelectionDecision> decisions = {Untick("left from before")};
    std::string error;
    EXPECT_TRUE(ParseSelection(c.text, &decisions, &error)) << c.text << error;
    EXPECT_EQ(decisions, c.decisions) << c.text;
  }
}

TEST(ParseSelection, NamesTheMalformedLineAndKeepsNothing) {
  // The tabs in the last three texts matter. In "label a::f() =>\t => g" the first "=>" is
  // followed by a tab and so is no separator; the second one is, which leaves the key "a::f() =>".
  // Written back with a space after it, that key would be cut too early. In "label  => float g()"
  // the separator is found at once and nothing is left for the key.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"untick a\nuntik b\n", "line 2: expected \"untick KEY\" or \"label KEY => LABEL\""},
      {"# x\n\nuntick\n", "line 3: the key is missing"},
      {"untick   \t\n", "line 1: the key is missing"},
      {"label a::f() float g()\n", "line 1: a label line needs \" => \" between the key and the label"},
      {"label a::f() =>   \n", "line 1: the label is empty"},
      {"label  => float g()\n", "line 1: the key is missing"},
      {"untick a\nlabel\n", "line 2: a label line needs \" => \" between the key and the label"},
      {"Untick a\n", "line 1: expected \"untick KEY\" or \"label KEY => LABEL\""},
      {"label a::f() =>\t => g\n", "line 1: the key ends in \" =>\""},
      {"label  =>\t => g\n", "line 1: the key ends in \" =>\""},
      {"label\t=>  f() => g\n", "line 1: the key begins with \"=> \""},
  };
  for (const auto& c : cases) {
    std::vector<SelectionDecision> decisions = {Untick("left from before")};
    std::string error;
    EXPECT_FALSE(ParseSelection(c.text, &decisions, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // On failure the earlier entry stays, even where a good line such as "untick a" came before
    // the bad one.
    EXPECT_EQ(decisions, std::vector<SelectionDecision>{Untick("left from before")}) << c.text;
  }
}

TEST(SelectionText, WritesOneLineADecisionByKeyThenKind) {
  // Compared with the same kExample that the parsing test reads, so reader and writer are held to
  // one text.
  EXPECT_EQ(SelectionText({Label("geo::Point::Length() const", "float Len() const"),
                           Untick("geo::Point::Set(int, char *)")}),
            kExample);
  // "b" has both kinds of decision and is given label first; the untick line must still come out
  // ahead. The keys arrive as b, c, a, b and leave as a, b, b, c.
  EXPECT_EQ(SelectionText({Label("b", "B"), Untick("c"), Label("a", "A"), Untick("b")}),
            "# Tolvane selection: what was unticked or relabelled, by C++ name\n"
            "label a => A\n"
            "untick b\n"
            "label b => B\n"
            "untick c\n");
  // No decisions still give the heading, so the file is never empty.
  EXPECT_EQ(SelectionText({}), "# Tolvane selection: what was unticked or relabelled, by C++ name\n");
}

TEST(SelectionText, ParsesBackToTheSameDecisions) {
  // The operator's key has blanks, commas and '&' in it, and its label has blanks too; none of
  // these may be taken for the end of a part.
  std::vector<SelectionDecision> written = {Untick("geo::g_count"), Label("geo::Point", "Pt"),
                                            Label("geo::operator-(const geo::Point &, const "
                                                  "geo::Point &)",
                                                  "Point opSub(const Point &in) const")};
  std::vector<SelectionDecision> read;
  std::string error;
  ASSERT_TRUE(ParseSelection(SelectionText(written), &read, &error)) << error;
  // SelectionText sorts its own copy, so the decisions come back in sorted order and |written| has
  // to be brought into it before comparing.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(read, written);
}

class SelectionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests do not meet in one folder.
    m_folder = std::filesystem::temp_directory_path() /
               (std::string("tolvane_selection_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, so a file meant to be missing really is.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

  std::filesystem::path m_folder;
};

TEST_F(SelectionFileTest, WritesAndReadsTheFile) {
  std::string path = PathOf("geo.tvsel");
  std::vector<SelectionDecision> decisions = {Label("geo::Point::Length() const", "float Len() const"),
                                              Untick("geo::Point::Set(int, char *)")};
  std::string error;
  ASSERT_TRUE(WriteSelectionFile(path, decisions, &error)) << error;
  // Looks at the text itself: reading back alone would not notice a change made to writer and
  // parser together.
  EXPECT_EQ(ReadFile(path), kExample);
  std::vector<SelectionDecision> read;
  // The decisions were given in key order already, so they can be compared without sorting.
  ASSERT_TRUE(ReadSelectionFile(path, &read, &error)) << error;
  EXPECT_EQ(read, decisions);
}

TEST_F(SelectionFileTest, NamesTheFileAndLineOfAMalformedLine) {
  std::string path = PathOf("bad.tvsel");
  // The comment line counts too, which makes the bad line the third.
  std::ofstream(path, std::ios::binary) << "# x\nuntick a\nlabel b\n";
  std::vector<SelectionDecision> read = {Untick("kept")};
  std::string error;
  EXPECT_FALSE(ReadSelectionFile(path, &read, &error));
  EXPECT_EQ(error, path + ":3: a label line needs \" => \" between the key and the label");
  EXPECT_EQ(read, std::vector<SelectionDecision>{Untick("kept")});
}

TEST_F(SelectionFileTest, SaysWhyAFileCannotBeReadOrWritten) {
  std::vector<SelectionDecision> read;
  std::string error;
  std::string missing = PathOf("missing.tvsel");
  // The reason after the colon comes from the system and differs between platforms, so the
  // beginning alone is compared.
  EXPECT_FALSE(ReadSelectionFile(missing, &read, &error));
  EXPECT_EQ(error.rfind("cannot read '" + missing + "': ", 0), 0u) << error;
  // Some systems open a folder like a file and fail at the first read; either way the message must
  // be the same "cannot read".
  EXPECT_FALSE(ReadSelectionFile(m_folder.string(), &read, &error));
  EXPECT_EQ(error.rfind("cannot read '" + m_folder.string() + "': ", 0), 0u) << error;
  // The folders in between do not exist, and writing is expected to fail, not to create them.
  std::string unwritable = PathOf("no/such/folder/a.tvsel");
  EXPECT_FALSE(WriteSelectionFile(unwritable, {Untick("a")}, &error));
  EXPECT_EQ(error.rfind("cannot write '" + unwritable + "': ", 0), 0u) << error;
}

}  // namespace
}  // namespace tolvane
