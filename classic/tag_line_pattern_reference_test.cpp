// The pass patterns are rewritten for speed; these tests hold them to the patterns as
// first written, which define what the tag reader reads.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "classic/tag_line_pattern.h"
#include "classic/tag_reader.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

struct Reference {
  const TagLineShape& shape;
  const char* written;
};

const Reference kReferences[] = {
    {kClassTagLines, R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:class[^\r\n]*)re"},
    {kMemberTagLines,
     R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:member\tclass:.*?([\w\d_]+)\taccess:public[^\r\n]*)re"},
    {kFunctionTagLines,
     R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*;?\s*\$/;"\tkind:function\tclass:.*?([\w\d_]+)\taccess:public\tsignature:([^\r\n]*))re"},
};

// Texts made of the pieces where the two forms could part: runs of every kind of white
// space, line breaks, semicolons and the literals around the declaration.
std::string RandomText(std::mt19937& random) {
  static const char* const kPieces[] = {
      " ",
      "\t",
      "\n",
      "\r",
      "\v",
      "\f",
      ";",
      " ;",
      "$/;\"",
      "/^",
      "/^ ",
      "a",
      "x y",
      "$",
      "\tkind:class",
      "\tkind:member\tclass:A\taccess:public",
      "\tkind:function\tclass:N::A\taccess:public\tsignature:(int a)",
      "f\th.h\t",
      "\"",
      "/"};
  std::string text;
  for (size_t n = random() % 40; n > 0; --n)
    text += kPieces[random() % (sizeof kPieces / sizeof *kPieces)];
  return text;
}

TEST(TagLinePatternReference, FindsTheSameMatchesAndGroupsAsTheWrittenPatterns) {
  std::mt19937 random(7);
  for (const Reference& reference : kReferences) {
    for (Regex::Options anchoring : {Regex::kNone, Regex::kAnchored}) {
      Regex written(reference.written, Regex::Options(Regex::kMultiline | anchoring));
      Regex rewritten(reference.shape.pattern, Regex::Options(Regex::kMultiline | anchoring));
      for (int i = 0; i < 20000; ++i) {
        std::string text = RandomText(random);
        Regex::Match expected = written.Search(text);
        Regex::Match found = rewritten.Search(text);
        ASSERT_NE(expected.result(), Regex::kError) << text;
        ASSERT_EQ(found.result(), expected.result()) << reference.written << "\n" << text;
        if (expected.result() != Regex::kMatch) continue;
        for (int g = 0; g <= written.GroupCount(); ++g) {
          ASSERT_EQ(found.Start(g), expected.Start(g)) << g << ": " << text;
          ASSERT_EQ(found.Length(g), expected.Length(g)) << g << ": " << text;
        }
      }
    }
  }
}

TEST(TagLinePatternReference, AgreesOnLongDeclarations) {
  std::string declaration;
  while (declaration.size() < (size_t{1} << 20)) declaration += "abcd, e ";
  const std::string lines[] = {
      "A\th.h\t/^  class " + declaration + "$/;\"\tkind:class\n",
      "y\th.h\t/^  int " + declaration + "y;$/;\"\tkind:member\tclass:A\taccess:public\n",
      "f\th.h\t/^  int " + declaration +
          "f() ; $/;\"\tkind:function\tclass:A\taccess:public\t"
          "signature:()\n",
  };
  for (size_t i = 0; i < 3; ++i) {
    Regex written(kReferences[i].written, Regex::kMultiline);
    Regex rewritten(kReferences[i].shape.pattern, Regex::kMultiline);
    // Each pattern reads its own kind of line the same way.
    Regex::Match expected = written.Search(lines[i]);
    Regex::Match found = rewritten.Search(lines[i]);
    ASSERT_EQ(expected.result(), Regex::kMatch);
    ASSERT_EQ(found.result(), Regex::kMatch);
    EXPECT_EQ(found.Length(kTagDeclaration), expected.Length(kTagDeclaration));
    EXPECT_EQ(found.Length(0), expected.Length(0));
    // On the other kinds the written form can run into the engine's match limit; where
    // it does not, both find nothing.
    for (const std::string& line : lines) {
      if (&line == &lines[i]) continue;
      EXPECT_EQ(rewritten.Search(line).result(), Regex::kNoMatch);
      EXPECT_NE(written.Search(line).result(), Regex::kMatch);
    }
  }
}

TEST(TagLinePatternReference, ReadsDeclarationsWithLongRunsOfBlanksAndTabs) {
  // As first written the function pattern is cubic in such a run: these lines ran into
  // the engine's match limit, and the method and the member were lost.
  std::string run;
  for (int i = 0; i < 20000; ++i) run += " \t";
  std::string output = "A\th.h\t/^class A {$/;\"\tkind:class\n";
  output += "f\th.h\t/^  int" + run + "f(int a) {}" + run +
            "$/;\"\tkind:function\tclass:A\t"
            "access:public\tsignature:(int a)\n";
  output += "y\th.h\t/^  int" + run + "y;" + run + "$/;\"\tkind:member\tclass:A\taccess:public\n";
  MemoryTree tree;
  ReadTags(tree, output);
  EXPECT_EQ(DumpTree(tree), "[x] A\n  [x] int" + run + "y;\n  [x] int" + run + " f(int )\n");
}

}  // namespace
}  // namespace tolvane
