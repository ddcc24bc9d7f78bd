#include "scan/regex.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

TEST(Regex, ReportsGroupsByStartAndLength) {
  Regex pattern(R"re((\w+)=(\d+)?;)re");
  EXPECT_EQ(pattern.GroupCount(), 2);
  ASSERT_EQ(pattern.Search("  key=;"), Regex::kMatch);
  EXPECT_EQ(pattern.Start(0), 2u);
  EXPECT_EQ(pattern.Length(0), 5u);
  EXPECT_EQ(pattern.Start(1), 2u);
  EXPECT_EQ(pattern.Length(1), 3u);
  // A group that took no part.
  EXPECT_EQ(pattern.Start(2), Regex::npos);
  EXPECT_EQ(pattern.Length(2), 0u);
  EXPECT_EQ(pattern.Search("nothing here"), Regex::kNoMatch);
}

TEST(Regex, MultilineCaretMatchesAtTheTextStartAndAfterLineFeedsOnly) {
  Regex pattern("^b", Regex::kMultiline);
  EXPECT_EQ(pattern.Search("b"), Regex::kMatch);
  EXPECT_EQ(pattern.Search("a\rb"), Regex::kNoMatch);
  ASSERT_EQ(pattern.Search("a\nb"), Regex::kMatch);
  EXPECT_EQ(pattern.Start(0), 2u);
  Regex plain("^b");
  EXPECT_EQ(plain.Search("a\nb"), Regex::kNoMatch);
}

TEST(Regex, AnchoredTriesTheFirstByteOnly) {
  Regex anchored("^b|c", Regex::Options(Regex::kMultiline | Regex::kAnchored));
  EXPECT_EQ(anchored.Search("a\nb"), Regex::kNoMatch);
  EXPECT_EQ(anchored.Search("ac"), Regex::kNoMatch);
  ASSERT_EQ(anchored.Search("cb"), Regex::kMatch);
  EXPECT_EQ(anchored.Start(0), 0u);
  EXPECT_EQ(anchored.Search("b\nc"), Regex::kMatch);
}

TEST(Regex, DotStopsAtLineFeedOnlyAndClassesAreAscii) {
  Regex dot("a.b");
  EXPECT_EQ(dot.Search("a\rb"), Regex::kMatch);
  EXPECT_EQ(dot.Search("a\nb"), Regex::kNoMatch);
  Regex word(R"re(^\w+$)re");
  EXPECT_EQ(word.Search("abc_09"), Regex::kMatch);
  EXPECT_EQ(word.Search("caf\xc3\xa9"), Regex::kNoMatch);
  Regex space(R"re(^\s+$)re");
  EXPECT_EQ(space.Search(" \t\r\n\v\f"), Regex::kMatch);
}

TEST(Regex, InterpreterAndJitAgree) {
  const char* patterns[] = {R"re(\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)]))re",
                            R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re",
                            R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:class[^\r\n]*)re"};
  const std::string subjects[] = {"(int a, float b = 1.0f)", "const char *name() const",
                                  "x\r\nFoo\tf.h\t/^class Foo$/;\"\tkind:class\r\n", "", "((((",
                                  std::string(5000, ' ') + "int f("};
  for (const char* p : patterns) {
    Regex jit(p, Regex::kMultiline, true);
    Regex interpreter(p, Regex::kMultiline, false);
    for (const std::string& s : subjects) {
      Regex::Result a = jit.Search(s);
      ASSERT_EQ(a, interpreter.Search(s)) << p << " on " << s;
      if (a != Regex::kMatch) continue;
      for (int g = 0; g <= jit.GroupCount(); ++g) {
        EXPECT_EQ(jit.Start(g), interpreter.Start(g)) << p << " group " << g;
        EXPECT_EQ(jit.Length(g), interpreter.Length(g)) << p << " group " << g;
      }
    }
  }
}

TEST(Regex, ReportsAnEngineLimitAsAnError) {
  // Nested repetition backtracks exponentially and runs into the match limit.
  Regex pattern("^(a+)+$");
  EXPECT_EQ(pattern.Search(std::string(64, 'a') + "!"), Regex::kError);
}

}  // namespace
}  // namespace tolvane
