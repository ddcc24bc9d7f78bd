/*
 * Holds the two declaration rules to exact texts, first by tables of inputs and results, then by
 * single tests for an embedded NUL, repeated calls and a list built in a loop. Results are
 * compared character by character, so leftover blanks and stray parentheses belong to the expected
 * texts.
 */
#include "classic/declaration_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

// googletest runs every TEST_P of a fixture with all values given to that fixture, so signatures
// and declarations need separate fixtures although they share the case type.
class NormalizeParamsTable : public testing::TestWithParam<Case> {};

TEST_P(NormalizeParamsTable, DeletesNamesDefaultsAndLiterals) {
  std::string text = GetParam().input;
  EXPECT_TRUE(NormalizeParams(text));
  EXPECT_EQ(text, GetParam().expected) << "input: " << GetParam().input;
}

// Some results depend on the order of deletions. In "(int a = f(1, 2), int b)" the inner "(1, 2)"
// goes first, so its comma cannot end the default early. In "(const int a)" deleting "a" leaves
// "int" right before ")", where it reads as the name after "const" and goes too.
INSTANTIATE_TEST_SUITE_P(
    Signatures, NormalizeParamsTable,
    testing::Values(
        Case{"()", "()"}, Case{"(void)", "(void)"}, Case{"(int)", "(int)"},
        Case{"(int, int)", "(int, int)"}, Case{"(int a)", "(int )"}, Case{"(int a=0)", "(int )"},
        Case{"(int a, float b = 1.0f)", "(int , float )"}, Case{"(char * s)", "(char *)"},
        Case{"(int &a)", "(int &)"}, Case{"(const std::string &s)", "(const std::string &)"},
        Case{"(Foo::Bar b)", "(Foo::Bar )"},
        Case{"(const std::vector<int>& v)", "(const std::vector<int>& )"},
        // A type ending in ">" right before the blank is no run of type characters.
        Case{"(std::vector<int> v)", "(std::vector<int> v)"}, Case{"(int a[3])", "(int a[3])"},
        Case{"(const int a)", "(const )"}, Case{"(const int)", "(const )"},
        Case{"(unsigned int a, unsigned int b)", "(unsigned , unsigned )"},
        Case{"(int a = f(1, 2), int b)", "(int , int )"},
        Case{"(char c = ',', int n)", "(char , int )"}, Case{"(wchar_t c = L'x')", "(wchar_t )"},
        Case{"(int a) const", "(int ) const"},
        Case{R"((int a \/* first *\/, int b))", "(int , int )"},
        Case{"(int a /* c */, int b)", "(int a /* c */, int )"},
        // An escaped line comment takes the closing parenthesis with it, so the last
        // name finds no terminator and stays.
        Case{R"((int a \/\/ x))", "(int a"},
        Case{R"((const char* s = "a\\,b", int n))", "(const char* , int )"},
        Case{"(int (*fn)(int))", "(int )"}, Case{"(void (*f)(int (*g)(char)))", "(void ))"},
        // A quote inside a string literal starts a character literal first.
        Case{R"((const char* a = "it's", char c = 'x'))", "(const char* )"},
        Case{R"((const char *s = "a,b", int (*fn)(int) ))", "(const char *, int  )"}, Case{"", ""},
        Case{"int a, int b", "int a, int b"}, Case{"(const char *s)", "(const char *)"}));

class ExtractReturnTypeTable : public testing::TestWithParam<Case> {};

TEST_P(ExtractReturnTypeTable, TakesWhatStandsBeforeTheName) {
  // An empty optional, the result of a search given up, is unequal to "" and so fails even the
  // cases that expect the empty text.
  EXPECT_EQ(ExtractReturnType(GetParam().input), GetParam().expected)
      << "declaration: " << GetParam().input;
}

// The result ends at the first blanks that a name and "(" follow: in "Foo() : m_a(0) {}" the blank
// before ":" does not count, the one before "m_a" does. "  foo()" has only leading blanks, so the
// last of them becomes the result.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ExtractReturnTypeTable,
    testing::Values(Case{"int foo(int a)", "int "}, Case{"  int foo()", "int "},
                    Case{"int foo (int a)", "int "}, Case{"unsigned int foo()", "unsigned int "},
                    Case{"static int count()", "static int "},
                    Case{"virtual void run()", "virtual void "},
                    Case{"const Foo& get() const", "const Foo& "}, Case{"Foo* make()", "Foo* "},
                    Case{"Foo *make()", "Foo *"}, Case{"Foo & get()", "Foo & "},
                    Case{"const char *name() const", "const char *"},
                    Case{"std::map<int, int> get()", "std::map<int, int> "},
                    Case{"void operator()(int x)", "void "}, Case{"int  foo(int )", "int  "},
                    Case{"Foo(int a)", ""}, Case{"~Foo()", ""}, Case{"virtual ~Foo()", ""},
                    Case{"bool operator==(const Foo& o) const", ""}, Case{"int Foo::bar()", ""},
                    Case{"Foo() : m_a(0) {}", "Foo() : "}, Case{"foo()", ""}, Case{"  foo()", " "},
                    Case{"int foo", ""}, Case{"int\tfoo()", "int\t"},
                    Case{"void  Scale(float, float)", "void  "}, Case{"", ""}));

TEST(ExtractReturnType, StopsAtTheFirstNul) {
  std::string declaration("int foo", 7);
  // The explicit length 7 keeps the NUL and the text behind it. Reading on would find "bar(" and
  // return a text beginning with "int foo".
  declaration += std::string("\0 bar()", 7);
  EXPECT_EQ(ExtractReturnType(declaration), "");
  EXPECT_EQ(ExtractReturnType(std::string("void f()\0x", 10)), "void ");
}

TEST(NormalizeParams, GivesTheSameResultOnEveryCall) {
  // The patterns are compiled on the first call; later calls must search them afresh.
  for (int i = 0; i < 3; ++i) {
    std::string text = "(int a, float b = 1.0f)";
    EXPECT_TRUE(NormalizeParams(text));
    EXPECT_EQ(text, "(int , float )");
  }
}

// The finished list has 7,780 characters, well past the 2,048 of kMaxScannedDeclaration, the
// longest text read without the engine.
TEST(NormalizeParams, HandlesALongParameterList) {
  std::string text = "(";
  std::string expected = "(";
  for (int i = 0; i < 500; ++i) {
    text += (i ? ", " : "") + std::string("int a") + std::to_string(i) + " = " + std::to_string(i);
    expected += (i ? ", " : "") + std::string("int ");
  }
  text += ")";
  expected += ")";
  EXPECT_TRUE(NormalizeParams(text));
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace tolvane
