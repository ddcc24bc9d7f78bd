#include "bench/synthetic_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bench/bench_sizes.h"
#include "bench/tag_capture.h"
#include "classic/tag_reader.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

TEST(SyntheticHeader, ClassesCarryOverloadsDefaultsLiteralsAndConst) {
  MemoryTree tree;
  ReadTags(tree, CaptureTagsOfText(MakeSyntheticHeader(3).text, "tolvane-synthetic-3.h"));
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
