#include "cpp/clang_spelling.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

// Rows that must come back unchanged matter as much as the others: "operatorish" only begins like
// an operator, and "operator new" already has its blank.
TEST(ModelOperatorName, PutsABlankAfterOperatorBeforeASymbol) {
  const std::pair<const char*, const char*> cases[] = {
      {"operator==", "operator =="}, {"operator()", "operator ()"}, {"operator[]", "operator []"},
      {"operator->", "operator ->"}, {"operator<<=", "operator <<="}, {"operator new", "operator new"},
      {"operator bool", "operator bool"}, {"operatorish", "operatorish"}, {"Length", "Length"},
      {"operator", "operator"}};
  for (const auto& c : cases) EXPECT_EQ(ModelOperatorName(c.first), c.second) << c.first;
}

// The name follows the "*" or "&" inside parentheses, or stands before the first "[" of an array.
// An empty name leaves no trailing blank.
TEST(DeclaratorText, PutsTheNameWhereTheTypeDeclaresIt) {
  struct Case {
    const char* m_type;
    const char* m_name;
    const char* m_text;
  };
  const Case cases[] = {
      {"const Point &", "p", "const Point & p"},
      {"int", "", "int"},
      {"int (*)(int)", "handler", "int (* handler)(int)"},
      {"int (&)[2]", "r", "int (& r)[2]"},
      {"int (Point::*)(float) const", "method", "int (Point::* method)(float) const"},
      {"int[3]", "table", "int table[3]"},
      {"int[2][3]", "grid", "int grid[2][3]"},
      // Template arguments keep what they hold.
      {"std::function<void (int *)>", "f", "std::function<void (int *)> f"},
      {"std::array<int[2], 3>", "a", "std::array<int[2], 3> a"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeclaratorText(c.m_type, c.m_name), c.m_text) << c.m_type;
}

// The whole parenthesis with its file position gives way to "__anon", while "(anonymous
// namespace)::" vanishes together with its "::".
TEST(WithoutUnnamedTypes, NamesUnnamedClassesAsNoHeaderDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"struct (unnamed struct at /a/b.h:5:3)", "struct __anon"},
      {"const n::(anonymous union at b.h:6:3) &", "const n::__anon &"},
      {"(anonymous namespace)::Point *", "Point *"},
      {"std::vector<(unnamed enum at x.h:1:1)>", "std::vector<__anon>"},
      {"const Point &", "const Point &"}};
  for (const auto& c : cases) EXPECT_EQ(WithoutUnnamedTypes(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace tolvane
