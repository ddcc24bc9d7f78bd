// The whole reader held to the reader written the plain way (straightforward_reader.h):
// the same tree, item for item, from random output and from real headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "classic/exuberant_ctags.h"
#include "classic/random_tag_lines.h"
#include "classic/straightforward_reader.h"
#include "classic/tag_reader.h"
#include "process/test_support.h"
#include "process/tool_output.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

// Returns the number of nodes, so that callers can tell the texts built trees at all.
size_t ExpectSameTrees(std::string_view output) {
  MemoryTree read, expected;
  ReadTags(read, output);
  ReadTagsStraightforwardly(expected, output);
  std::string dump = DumpTreeWithItems(read);
  EXPECT_EQ(dump, DumpTreeWithItems(expected)) << output;
  return static_cast<size_t>(std::count(dump.begin(), dump.end(), '\n'));
}

// Lines of every kind with classes they name, so that members find their class; the
// declarations and signatures carry what the declaration rules turn on.
std::string RandomOutput(std::mt19937& random) {
  static const char* const kClasses[] = {"A", "B", "N::A", "A::B"};
  static const char* const kDeclarations[] = {"int f(int a, float b = 1.0f)", "  int x;",
                                              "const char *name() const ;", "A(int a) : m(a)",
                                              "void g(char c = ',', const char *s = \"a(b)\")"};
  static const char* const kSignatures[] = {"(int a, float b = 1.0f)", "()", "(int (*f)(int))",
                                            "(unsigned int a, char c = ',') const", "(int)"};
  static const char* const kAccess[] = {"public", "private"};
  std::string output;
  for (int lines = random() % 12; lines > 0; --lines) {
    const char* cls = kClasses[random() % std::size(kClasses)];
    const char* declaration = kDeclarations[random() % std::size(kDeclarations)];
    switch (random() % 4) {
      case 0:
        output += std::string(cls).substr(std::string(cls).rfind(':') + 1) + "\th.h\t/^class " +
                  cls + "$/;\"\tkind:class\n";
        break;
      case 1:
        output += std::string("x\th.h\t/^") + declaration + "$/;\"\tkind:member\tclass:" + cls +
                  "\taccess:" + kAccess[random() % 2] + "\n";
        break;
      case 2:
        output += std::string("f\th.h\t/^") + declaration + "$/;\"\tkind:function\tclass:" + cls +
                  "\taccess:" + kAccess[random() % 2] +
                  "\tsignature:" + kSignatures[random() % std::size(kSignatures)] + "\n";
        break;
      default:
        output += RandomTagLines(random);
        break;
    }
  }
  return output;
}

TEST(TagReaderReference, BuildsTheTreeOfTheStraightforwardReaderFromRandomOutput) {
  std::mt19937 random(31);
  size_t nodes = 0;
  for (int round = 0; round < 5000 && !HasFailure(); ++round)
    nodes += ExpectSameTrees(RandomOutput(random));
  EXPECT_GT(nodes, 10000u);
}

TEST(TagReaderReference, BuildsTheTreeOfTheStraightforwardReaderFromTheFixtures) {
  for (const char* name : {"garden.h", "nested.h", "shapes.h"}) {
    std::string output;
    ASSERT_EQ(CaptureToolOutput(ExuberantCtagsPath(), ExuberantCtagsArguments(Fixture(name)), &output),
              ToolOutput::kCaptured);
    EXPECT_GT(ExpectSameTrees(output), 1u) << name;
  }
}

}  // namespace
}  // namespace tolvane
