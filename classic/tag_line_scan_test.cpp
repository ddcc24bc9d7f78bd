#include "classic/tag_line_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "classic/random_tag_lines.h"
#include "classic/regex.h"

namespace tolvane {
namespace {

const TagLineShape* const kShapes[] = {&kClassTagLines, &kMemberTagLines, &kFunctionTagLines};

// The groups the scan found, as the pattern numbers them, each as start and length;
// npos for a group that did not take part.
std::vector<size_t> ScannedGroups(const TagLineMatch& match, std::string_view text, int count) {
  std::vector<size_t> groups;
  for (int g = 0; g <= count; ++g) {
    std::string_view group = match.groups[g];
    groups.push_back(group.data() ? static_cast<size_t>(group.data() - text.data()) : Regex::npos);
    groups.push_back(group.size());
  }
  return groups;
}

std::vector<size_t> SearchedGroups(const Regex::Match& match, size_t base, int count) {
  std::vector<size_t> groups;
  for (int g = 0; g <= count; ++g) {
    groups.push_back(match.Start(g) == Regex::npos ? Regex::npos : base + match.Start(g));
    groups.push_back(match.Length(g));
  }
  return groups;
}

// The scan of the first line of |text|.
LineScan ScanFirstLine(const TagLineShape& shape, std::string_view text) {
  TagLineMatch match;
  size_t end = 0;
  return ScanTagLine(shape, text, ReadTagLineHead(text, 0), &match, &end);
}

// Each pattern anchored, compiled once: the random test reads many texts.
const Regex& Anchored(const TagLineShape& shape) {
  constexpr auto kOptions = Regex::Options(Regex::kMultiline | Regex::kAnchored);
  static const Regex classes(kClassTagLines.pattern, kOptions);
  static const Regex members(kMemberTagLines.pattern, kOptions);
  static const Regex functions(kFunctionTagLines.pattern, kOptions);
  if (&shape == &kClassTagLines) return classes;
  return &shape == &kMemberTagLines ? members : functions;
}

// The lines the scan decided, and how many of them matched.
struct Decided {
  size_t lines = 0;
  size_t matches = 0;
};

// How the scan of each line start of |text| compares with the pattern anchored there:
// a match must be the pattern's, groups and end; a miss must be one.
void ExpectScanAgrees(const TagLineShape& shape, const std::string& text, Decided* decided) {
  const Regex& pattern = Anchored(shape);
  for (size_t start = 0; start <= text.size(); start = text.find('\n', start) + 1) {
    TagLineMatch match;
    size_t end = 0;
    LineScan scan = ScanTagLine(shape, text, ReadTagLineHead(text, start), &match, &end);
    if (scan == LineScan::kUnknown) {
      if (text.find('\n', start) == std::string::npos) break;
      continue;
    }
    ++decided->lines;
    decided->matches += scan == LineScan::kMatch;
    std::string_view rest = std::string_view(text).substr(start);
    Regex::Match expected = pattern.Search(rest);
    ASSERT_EQ(scan == LineScan::kMatch, expected.result() == Regex::kMatch)
        << shape.pattern << "\nat " << start << " of\n"
        << text;
    if (scan == LineScan::kMatch) {
      ASSERT_EQ(ScannedGroups(match, text, pattern.GroupCount()),
                SearchedGroups(expected, start, pattern.GroupCount()))
          << shape.pattern << "\nat " << start << " of\n"
          << text;
      ASSERT_EQ(end, start + expected.Start(0) + expected.Length(0));
    }
    if (text.find('\n', start) == std::string::npos) break;
  }
}

struct Case {
  const char* line;
  LineScan classes, members, functions;
};

// Each line read by the three patterns; "?" stands for a line the scan leaves to them.
TEST(ScanTagLine, ReadsEachLineAsTheThreePatternsDo) {
  constexpr LineScan kMatch = LineScan::kMatch, kNo = LineScan::kNoMatch,
                     kUnknown = LineScan::kUnknown;
  const Case cases[] = {
      {"C\tf.h\t/^class C {$/;\"\tkind:class", kMatch, kNo, kNo},
      {"x\tf.h\t/^  int x;$/;\"\tkind:member\tclass:N::C\taccess:public", kNo, kMatch, kNo},
      {"x\tf.h\t/^  int x;$/;\"\tkind:member\tclass:C\taccess:private", kNo, kNo, kNo},
      {"f\tf.h\t/^ void f() ; $/;\"\tkind:function\tclass:C\taccess:public\tsignature:()", kNo, kNo,
       kMatch},
      {"f\tf.h\t/^ void f();;$/;\"\tkind:function\tclass:C\taccess:public\tsignature:()", kNo, kNo,
       kMatch},
      // The first literal ends the declaration; a later literal's tail completes its match.
      {"f\tf.h\t/^a$/;\"\tkind:member\tclass:: b$/;\"\tkind:member\tclass:B\taccess:public", kNo,
       kMatch, kNo},
      {"C\tf.h\t/^class C$/;\"\tkind:class\r", kMatch, kNo, kNo},
      // No blank before the name, two tabs and "/^": otherwise the pattern decides.
      {" C\tf.h\t/^class C$/;\"\tkind:class", kUnknown, kUnknown, kUnknown},
      {"C\tf.h /^class C$/;\" kind:class", kUnknown, kUnknown, kUnknown},
      {"C\tf.h /^class C$/;\"\tkind:class", kNo, kNo, kNo},
      {"C\t\t/^class C$/;\"\tkind:class", kNo, kNo, kNo},
      {"C\tf.h\tclass C$/;\"\tkind:class", kNo, kNo, kNo},
      {"ctags: Warning: ignoring null tag", kUnknown, kUnknown, kUnknown},
      {"C\tf.h\t/^  ", kUnknown, kUnknown, kUnknown},
  };
  for (const Case& c : cases) {
    std::string text = std::string(c.line) + "\nD\tf.h\t/^class D$/;\"\tkind:class\n";
    const LineScan expected[] = {c.classes, c.members, c.functions};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(ScanFirstLine(*kShapes[i], text), expected[i])
          << c.line << " by " << kShapes[i]->pattern;
    Decided decided;
    for (const TagLineShape* shape : kShapes) ExpectScanAgrees(*shape, text, &decided);
  }
}

TEST(ScanTagLine, LeavesALineWhoseBlanksRunOnToALiteralToThePattern) {
  // Blanks at a line's end, or a ";" before blanks, can join a literal on the next line.
  const std::string runOn[] = {
      "C\tf.h\t/^class C  \n$/;\"\tkind:class\n",
      "f\tf.h\t/^void f() ;\n  $/;\"\tkind:function\tclass:C\taccess:public\tsignature:()\n",
  };
  for (const std::string& text : runOn)
    EXPECT_EQ(ScanFirstLine(kFunctionTagLines, text), LineScan::kUnknown) << text;
  // Where the next line begins with anything else, the line is read.
  EXPECT_EQ(ScanFirstLine(kClassTagLines, "C\tf.h\t/^class C  \nD\n"), LineScan::kNoMatch);
}

TEST(ScanTagLine, LeavesLinesLongerThanTheBoundToThePattern) {
  const std::string head = "C\tf.h\t/^", literal = "$/;\"\tkind:class";
  std::string declaration(kMaxScannedLine - head.size() - literal.size(), 'a');
  EXPECT_EQ(ScanFirstLine(kClassTagLines, head + declaration + literal + "\n"), LineScan::kMatch);
  EXPECT_EQ(ScanFirstLine(kClassTagLines, head + declaration + "a" + literal + "\n"),
            LineScan::kUnknown);
}

TEST(ScanTagLine, AgreesWithTheAnchoredPatternsOnRandomLines) {
  std::mt19937 random(1234);
  Decided decided;
  for (int round = 0; round < 20000; ++round) {
    std::string text = RandomTagLines(random);
    for (const TagLineShape* shape : kShapes) {
      ExpectScanAgrees(*shape, text, &decided);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  // Most lines must be decided by the scan, many of them matches, or the test shows little.
  EXPECT_GT(decided.lines, 100000u);
  EXPECT_GT(decided.matches, 5000u);
}

}  // namespace
}  // namespace tolvane
