/*
 * Checks how C++ declaration texts are read: ParseCppType takes one type apart, SpellCppType
 * writes it back around a given name, and ParseCppSignature splits a parameter list from its
 * trailing qualifiers. Most cases are table rows run by parameterized suites, so one test body
 * serves several groups of spellings. ParseCppSignature leaves parameter types as text, and the
 * last test hands such texts to ParseCppType, where an array or a function pointer is recognized.
 * The tests share no state, so rows and groups can be added in any order.
 */
#include "cpp/cpp_declaration.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

// The values of a row are matched to these fields by position. The two bools stand side by side,
// so swapping them in a row still compiles and merely checks the wrong thing.
struct TypeCase {
  const char* text;
  const char* name;
  bool isConst;
  bool pointer;
  CppType::Reference reference;
  // The exact wording DescribeUnsupported must return. Rewording a reason therefore means changing
  // the rows that expect it.
  const char* unsupported;
};

class ParseCppTypeTable : public testing::TestWithParam<TypeCase> {};

// The row's text is streamed into each check because gtest names the cases of a value table by
// index, which alone does not tell which spelling failed.
TEST_P(ParseCppTypeTable, TakesTheTypeApart) {
  const TypeCase& c = GetParam();
  CppType type = ParseCppType(c.text);
  // These are EXPECT checks, not ASSERT, so one run shows which of the five parts of a type came
  // out wrong.
  EXPECT_EQ(type.m_name, c.name) << c.text;
  EXPECT_EQ(type.m_const, c.isConst) << c.text;
  EXPECT_EQ(type.m_pointer, c.pointer) << c.text;
  EXPECT_EQ(type.m_reference, c.reference) << c.text;
  // Both sides are C strings, so the characters have to be compared; EXPECT_EQ would compare the
  // two addresses.
  EXPECT_STREQ(DescribeUnsupported(type.m_unsupported), c.unsupported) << c.text;
}

// Short aliases that keep a row on one line.
constexpr CppType::Reference kNone = CppType::kNoReference;
constexpr CppType::Reference kL = CppType::kLValue;
constexpr CppType::Reference kR = CppType::kRValue;

// The words of a fundamental type may stand in different orders, and each row expects the one
// normal spelling. "long unsigned int" becomes "unsigned long": unsigned moves to the front and
// the redundant int goes. A redundant signed goes too, except in "signed char", which C++ treats
// as a type apart from char. The sized keywords map to the ordinary type of that width, so
// "unsigned __int16" is "unsigned short".
INSTANTIATE_TEST_SUITE_P(
    FundamentalSpellings, ParseCppTypeTable,
    testing::Values(TypeCase{"int", "int", false, false, kNone, ""},
                    TypeCase{"signed", "int", false, false, kNone, ""},
                    TypeCase{"signed int", "int", false, false, kNone, ""},
                    TypeCase{"unsigned", "unsigned int", false, false, kNone, ""},
                    TypeCase{"long unsigned int", "unsigned long", false, false, kNone, ""},
                    TypeCase{"unsigned long int", "unsigned long", false, false, kNone, ""},
                    TypeCase{"long int", "long", false, false, kNone, ""},
                    TypeCase{"long long int", "long long", false, false, kNone, ""},
                    TypeCase{"long long unsigned", "unsigned long long", false, false, kNone, ""},
                    TypeCase{"short int", "short", false, false, kNone, ""},
                    TypeCase{"unsigned short int", "unsigned short", false, false, kNone, ""},
                    TypeCase{"short unsigned", "unsigned short", false, false, kNone, ""},
                    TypeCase{"char", "char", false, false, kNone, ""},
                    TypeCase{"signed char", "signed char", false, false, kNone, ""},
                    TypeCase{"char unsigned", "unsigned char", false, false, kNone, ""},
                    TypeCase{"signed __int64", "long long", false, false, kNone, ""},
                    TypeCase{"unsigned __int64", "unsigned long long", false, false, kNone, ""},
                    TypeCase{"__int32", "int", false, false, kNone, ""},
                    TypeCase{"unsigned __int16", "unsigned short", false, false, kNone, ""},
                    TypeCase{"unsigned __int8", "unsigned char", false, false, kNone, ""},
                    TypeCase{"long double", "long double", false, false, kNone, ""},
                    TypeCase{"double", "double", false, false, kNone, ""},
                    TypeCase{"bool", "bool", false, false, kNone, ""},
                    TypeCase{"wchar_t", "wchar_t", false, false, kNone, ""},
                    TypeCase{"char16_t", "char16_t", false, false, kNone, ""},
                    TypeCase{"void", "void", false, false, kNone, ""}));

// Const on either side of the name gives the same result, and pointer and reference are separate
// marks: "Shed *&" sets both. An unsupported type still has its other parts filled in. "char **"
// yields the name char and a set pointer mark along with its reason, so code that looks at the
// name and marks alone would take it for "char *". The reason has to be checked first.
INSTANTIATE_TEST_SUITE_P(
    ConstPointersAndReferences, ParseCppTypeTable,
    testing::Values(TypeCase{"const int", "int", true, false, kNone, ""},
                    TypeCase{"int const", "int", true, false, kNone, ""},
                    TypeCase{"const char *", "char", true, true, kNone, ""},
                    TypeCase{"char const*", "char", true, true, kNone, ""},
                    // A const after the pointer is the pointer's own.
                    TypeCase{"char * const", "char", false, true, kNone, ""},
                    TypeCase{"const char * const", "char", true, true, kNone, ""},
                    TypeCase{"const Point &", "Point", true, false, kL, ""},
                    TypeCase{"Point const&", "Point", true, false, kL, ""},
                    TypeCase{"Point&", "Point", false, false, kL, ""},
                    TypeCase{"Point &&", "Point", false, false, kR, ""},
                    TypeCase{"const unsigned long long &", "unsigned long long", true, false, kL,
                             ""},
                    TypeCase{"Shed *&", "Shed", false, true, kL, ""},
                    TypeCase{"char **", "char", false, true, kNone, "a pointer to a pointer"},
                    TypeCase{"Point &*", "Point", false, true, kL, "a pointer to a pointer"},
                    TypeCase{"volatile int", "int", false, false, kNone, "volatile"}));

// Spaces around "::" are dropped, so "geo :: Point" and "geo::Point" are looked up alike. A
// leading "::" stays, because it changes the lookup to the global scope. The words struct, class,
// enum, union and typename are not part of the name. A library name such as std::size_t stays as
// written and is not replaced by an integer type.
INSTANTIATE_TEST_SUITE_P(
    NamedTypes, ParseCppTypeTable,
    testing::Values(TypeCase{"std::string", "std::string", false, false, kNone, ""},
                    TypeCase{"const std::string &", "std::string", true, false, kL, ""},
                    TypeCase{"geo :: Point", "geo::Point", false, false, kNone, ""},
                    TypeCase{"::Point", "::Point", false, false, kNone, ""},
                    TypeCase{"struct Point", "Point", false, false, kNone, ""},
                    TypeCase{"const struct geo::Point *", "geo::Point", true, true, kNone, ""},
                    TypeCase{"class Shed &", "Shed", false, false, kL, ""},
                    TypeCase{"enum Color", "Color", false, false, kNone, ""},
                    TypeCase{"union Bits", "Bits", false, false, kNone, ""},
                    TypeCase{"typename T::value_type", "T::value_type", false, false, kNone, ""},
                    TypeCase{"std::size_t", "std::size_t", false, false, kNone, ""}));

// Const and reference outside the angle brackets are still split off: the map row gives a const
// lvalue reference whose name runs up to its last ">". A text that leaves no usable type name is
// an unknown type, as with "const" alone, where the const mark is set and the name is empty.
INSTANTIATE_TEST_SUITE_P(
    Templates, ParseCppTypeTable,
    testing::Values(
        // Template arguments stay part of the name, whatever they nest.
        TypeCase{"std::vector<int>", "std::vector<int>", false, false, kNone, "a template"},
        TypeCase{"const std::map<int, std::vector<int>> &", "std::map<int, std::vector<int>>", true,
                 false, kL, "a template"},
        TypeCase{"Box<Box<Point> > *", "Box<Box<Point> >", false, true, kNone, "a template"},
        TypeCase{"unsigned Point", "unsigned Point", false, false, kNone, "an unknown type"},
        // A macro the tag generator did not expand stays in the name, as written.
        TypeCase{"EXPORT_API void", "EXPORT_API void", false, false, kNone, "an unknown type"},
        TypeCase{"const", "", true, false, kNone, "an unknown type"},
        TypeCase{"", "", false, false, kNone, "an unknown type"}));

// A row for types where the reason alone is checked; how the rest of such a declarator is split is
// left open here.
struct ReasonCase {
  const char* text;
  const char* unsupported;
};

// A suite of its own, since a TestWithParam fixture takes a single parameter type.
class UnsupportedTypes : public testing::TestWithParam<ReasonCase> {};

TEST_P(UnsupportedTypes, NameWhatTheModelCannotDescribe) {
  EXPECT_STREQ(DescribeUnsupported(ParseCppType(GetParam().text).m_unsupported),
               GetParam().unsupported)
      << GetParam().text;
}

// The forms with a name inside, "int (* cb)(int,int)" and "int arr[4]", matter as much as the bare
// ones: ParseCppSignature passes such parameters on with the name still in the type text. The
// const and the reference in the last two rows show that neither hides the reason.
INSTANTIATE_TEST_SUITE_P(
    Declarators, UnsupportedTypes,
    testing::Values(ReasonCase{"int (*)(int)", "a function pointer"},
                    ReasonCase{"void (*)(const char *, ...)", "a function pointer"},
                    ReasonCase{"int (* cb)(int,int)", "a function pointer"},
                    ReasonCase{"int[4]", "an array"}, ReasonCase{"float [2][2]", "an array"},
                    ReasonCase{"int arr[4]", "an array"},
                    ReasonCase{"const char **", "a pointer to a pointer"},
                    ReasonCase{"volatile Point &", "volatile"}));

// The word void is not enough by itself. "void *" is a value like other pointers, so a test on the
// name alone would take a function that returns one for a function that returns nothing.
TEST(CppType, IsVoidOnlyForPlainVoid) {
  EXPECT_TRUE(ParseCppType("void").IsVoid());
  EXPECT_FALSE(ParseCppType("void *").IsVoid());
  EXPECT_FALSE(ParseCppType("int").IsVoid());
}

// The name comes from the caller rather than from the parsed type, so a resolved name can replace
// the one in the source: "Point const&" with "geo::Point" gives "const geo::Point &". Const moves
// to the front wherever it stood.
TEST(SpellCppType, WritesConstPointerAndReferenceAroundTheGivenName) {
  EXPECT_EQ(SpellCppType(ParseCppType("Point const&"), "geo::Point"), "const geo::Point &");
  EXPECT_EQ(SpellCppType(ParseCppType("char const*"), "char"), "const char *");
  // The star comes before the ampersand, since C++ has references to pointers but no pointers to
  // references.
  EXPECT_EQ(SpellCppType(ParseCppType("Shed*&"), "Shed"), "Shed * &");
  EXPECT_EQ(SpellCppType(ParseCppType("Point&&"), "Point"), "Point &&");
  // With no const, pointer or reference the result is just the given name; the source's word order
  // does not come back.
  EXPECT_EQ(SpellCppType(ParseCppType("long unsigned int"), "unsigned long"), "unsigned long");
}

// What one parameter must be split into, as texts. The type is not normalized at this stage, so
// "long unsigned" is expected as written.
struct Parameter {
  const char* type;
  const char* name;
  const char* defaultValue;
};

struct SignatureCase {
  const char* signature;
  std::vector<Parameter> parameters;
  bool isConst;
  bool variadic;
  // True for "&" and "&&" alike; the rows do not tell the two apart.
  bool refQualified;
};

class ParseCppSignatureTable : public testing::TestWithParam<SignatureCase> {};

TEST_P(ParseCppSignatureTable, SplitsParametersAndQualifiers) {
  const SignatureCase& c = GetParam();
  CppSignature signature = ParseCppSignature(c.signature);
  // ASSERT stops here on a wrong count, because the loop below indexes the parsed list by the
  // expected size and would read past the end of a shorter one.
  ASSERT_EQ(signature.m_parameters.size(), c.parameters.size()) << c.signature;
  for (size_t i = 0; i < c.parameters.size(); ++i) {
    EXPECT_EQ(signature.m_parameters[i].m_type, c.parameters[i].type) << c.signature;
    EXPECT_EQ(signature.m_parameters[i].m_name, c.parameters[i].name) << c.signature;
    EXPECT_EQ(signature.m_parameters[i].m_defaultValue, c.parameters[i].defaultValue)
        << c.signature;
  }
  EXPECT_EQ(signature.m_const, c.isConst) << c.signature;
  EXPECT_EQ(signature.m_variadic, c.variadic) << c.signature;
  EXPECT_EQ(signature.m_refQualified, c.refQualified) << c.signature;
}

// A lone void means no parameters, and an ellipsis sets the variadic mark without adding a
// parameter: "(int first,...)" has one. Deciding whether the last word is a name needs the words
// before it. In "long unsigned n" it is, but in "unsigned long" and "const Point" it still belongs
// to the type. "struct Point p" has the name p, while "struct Point" has none.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParseCppSignatureTable,
    testing::Values(
        SignatureCase{"()", {}, false, false, false},
        SignatureCase{"(void)", {}, false, false, false},
        SignatureCase{"( void ) const", {}, true, false, false},
        SignatureCase{"", {}, false, false, false},
        SignatureCase{"(float x,float y=2.0f) const",
                      {{"float", "x", ""}, {"float", "y", "2.0f"}},
                      true,
                      false,
                      false},
        SignatureCase{
            "(const Point & other)", {{"const Point &", "other", ""}}, false, false, false},
        // Unnamed parameters: the last word is a name only after a type.
        SignatureCase{"(const Point &,int)",
                      {{"const Point &", "", ""}, {"int", "", ""}},
                      false,
                      false,
                      false},
        SignatureCase{"(const Point)", {{"const Point", "", ""}}, false, false, false},
        SignatureCase{"(unsigned long,long unsigned n)",
                      {{"unsigned long", "", ""}, {"long unsigned", "n", ""}},
                      false,
                      false,
                      false},
        SignatureCase{"(geo::Point,struct Point p,struct Point)",
                      {{"geo::Point", "", ""}, {"struct Point", "p", ""}, {"struct Point", "", ""}},
                      false,
                      false,
                      false},
        SignatureCase{"(char * const text)", {{"char * const", "text", ""}}, false, false, false},
        SignatureCase{"(int first,...)", {{"int", "first", ""}}, false, true, false},
        SignatureCase{"(...)", {}, false, true, false}));

// A comma splits parameters only outside quotes and brackets, so the first row has two parameters,
// with the defaults "a,b" in its quotes and (1,2). An escaped quote does not end its literal; if
// it did, the comma in the third row's string would start a false parameter. The first "=" ends
// the name, so "a=x==y" gives the name a and the default x==y. In the last row "<" brackets the
// map's arguments, but after an "=" it does not, so the comma after x<y splits.
INSTANTIATE_TEST_SUITE_P(
    DefaultValues, ParseCppSignatureTable,
    testing::Values(
        // Captured: int Free(const std::string& name = "a,b", int n = (1, 2));
        SignatureCase{"(const std::string & name=\"a,b\",int n=(1,2))",
                      {{"const std::string &", "name", "\"a,b\""}, {"int", "n", "(1,2)"}},
                      false,
                      false,
                      false},
        SignatureCase{
            "(char c=',',int n)", {{"char", "c", "','"}, {"int", "n", ""}}, false, false, false},
        SignatureCase{"(const char * s=\"a\\\",b\",int n=f(1,g(2,3)))",
                      {{"const char *", "s", "\"a\\\",b\""}, {"int", "n", "f(1,g(2,3))"}},
                      false,
                      false,
                      false},
        SignatureCase{"(char c='\\'',int n=1)",
                      {{"char", "c", "'\\''"}, {"int", "n", "1"}},
                      false,
                      false,
                      false},
        SignatureCase{"(Point p=Point{1,2},int n=a[1,2])",
                      {{"Point", "p", "Point{1,2}"}, {"int", "n", "a[1,2]"}},
                      false,
                      false,
                      false},
        // Comparisons inside a default are no second default.
        SignatureCase{"(bool a=x==y,bool b=x<=y,bool c=x>=y,bool d=x!=y)",
                      {{"bool", "a", "x==y"},
                       {"bool", "b", "x<=y"},
                       {"bool", "c", "x>=y"},
                       {"bool", "d", "x!=y"}},
                      false,
                      false,
                      false},
        SignatureCase{"(int n = 3)", {{"int", "n", "3"}}, false, false, false},
        // Template arguments keep their commas; a default's "<" still compares.
        SignatureCase{"(std::map<int,std::pair<int,int>> m,bool b=x<y,int c=2)",
                      {{"std::map<int,std::pair<int,int>>", "m", ""},
                       {"bool", "b", "x<y"},
                       {"int", "c", "2"}},
                      false,
                      false,
                      false}));

// What follows the closing parenthesis sets the marks independently, so "() const &" sets two. The
// words noexcept and override set none of those checked here.
INSTANTIATE_TEST_SUITE_P(
    Qualifiers, ParseCppSignatureTable,
    testing::Values(SignatureCase{"(int x) &", {{"int", "x", ""}}, false, false, true},
                    SignatureCase{"() &&", {}, false, false, true},
                    SignatureCase{"() const &", {}, true, false, true},
                    SignatureCase{"() const noexcept", {}, true, false, false},
                    SignatureCase{"() const override", {}, true, false, false}));

// In these declarators the name stands in the middle of the type, so it is not cut out: the whole
// text stays as the type and the name is left empty. The comma in "(int,int)" does not split, and
// an ordinary parameter after such a one is still taken apart, as "int n=0" shows.
INSTANTIATE_TEST_SUITE_P(FunctionPointersAndArrays, ParseCppSignatureTable,
                         testing::Values(
                             // Captured: void Fn(int (*cb)(int, int), int arr[4]);
                             SignatureCase{
                                 "(int (* cb)(int,int),int arr[4])",
                                 {{"int (* cb)(int,int)", "", ""}, {"int arr[4]", "", ""}},
                                 false,
                                 false,
                                 false},
                             SignatureCase{"(void (*)(int),int n=0)",
                                           {{"void (*)(int)", "", ""}, {"int", "n", "0"}},
                                           false,
                                           false,
                                           false}));

// Joins the two parsers: the type text from the signature must still hold enough for ParseCppType
// to name the reason. The enum values are compared here, so rewording a reason does not affect
// this test.
TEST(ParseCppSignature, KeepsTheParametersOfAnArrayAndAFunctionPointerBeyondTheModel) {
  CppSignature signature = ParseCppSignature("(int (* cb)(int,int),int arr[4])");
  // Must stop on a wrong count, as the checks below index both entries.
  ASSERT_EQ(signature.m_parameters.size(), 2u);
  EXPECT_EQ(ParseCppType(signature.m_parameters[0].m_type).m_unsupported,
            CppType::kFunctionPointer);
  EXPECT_EQ(ParseCppType(signature.m_parameters[1].m_type).m_unsupported, CppType::kArray);
}

}  // namespace
}  // namespace tolvane
