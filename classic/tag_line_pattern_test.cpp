#include "classic/tag_line_pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "classic/random_tag_lines.h"
#include "classic/tag_line_scan.h"

namespace tolvane {
namespace {

// Every match as its groups' absolute starts and lengths.
using Matches = std::vector<std::vector<size_t>>;

void Record(const Regex& regex, const Regex::Match& match, std::string_view text,
            std::string_view subject, Matches* out) {
  std::vector<size_t> groups;
  size_t base = static_cast<size_t>(subject.data() - text.data());
  for (int g = 0; g <= regex.GroupCount(); ++g) {
    groups.push_back(match.Start(g) == Regex::npos ? Regex::npos : base + match.Start(g));
    groups.push_back(match.Length(g));
  }
  out->push_back(groups);
}

// The same record of a match TagLinePattern found: its groups are views into |text|.
void Record(const Regex& regex, const TagLineMatch& match, std::string_view text, Matches* out) {
  std::vector<size_t> groups;
  for (int g = 0; g <= regex.GroupCount(); ++g) {
    std::string_view group = match.groups[g];
    groups.push_back(group.data() ? static_cast<size_t>(group.data() - text.data()) : Regex::npos);
    groups.push_back(group.size());
  }
  out->push_back(groups);
}

// Each pass twice: searched the plain way, and through TagLinePattern.
struct Pass {
  explicit Pass(const TagLineShape& shape)
      : plain(shape.pattern, Regex::kMultiline), lines(shape) {}
  Regex plain;
  TagLinePattern lines;
};

// Compiled once: the random test searches many texts.
const std::vector<const Pass*>& Passes() {
  static const Pass classes(kClassTagLines), members(kMemberTagLines), functions(kFunctionTagLines);
  static const std::vector<const Pass*> passes = {&classes, &members, &functions};
  return passes;
}

// The plain way: a leftmost search of the rest of the text after each match.
Matches Reference(const Pass& pass, std::string_view text) {
  const Regex& regex = pass.plain;
  Matches matches;
  size_t position = 0;
  while (position <= text.size()) {
    std::string_view rest = text.substr(position);
    Regex::Match match = regex.Search(rest);
    if (match.result() != Regex::kMatch) break;
    Record(regex, match, text, rest, &matches);
    position += match.Start(0) + match.Length(0);
  }
  return matches;
}

Matches Found(const Pass& pass, std::string_view text) {
  const TagLinePattern& pattern = pass.lines;
  Matches matches;
  pattern.ForEachMatch(TagLineIndex(text), [&](const TagLineMatch& match) {
    Record(pass.plain, match, text, &matches);
  });
  return matches;
}

std::string Tag(const std::string& name, const std::string& declaration,
                const std::string& fields) {
  return name + "\tfoo.h\t/^" + declaration + "$/;\"\t" + fields + "\n";
}

// Texts where a match runs across line feeds or begins where the previous one ended,
// which skipping lines must not miss.
TEST(TagLinePattern, FindsWhatLeftmostSearchesFind) {
  const std::string cases[] = {
      Tag("C", "class C", "kind:class") + Tag("D", "class D", "kind:class"),
      "ctags: Warning: odd\n" + Tag("C", "class C", "kind:class"),
      Tag("a", "int a;", "kind:member\tclass:C\taccess:private") + "warning\n" +
          Tag("b", "int b;", "kind:member\tclass:C\taccess:public"),
      Tag("x", "int x;", "kind:function\tclass:C\taccess:public\tsignature:()") + "\n \t\n" +
          Tag("C", "class C", "kind:class"),
      "C\tfoo.h\t/^\n  class C$/;\"\tkind:class\n",
      "C\tfoo.h\t/^ class C\n ;\t$/;\"\tkind:function\tclass:C\taccess:public\tsignature:()\n",
      "C\tfoo.h\t/^ class C\n\n  $/;\"\tkind:class\n",
      "C\tfoo\nbar.h\t/^class C$/;\"\tkind:class\n",
      "C\n\tfoo.h\t/^class C$/;\"\tkind:class\n",
      Tag("f", "void f();", "kind:function\tclass:N::C\taccess:public\tsignature:(int a)") +
          Tag("g", "void g();", "kind:function\tclass:C\taccess:private\tsignature:()") +
          Tag("h", "void h();", "kind:function\tclass:C\taccess:public\tsignature:()"),
  };
  for (const std::string& text : cases) {
    for (const Pass* pass : Passes()) {
      EXPECT_EQ(Found(*pass, text), Reference(*pass, text)) << text;
    }
  }
}

// Random texts made of the pieces the patterns turn on.
TEST(TagLinePattern, AgreesWithLeftmostSearchesOnRandomTexts) {
  const char* const pieces[] = {
      "\t",
      "\n",
      "\r\n",
      " ",
      ";",
      "x",
      "N::C",
      "/^",
      "\tfoo.h\t/^",
      " int x;",
      "$/;\"\tkind:class",
      "$/;\"\tkind:member\tclass:",
      "$/;\"\tkind:function\tclass:",
      "\taccess:public",
      "\taccess:private",
      "\taccess:public\tsignature:(int a)",
      "x\tf.h\t/^ int x;$/;\"\tkind:member\tclass:A\taccess:public\n",
      "C\tf.h\t/^class C$/;\"\tkind:class\n",
      "f\tf.h\t/^ void f(int a) { }$/;\"\tkind:function\tclass:B::A\taccess:public\tsignature:(int "
      "a)\n",
  };
  std::mt19937 random(20240601);
  size_t matches = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = random() % 24; n > 0; --n) text += pieces[random() % std::size(pieces)];
    for (const Pass* pass : Passes()) {
      Matches expected = Reference(*pass, text);
      matches += expected.size();
      ASSERT_EQ(Found(*pass, text), expected) << text;
    }
  }
  // The texts must exercise matching, not only its absence.
  EXPECT_GT(matches, 10000u);
}

// Random lines of the generator's form, most of them read without the engine: where the
// scan says no match, the next search begins after the line; where it cannot tell, the
// pattern reads on.
TEST(TagLinePattern, AgreesWithLeftmostSearchesOnRandomTagLines) {
  std::mt19937 random(77);
  size_t matches = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = RandomTagLines(random);
    for (const Pass* pass : Passes()) {
      Matches expected = Reference(*pass, text);
      matches += expected.size();
      ASSERT_EQ(Found(*pass, text), expected) << text;
    }
  }
  EXPECT_GT(matches, 5000u);
}

}  // namespace
}  // namespace tolvane
