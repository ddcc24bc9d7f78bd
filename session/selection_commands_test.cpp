/*
 * Runs opening and saving against real files in the temporary folder and a tree read by Universal
 * Ctags from the geo.h fixture. The fixture class reads the headers before each test and keeps a
 * dump of the untouched tree, so a test can tell whether a command changed anything. Message texts
 * are compared in full where this code base words them, and by their beginning where a reason
 * follows.
 */
#include "session/selection_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cpp/universal_ctags.h"
#include "process/test_support.h"
#include "session/header_set.h"
#include "session/short_list.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Spelled out again here, so a change to the wording in UnmatchedSelectionText fails the tests.
constexpr char kIntro[] =
    "These decisions of the selection name nothing in the headers; saving the selection keeps "
    "them:";

TEST(UnmatchedSelectionText, ListsTheKeysUpToTenAndCountsTheRest) {
  EXPECT_EQ(UnmatchedSelectionText({"geo::Point::Put(int)", "geo::Gone"}, "\r\n"),
            std::string(kIntro) + "\r\ngeo::Point::Put(int)\r\ngeo::Gone\r\n");
  std::vector<std::string> keys;
  std::string shown;
  // Three keys more than are shown, so the list must stop at kShownLines and end in "and 3 more".
  for (size_t i = 0; i < kShownLines + 3; ++i) {
    keys.push_back("k" + std::to_string(i));
    if (i < kShownLines) shown += keys.back() + "\n";
  }
  EXPECT_EQ(UnmatchedSelectionText(keys, "\n"),
            std::string(kIntro) + "\n" + shown + "and 3 more\n");
}

// Names the reader outright, so the result does not depend on whether the build has libclang.
HeaderSession As2Session() {
  ReadOptions read;
  read.m_reader = Reader::kUniversalCtags;
  return HeaderSession(Target::kAs2, read);
}

void ReadGeo(HeaderSession& session, BindingTree& tree) {
  HeaderSet set = FindHeaderSet({Fixture("selection/geo.h")}, {});
  // ASSERT_TRUE needs a function returning void, which is why the tree is filled through a
  // reference.
  ASSERT_TRUE(session.Read(tree, UniversalCtagsPath(), set, true).Read());
}

// The windows' two commands on a session that has read the selection fixture.
class SelectionCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the file name, so tests running side by side do not share a file.
    m_file = (fs::temp_directory_path() /
              (std::string("tolvane_commands_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tvsel"))
                 .string();
    // A file left by an interrupted run would otherwise be there at the start.
    fs::remove(m_file);
    ReadGeo(m_session, m_tree);
    m_fresh = DumpTree(m_tree);
  }
  void TearDown() override { fs::remove(m_file); }

  // Binary mode keeps the line ends as the test spells them. The temporary stream closes at the
  // end of the statement, so the file is complete before a command opens it.
  void WriteFile(const std::string& text) { std::ofstream(m_file, std::ios::binary) << text; }
  std::string FileText() const {
    std::ostringstream text;
    text << std::ifstream(m_file, std::ios::binary).rdbuf();
    return text.str();
  }

  HeaderSession m_session = As2Session();
  MemoryTree m_tree;
  std::string m_file;
  std::string m_fresh;  // the tree as read
};

TEST_F(SelectionCommands, SaveWritesWhatTheTreeShowsAndOpenAppliesIt) {
  m_tree.SetCheckState(m_tree.GetFirstRoot(), kUnticked);
  const std::string unticked = DumpTree(m_tree);
  EXPECT_EQ(SaveSelection(m_session, m_tree, m_file), "");
  // The line ends on both sides pin a whole line; an entry for a member, such as
  // geo::Point::Put(int), would not match.
  EXPECT_NE(FileText().find("\nuntick geo::Point\n"), std::string::npos) << FileText();

  // A second session and tree know nothing of the unticking above, so equal dumps show that the
  // file carried it.
  MemoryTree fresh;
  HeaderSession other = As2Session();
  ReadGeo(other, fresh);
  const OpenedSelection opened = OpenSelection(other, fresh, m_file, "\n");
  EXPECT_EQ(opened.m_error, "");
  EXPECT_EQ(opened.m_unmatched, "");
  EXPECT_EQ(DumpTree(fresh), unticked);
}

TEST_F(SelectionCommands, OpenAppliesWhatMatchesAndListsTheRest) {
  // The first key names nothing and the second does: one miss must not keep the other from being
  // applied. The file ends lines with LF while the message uses the CR LF passed in.
  WriteFile("untick geo::Gone()\nuntick geo::g_count\n");
  const OpenedSelection opened = OpenSelection(m_session, m_tree, m_file, "\r\n");
  EXPECT_EQ(opened.m_error, "");
  EXPECT_EQ(opened.m_unmatched, std::string(kIntro) + "\r\ngeo::Gone()\r\n");
  EXPECT_NE(DumpTree(m_tree).find("\n[ ] int g_count\n"), std::string::npos);
}

TEST_F(SelectionCommands, OpenChangesNothingWhenALineIsMalformed) {
  // The first line is good and would untick an entry; the second lacks " => ". The tree must still
  // equal the fresh dump, so nothing may be applied before the last line is parsed.
  WriteFile("untick geo::g_count\nlabel geo::Point\n");
  const OpenedSelection opened = OpenSelection(m_session, m_tree, m_file, "\n");
  EXPECT_EQ(opened.m_error.rfind(m_file + ":2: ", 0), 0u) << opened.m_error;
  EXPECT_EQ(opened.m_unmatched, "");
  EXPECT_EQ(DumpTree(m_tree), m_fresh);
}

TEST_F(SelectionCommands, SaveNamesTheFileItCannotWrite) {
  // The folder is never created, so the write has nowhere to go.
  const std::string inMissingFolder = m_file + ".missing/selection.tvsel";
  EXPECT_EQ(SaveSelection(m_session, m_tree, inMissingFolder)
                .rfind("cannot write '" + inMissingFolder + "'", 0),
            0u);
}

}  // namespace
}  // namespace tolvane
