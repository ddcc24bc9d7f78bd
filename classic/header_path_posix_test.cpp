// Header paths that a shell or an option parser would take for something else reach
// the tag generator as one plain file argument, and only the generator runs. POSIX
// only: Windows file names cannot hold most of these characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "classic/exuberant_ctags.h"
#include "classic/tag_reader.h"
#include "process/child_process.h"
#include "process/test_support.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Each gets ".h" after it: the generator picks the language by the extension.
const char* const kHostileNames[] = {
    "--version",
    "--help",
    "-",
    "--options=x",
    "-f -",
    "$(touch ran)",
    "`touch ran`",
    ";touch ran",
    "| touch ran",
    "&& touch ran",
    "> ran",
    "quote\"",
    "'single'",
    "back\\slash",
    "*",
    "~",
    "%s%n",
    "\xff\xfe",
    "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
    " leading blank",
};

class HeaderPath : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A folder of its own: the cases may run at the same time in separate processes.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    m_folder = fs::temp_directory_path() / ("tolvane-header-paths-" + test);
    fs::create_directories(m_folder);
    m_previous = fs::current_path();
    // Relative to the current folder, so that the name is the whole argument.
    fs::current_path(m_folder);
  }
  void TearDown() override {
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }

  fs::path m_folder, m_previous;
};

TEST_P(HeaderPath, IsTheLastArgumentAndChangesNoOption) {
  const std::string name = std::string(GetParam()) + ".h";
  std::vector<std::string> arguments = ExuberantCtagsArguments(name);
  // The test tool lists the arguments after its mode, one a line as length:bytes.
  arguments.insert(arguments.begin(), "args");
  ChildProcess process;
  std::string output;
  ASSERT_TRUE(process.Run(HelperProgram("test_tool"), arguments, &output));
  std::string expected;
  for (size_t i = 1; i < arguments.size(); ++i)
    expected += std::to_string(arguments[i].size()) + ":" + arguments[i] + "\n";
  EXPECT_EQ(output, expected);
  const std::string& last = arguments.back();
  EXPECT_EQ(last, name[0] == '-' ? "./" + name : name);
}

TEST_P(HeaderPath, IsReadByTheGeneratorAndRunsNothingElse) {
  const std::string name = std::string(GetParam()) + ".h";
  fs::copy_file(Fixture("nested.h"), m_folder / name, fs::copy_options::overwrite_existing);
  MemoryTree tree;
  ASSERT_EQ(Load(tree, ExuberantCtagsPath(), name), ToolOutput::kCaptured);
  MemoryTree plain;
  ASSERT_EQ(Load(plain, ExuberantCtagsPath(), Fixture("nested.h")), ToolOutput::kCaptured);
  EXPECT_EQ(DumpTree(tree), DumpTree(plain));
  EXPECT_FALSE(fs::exists(m_folder / "ran"));
}

INSTANTIATE_TEST_SUITE_P(Hostile, HeaderPath, ::testing::ValuesIn(kHostileNames));

TEST(HeaderPathNotRead, ATabOrLineFeedInThePathBreaksTheGeneratorsLines) {
  // The generator writes the path into every tag line, as a tab-separated field, and
  // sorts its lines: a tab shifts the fields, a line feed splits and scatters the lines.
  // Nothing is read then; the load still counts as done.
  for (const char* name : {"tolvane\ttab.h", "tolvane\nline.h"}) {
    fs::path path = fs::temp_directory_path() / name;
    fs::copy_file(Fixture("nested.h"), path, fs::copy_options::overwrite_existing);
    MemoryTree tree;
    ASSERT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
    EXPECT_EQ(Load(tree, ExuberantCtagsPath(), path.string()), ToolOutput::kCaptured);
    EXPECT_EQ(DumpTree(tree), "") << name;
    fs::remove(path);
  }
}

}  // namespace
}  // namespace tolvane
