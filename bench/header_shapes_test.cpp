#include "bench/header_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bench/tag_capture.h"
#include "classic/straightforward_reader.h"
#include "classic/tag_reader.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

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

std::string TagsOf(HeaderShape shape, int classCount) {
  return CaptureTagsOfText(MakeShapedHeader(shape, classCount).text,
                           "tolvane-shape-" + std::to_string(static_cast<int>(shape)) + ".h");
}

// Twelve classes of the mixed shape take in every kind of class it makes: in a
// namespace, with a nested class, followed by a struct, and plain.
TEST(HeaderShapes, TheTagGeneratorAndTheReaderSeeWhatEachDeclares) {
  for (HeaderShape shape : kHeaderShapes) {
    for (int classCount : {1, 12, 37}) {
      SCOPED_TRACE(std::string(HeaderShapeName(shape)) + " " + std::to_string(classCount));
      SyntheticHeader header = MakeShapedHeader(shape, classCount);
      std::string output = TagsOf(shape, classCount);
      EXPECT_EQ(static_cast<size_t>(std::count(output.begin(), output.end(), '\n')),
                header.tagLines);

      MemoryTree tree;
      ReadTags(tree, output);
      NodeCounts counts = Count(tree);
      EXPECT_EQ(counts.classes, header.classes);
      EXPECT_EQ(counts.properties, header.properties);
      EXPECT_EQ(counts.methods, header.methods);
      EXPECT_EQ(counts.unticked, 0u);
    }
  }
}

// The whole reader against the plain one on every shape: the trees the benchmark
// measures are the trees the patterns define.
TEST(HeaderShapes, TheReaderBuildsTheTreeOfTheStraightforwardReader) {
  for (HeaderShape shape : kHeaderShapes) {
    SCOPED_TRACE(HeaderShapeName(shape));
    std::string output = TagsOf(shape, 120);
    MemoryTree read, expected;
    ReadTags(read, output);
    ReadTagsStraightforwardly(expected, output);
    EXPECT_EQ(DumpTreeWithItems(read), DumpTreeWithItems(expected));
  }
}

}  // namespace
}  // namespace tolvane
