/*
 * Checks how headers are found, ordered, named, labelled and included. The include and label tests
 * work on text alone, with paths that need not exist. The others use a fixture that builds a small
 * folder tree on disk, holding headers of each known extension beside files that are none, and
 * removes it afterwards. Expected paths are built by the same helper as the input, so they hold
 * wherever the temporary folder lies.
 */
#include "session/header_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

namespace fs = std::filesystem;

struct IncludeCase {
  const char* header;
  std::vector<std::string> folders;
  const char* include;
};

TEST(IncludeText, IncludesAHeaderAsACompilerFindsIt) {
  // The cases cover a trailing '/', several folders that hold the header, a ".." to be folded
  // away, and the quoted form where no folder applies.
  const IncludeCase cases[] = {
      {"/usr/include/SFML/Audio/Music.hpp", {"/usr/include"}, "<SFML/Audio/Music.hpp>"},
      {"/usr/include/SFML/Audio/Music.hpp", {"/usr/include/"}, "<SFML/Audio/Music.hpp>"},
      // The first folder that holds it, as a compiler searches them.
      {"/usr/include/SFML/Audio.hpp",
       {"/opt", "/usr/include", "/usr/include/SFML"},
       "<SFML/Audio.hpp>"},
      {"/usr/include/box2d/../box2d/b2_body.h", {"/usr/include"}, "<box2d/b2_body.h>"},
      // A folder beside it, whose name starts alike, does not hold it.
      {"/usr/includes/x.h", {"/usr/include"}, "\"/usr/includes/x.h\""},
      {"lib/garden.h", {}, "\"lib/garden.h\""},
  };
  for (const IncludeCase& c : cases) {
    // Names the header in a failure's message, since the cases share one assertion.
    SCOPED_TRACE(c.header);
    EXPECT_EQ(IncludeText(c.header, c.folders), c.include);
  }
}

class FindHeaderSetTest : public testing::Test {
 protected:
  // A folder of each test's own: CTest runs the tests of this fixture side by side.
  FindHeaderSetTest()
      : m_root(fs::temp_directory_path() /
               (std::string("tolvane header set ") +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an interrupted earlier run may have left, which would otherwise be counted among
    // the headers.
    fs::remove_all(m_root);
    // notes.txt and a.cpp are there to be left out by the walk.
    for (const char* file : {"lib/b.hpp", "lib/a.h", "lib/sub/c.hxx", "lib/sub/d.hh",
                             "lib/notes.txt", "lib/a.cpp", "other/e.h"}) {
      fs::create_directories((m_root / file).parent_path());
      std::ofstream(m_root / file) << "int x;\n";
    }
  }
  ~FindHeaderSetTest() override {
    // The form that takes an error code does not throw for a file system error, which would end
    // the program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
  }

  std::string Path(const std::string& relative) const {
    return (m_root / fs::path(relative)).string();
  }

  fs::path m_root;
};

TEST_F(FindHeaderSetTest, TakesTheHeadersOfFoldersInPathOrderEachFileOnce) {
  // A link back up the tree ends where it leads; one to a header found already adds
  // nothing. Where the system makes no links, the rest still holds.
  std::error_code noLinks;
  // Points back to a folder above it, so a walk that did not remember its folders would go round
  // again.
  fs::create_directory_symlink(m_root / "lib", m_root / "lib" / "sub" / "loop", noLinks);
  // A second name for a.h. It sorts after it, so the first name is the one kept.
  fs::create_symlink(m_root / "lib" / "a.h", m_root / "lib" / "sub" / "z.h", noLinks);
  // other/e.h stays first although it sorts after lib, since only a folder's own contents are
  // sorted. lib/a.h, named last, was already found through lib and adds nothing.
  HeaderSet set =
      FindHeaderSet({Path("other/e.h"), Path("lib"), Path("lib/a.h")}, {m_root.string()});
  // Compared as paths: the folder's own separator joins what the walk finds.
  std::vector<fs::path> expected = {Path("other/e.h"), Path("lib/a.h"), Path("lib/b.hpp"),
                                    Path("lib/sub/c.hxx"), Path("lib/sub/d.hh")};
  EXPECT_EQ(std::vector<fs::path>(set.m_paths.begin(), set.m_paths.end()), expected);
  std::vector<std::string> includes = {"<other/e.h>", "<lib/a.h>", "<lib/b.hpp>", "<lib/sub/c.hxx>",
                                       "<lib/sub/d.hh>"};
  EXPECT_EQ(set.m_includes, includes);
  // The first path gives the name even when it is a file, extension included.
  EXPECT_EQ(set.m_name, "e.h");
  EXPECT_TRUE(IsFolder(Path("lib")));
  EXPECT_FALSE(IsFolder(Path("lib/a.h")));
}

TEST_F(FindHeaderSetTest, OnlyAngelScript2ReadsSeveralPathsOrAFolderAsASet) {
  struct Case {
    Target target;
    std::vector<std::string> paths;
    bool set;
  };
  // One header alone is no set even for AngelScript 2, and the classic target has none however
  // many paths or folders it is given.
  const Case cases[] = {
      {Target::kAs2, {Path("lib/a.h"), Path("other/e.h")}, true},
      {Target::kAs2, {Path("lib")}, true},
      {Target::kAs2, {Path("lib/a.h")}, false},
      {Target::kClassic, {Path("lib/a.h"), Path("other/e.h")}, false},
      {Target::kClassic, {Path("lib")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TargetName(c.target) + (" " + c.paths.front()));
    EXPECT_EQ(NamesHeaderSet(c.target, c.paths), c.set);
  }
}

TEST_F(FindHeaderSetTest, NamesTheSetAfterTheFirstPath) {
  // The added '/' must not leave the name empty. With no include folders, the includes fall back
  // to the quoted path.
  HeaderSet set = FindHeaderSet({Path("lib") + "/"}, {});
  EXPECT_EQ(set.m_name, "lib");
  ASSERT_EQ(set.m_paths.size(), 4u);
  EXPECT_EQ(set.m_includes.front(), "\"" + fs::path(Path("lib/a.h")).generic_string() + "\"");
}

// The same two paths are read both ways, so only the flag makes the difference: without it the
// second path is dropped.
TEST_F(FindHeaderSetTest, ReadsTheFirstPathAloneUnlessTheyNameASet) {
  HeaderSet one = HeadersNamed({Path("lib/a.h"), Path("other/e.h")}, false, {m_root.string()});
  EXPECT_EQ(one.m_paths, std::vector<std::string>{Path("lib/a.h")});
  HeaderSet set = HeadersNamed({Path("lib/a.h"), Path("other/e.h")}, true, {m_root.string()});
  EXPECT_EQ(set.m_includes, (std::vector<std::string>{"<lib/a.h>", "<other/e.h>"}));
  // A folder that exists but holds no header gives an empty set, not a failure, so callers have to
  // expect m_paths to be empty.
  fs::create_directories(m_root / "empty");
  EXPECT_TRUE(HeadersNamed({Path("empty")}, true, {}).m_paths.empty());
}

TEST(HeaderSetLabel, JoinsThePathsNamedAndCountsTheHeadersTheyHold) {
  struct Case {
    std::vector<std::string> named;
    size_t headers;
    const char* label;
  };
  // The count comes from the set and not from the paths named: one folder can hold three headers,
  // and three paths can hold four. Only a count of 1 takes the singular.
  const Case cases[] = {
      {{"/src/yard"}, 1, "/src/yard (1 header)"},
      {{"/src/yard"}, 3, "/src/yard (3 headers)"},
      {{"shed.h", "tool.h"}, 2, "shed.h, tool.h (2 headers)"},
      {{"C:\\yard", "C:\\yard\\tool.h", "x.h"}, 4, "C:\\yard, C:\\yard\\tool.h, x.h (4 headers)"},
  };
  for (const Case& c : cases) {
    HeaderSet set;
    // Only the number of paths matters to the label, so the same name serves for each.
    set.m_paths.assign(c.headers, "h.h");
    EXPECT_EQ(HeaderSetLabel(c.named, set), c.label);
  }
}

}  // namespace
}  // namespace tolvane
