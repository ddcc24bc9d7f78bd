#include "bench/snprintf_floor.h"

#include <gtest/gtest.h>

#include <string>

#include "bench/synthetic_header.h"
#include "bench/tag_capture.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

void LoadSynthetic(MemoryTree& tree, int classCount) {
  ReadTags(tree, CaptureTagsOfText(MakeSyntheticHeader(classCount).text, "floor.h"));
}

std::string Generated(const BindingTree& tree, const char* lineEnd) {
  StringOutputArea area;
  GenerateRegistration(tree, area, lineEnd);
  return area.text();
}

std::string Floor(const BindingTree& tree, const char* lineEnd) {
  std::string text;
  FormatWithSnprintf(ReadFloorLines(tree), lineEnd, &text);
  return text;
}

// The floor is only a fair measure if it writes exactly what the generator writes.
TEST(SnprintfFloor, WritesWhatTheGeneratorWrites) {
  MemoryTree tree;
  LoadSynthetic(tree, 12);
  ASSERT_NE(tree.GetFirstRoot(), nullptr);
  for (const char* lineEnd : {"\r\n", "\n"}) {
    EXPECT_EQ(Floor(tree, lineEnd), Generated(tree, lineEnd));
  }
}

// The first node under |parent| (the roots when null) with C++ name |name|.
NodeHandle Find(const BindingTree& tree, NodeHandle parent, const std::string& name) {
  NodeHandle node = parent ? tree.GetFirstChild(parent) : tree.GetFirstRoot();
  while (node && tree.GetItem(node)->m_name != name) node = tree.GetNextSibling(node);
  return node;
}

TEST(SnprintfFloor, FollowsUntickedNodesEditedLabelsAndLongLines) {
  MemoryTree tree;
  LoadSynthetic(tree, 12);
  NodeHandle part = Find(tree, nullptr, "Part2");
  NodeHandle widget = Find(tree, nullptr, "Widget0");
  ASSERT_TRUE(part && widget);
  tree.SetCheckState(part, kUnticked);
  // An unticked property; the first of the Set overloads unticked, which still makes
  // the next Set an overload; a label longer than any line buffer.
  NodeHandle property = Find(tree, widget, "m_count0");
  NodeHandle set = Find(tree, widget, "Set");
  NodeHandle count = Find(tree, widget, "Count");
  ASSERT_TRUE(property && set && count);
  tree.SetCheckState(property, kUnticked);
  tree.SetCheckState(set, kUnticked);
  tree.SetLabel(count, "int " + std::string(3000, 'q') + "()");

  std::string generated = Generated(tree, "\r\n");
  ASSERT_NE(generated.find(std::string(3000, 'q')), std::string::npos);
  EXPECT_EQ(generated.find("m_count0)"), std::string::npos);
  EXPECT_EQ(Floor(tree, "\r\n"), generated);
}

}  // namespace
}  // namespace tolvane
