#include "bench/synthetic_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/bench_sizes.h"
#include "bench/tag_capture.h"
#include "scan/memory_tree.h"
#include "scan/tag_reader.h"
#include "scan/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The captured tag generator output for the header with |classCount| classes.
std::string TagsOf(const SyntheticHeader& header, int classCount) {
  fs::path path =
      fs::temp_directory_path() / ("tolvane-synthetic-" + std::to_string(classCount) + ".h");
  EXPECT_TRUE(SaveText(path.string(), header.text));
  std::string output = CaptureTags(path.string());
  fs::remove(path);
  return output;
}

struct NodeCounts {
  size_t classes = 0, properties = 0, methods = 0, unticked = 0;
};

NodeCounts Count(const BindingTree& tree) {
  NodeCounts counts;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    ++counts.classes;
    if (tree.GetCheckState(cls) != kTicked) ++counts.unticked;
    for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
      int kind = tree.GetItem(child)->m_kind;
      counts.properties += kind == BindingItem::kProperty;
      counts.methods += kind == BindingItem::kMethod;
      if (tree.GetCheckState(child) != kTicked) ++counts.unticked;
    }
  }
  return counts;
}

// Twelve classes take in every kind of class the header makes: in a namespace, with a
// nested class, followed by a struct, and plain.
TEST(SyntheticHeader, TheTagGeneratorAndTheReaderSeeWhatItDeclares) {
  for (int classCount : {1, 12, 37}) {
    SCOPED_TRACE(classCount);
    SyntheticHeader header = MakeSyntheticHeader(classCount);
    std::string output = TagsOf(header, classCount);
    EXPECT_EQ(static_cast<size_t>(std::count(output.begin(), output.end(), '\n')), header.tagLines);

    MemoryTree tree;
    ReadTags(tree, output);
    NodeCounts counts = Count(tree);
    EXPECT_EQ(counts.classes, header.classes);
    EXPECT_EQ(counts.properties, header.properties);
    EXPECT_EQ(counts.methods, header.methods);
    EXPECT_EQ(counts.unticked, 0u);
  }
}

TEST(SyntheticHeader, ClassesCarryOverloadsDefaultsLiteralsAndConst) {
  MemoryTree tree;
  ReadTags(tree, TagsOf(MakeSyntheticHeader(3), 3));
  // Tags come sorted by name, so the nested class stands before the Widgets.
  std::string dump = DumpTree(tree);
  EXPECT_EQ(dump.substr(0, dump.find("[x] Widget1\n")),
            "[x] Part2\n"
            "  [x] double m_weight2;\n"
            "  [x] double  Weight() const\n"
            "[x] Widget0\n"
            "  [x] int m_count0;\n"
            "  [x] std::string m_name0;  \\/\\/ shown with an escaped comment\n"
            "  [x] float m_scale0;\n"
            "  [x] int  Count() const\n"
            "  [x] static int  Instances()\n"
            "  [x] const char * Label(char , const char *) const\n"
            "  [x] void  Set(const std::string &, bool )\n"
            "  [x] void  Set(int )\n"
            "  [x] void  Set(int , int )\n"
            "  [x] void  Visit(int , unsigned )\n"
            "  [x] Widget0() :  Widget0()\n"
            "  [x] Widget0(int count, float scale = 1.0f) :  Widget0(int , float )\n"
            "  [x]  operator ==(const Widget0 &) const\n"
            "  [x]  ~Widget0()\n");
}

TEST(SyntheticHeader, TheLargestBenchmarkSizeGivesAHundredThousandTagLines) {
  int largest = *std::max_element(std::begin(kBenchClassCounts), std::end(kBenchClassCounts));
  EXPECT_GE(MakeSyntheticHeader(largest).tagLines, 100000u);
}

}  // namespace
}  // namespace tolvane
