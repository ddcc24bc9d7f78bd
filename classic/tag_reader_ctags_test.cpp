// The tag reader against the real tag generator placed beside the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "classic/exuberant_ctags.h"
#include "classic/tag_reader.h"
#include "process/test_support.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string LoadDump(const std::string& header) {
  MemoryTree tree;
  EXPECT_EQ(Load(tree, ExuberantCtagsPath(), header), ToolOutput::kCaptured);
  return DumpTree(tree);
}

TEST(LoadWithCtags, ReadsInlineMethodsOverloadsOperatorsAndPrivateSections) {
  EXPECT_EQ(LoadDump(Fixture("shapes.h")),
            "[x] Vec\n"
            "  [x] float x;\n"
            "  [x] float y;\n"
            "  [x] float  Length() const\n"
            // The label puts a blank of its own after the return type.
            "  [x] const char * Name(int ) const\n"
            "  [x] void  Scale(float )\n"
            "  [x] void  Scale(float , float )\n"
            "  [x] void  SetLabel(const std::string &, bool )\n"
            // A constructor's initializer list reads as its return type.
            "  [x] Vec() :  Vec()\n"
            "  [x] Vec(float ax, float ay) :  Vec(float , float )\n"
            "  [x]  operator +=(const Vec& )\n"
            "  [x]  ~Vec()\n");
}

TEST(LoadWithCtags, ReadsNamespacesNestedClassesAndLeavesStructsOut) {
  EXPECT_EQ(LoadDump(Fixture("nested.h")),
            "[x] Canvas\n"
            "  [x] static int  Count()\n"
            // The function pointer loses its name and parameters; its default then
            // follows no name and stays.
            "  [x] void  Draw(geo::Shape *, int  = 0)\n"
            "[x] Shape\n"
            "  [x] int id;\n"
            "  [x] virtual double  Area() const\n"
            "  [x]  ~Shape()\n"
            "[x] Style\n"
            "  [x] unsigned int color;\n"
            "  [x] void  Reset()\n");
}

TEST(LoadWithCtags, AMissingToolChangesNothing) {
  MemoryTree tree;
  ASSERT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
  std::string before = DumpTree(tree);
  EXPECT_EQ(Load(tree, ProgramFolder() + "no-such-ctags", Fixture("nested.h")),
            ToolOutput::kNotStarted);
  EXPECT_EQ(DumpTree(tree), before);
}

TEST(LoadWithCtags, AMissingHeaderEmptiesTheTree) {
  MemoryTree tree;
  ASSERT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
  EXPECT_EQ(Load(tree, ExuberantCtagsPath(), Fixture("no-such-header.h")), ToolOutput::kCaptured);
  EXPECT_EQ(tree.GetFirstRoot(), nullptr);
}

TEST(LoadWithCtags, OddHeaderPathsReachTheToolWhole) {
  fs::path folder = fs::temp_directory_path() / "tolvane odd 'paths' here";
  fs::create_directories(folder);
  const std::string names[] = {"my shapes.h", "-f.h", "caf\xc3\xa9 $(x) `y`.h"};
  fs::path previous = fs::current_path();
  fs::current_path(folder);
  for (const std::string& name : names) {
    fs::copy_file(Fixture("shapes.h"), folder / name, fs::copy_options::overwrite_existing);
    MemoryTree tree;
    // Relative to the current folder, so that a leading dash stands first.
    EXPECT_EQ(Load(tree, ExuberantCtagsPath(), name), ToolOutput::kCaptured);
    ASSERT_NE(tree.GetFirstRoot(), nullptr) << name;
    EXPECT_EQ(tree.GetLabel(tree.GetFirstRoot()), "Vec") << name;
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tolvane
