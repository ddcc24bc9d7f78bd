/*
 * Fixes the behaviour that callers of Regex build on: group positions, line ends, anchoring, ASCII
 * classes and the error result. The tests compile small patterns, search short subjects and check
 * the Match that Search returns. A Match holds offsets and no text, so Group is given the same
 * subject that was searched.
 */
#include "classic/regex.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

TEST(Regex, ReportsGroupsByStartAndLength) {
  Regex pattern(R"re((\w+)=(\d+)?;)re");
  EXPECT_EQ(pattern.GroupCount(), 2);
  // The match is "key=;" at bytes 2 to 6, after the two blanks; with no digit after "=", the
  // optional group 2 stays out of it.
  const std::string subject = "  key=;";
  Regex::Match match = pattern.Search(subject);
  ASSERT_EQ(match.result(), Regex::kMatch);
  EXPECT_EQ(match.Start(0), 2u);
  EXPECT_EQ(match.Length(0), 5u);
  EXPECT_EQ(match.Start(1), 2u);
  EXPECT_EQ(match.Length(1), 3u);
  EXPECT_EQ(match.Group(subject, 1), "key");
  // A group that took no part.
  EXPECT_EQ(match.Start(2), Regex::npos);
  EXPECT_EQ(match.Length(2), 0u);
  EXPECT_EQ(match.Group(subject, 2), "");
  EXPECT_EQ(pattern.Search("nothing here").result(), Regex::kNoMatch);
}

TEST(Regex, AMatchKeepsItsGroupsWhateverIsSearchedLater) {
  Regex pattern(R"re((\d+))re");
  const std::string first = "ab 12", second = "7";
  // Both searches write to the one shared match data. The first result survives the second because
  // Search copies the bounds into the Match it returns.
  Regex::Match early = pattern.Search(first);
  Regex::Match late = pattern.Search(second);
  EXPECT_EQ(early.Group(first, 1), "12");
  EXPECT_EQ(late.Group(second, 1), "7");
  // What found nothing has no groups either.
  Regex::Match none = pattern.Search("none");
  EXPECT_EQ(none.Start(0), Regex::npos);
  EXPECT_EQ(none.Length(1), 0u);
}

TEST(Regex, MultilineCaretMatchesAtTheTextStartAndAfterLineFeedsOnly) {
  Regex pattern("^b", Regex::kMultiline);
  EXPECT_EQ(pattern.Search("b").result(), Regex::kMatch);
  EXPECT_EQ(pattern.Search("a\rb").result(), Regex::kNoMatch);
  Regex::Match match = pattern.Search("a\nb");
  ASSERT_EQ(match.result(), Regex::kMatch);
  EXPECT_EQ(match.Start(0), 2u);
  Regex plain("^b");
  EXPECT_EQ(plain.Search("a\nb").result(), Regex::kNoMatch);
}

TEST(Regex, AnchoredTriesTheFirstByteOnly) {
  // Or-ing two Options gives an int, so the cast back is needed. Anchoring binds both
  // alternatives, though "^" stands before the first only.
  Regex anchored("^b|c", Regex::Options(Regex::kMultiline | Regex::kAnchored));
  // Multi-line "^" would match at offset 2, but an anchored search tries offset 0 alone.
  EXPECT_EQ(anchored.Search("a\nb").result(), Regex::kNoMatch);
  EXPECT_EQ(anchored.Search("ac").result(), Regex::kNoMatch);
  Regex::Match match = anchored.Search("cb");
  ASSERT_EQ(match.result(), Regex::kMatch);
  EXPECT_EQ(match.Start(0), 0u);
  EXPECT_EQ(anchored.Search("b\nc").result(), Regex::kMatch);
}

TEST(Regex, DotStopsAtLineFeedOnlyAndClassesAreAscii) {
  Regex dot("a.b");
  EXPECT_EQ(dot.Search("a\rb").result(), Regex::kMatch);
  EXPECT_EQ(dot.Search("a\nb").result(), Regex::kNoMatch);
  Regex word(R"re(^\w+$)re");
  EXPECT_EQ(word.Search("abc_09").result(), Regex::kMatch);
  // The last two bytes are the UTF-8 form of one accented letter; neither is in the ASCII "\w".
  EXPECT_EQ(word.Search("caf\xc3\xa9").result(), Regex::kNoMatch);
  Regex space(R"re(^\s+$)re");
  EXPECT_EQ(space.Search(" \t\r\n\v\f").result(), Regex::kMatch);
}

TEST(Regex, InterpreterAndJitAgree) {
  const char* patterns[] = {
      R"re(\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)]))re",
      R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re",
      R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:class[^\r\n]*)re"};
  const std::string subjects[] = {"(int a, float b = 1.0f)",
                                  "const char *name() const",
                                  "x\r\nFoo\tf.h\t/^class Foo$/;\"\tkind:class\r\n",
                                  "",
                                  "((((",
                                  std::string(5000, ' ') + "int f("};
  for (const char* p : patterns) {
    // Where the library offers no JIT, m_jit stays false and both objects run the interpreter.
    Regex jit(p, Regex::kMultiline, true);
    Regex interpreter(p, Regex::kMultiline, false);
    for (const std::string& s : subjects) {
      Regex::Match a = jit.Search(s);
      Regex::Match b = interpreter.Search(s);
      ASSERT_EQ(a.result(), b.result()) << p << " on " << s;
      for (int g = 0; g <= jit.GroupCount(); ++g) {
        EXPECT_EQ(a.Start(g), b.Start(g)) << p << " group " << g;
        EXPECT_EQ(a.Length(g), b.Length(g)) << p << " group " << g;
      }
    }
  }
}

TEST(Regex, ReportsAnEngineLimitAsAnError) {
  // Nested repetition backtracks exponentially and runs into the match limit.
  Regex pattern("^(a+)+$");
  // The "!" makes "$" fail, and 64 letters can be split into runs in 2^63 ways, far more than the
  // engine will try.
  Regex::Match match = pattern.Search(std::string(64, 'a') + "!");
  EXPECT_EQ(match.result(), Regex::kError);
  // Search returns before it copies any bounds, so they keep their npos default.
  EXPECT_EQ(match.Start(0), Regex::npos);
}

}  // namespace
}  // namespace tolvane
