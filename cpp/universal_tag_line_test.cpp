/*
 * Checks how a line of ctags output becomes a UniversalTagLine and how the escapes in it are
 * undone. Captured lines go through ParseUniversalTagLine and their fields are compared one by
 * one, while lines written by hand cover odd file names, unknown or broken fields and text that is
 * no tag. The captured lines stand as constants, which the table of CapturedLines and some single
 * tests share. A second table feeds UnescapeTagText directly, so a fault in the escapes shows
 * apart from one in the splitting of fields.
 */
#include "cpp/universal_tag_line.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

// Lines captured from ctags-universal 5.9 run with UniversalCtagsArguments on small
// headers.
const char kClassLine[] = "Point\tgeo.h\t6;\"\tkind:class\tnamespace:geo";
// The signature holds blanks, so only a TAB may end a field here.
const char kMethodLine[] =
    "Scaled\tgeo.h\t11;\"\tkind:prototype\tclass:geo::Point\ttyperef:typename:Point\t"
    "access:public\tsignature:(float by) const\tproperties:const";
const char kOperatorLine[] =
    "operator +=\tgeo.h\t17;\"\tkind:prototype\tclass:geo::Point\ttyperef:typename:Point &\t"
    "access:public\tsignature:(const Point & other)";
// The typeref of an enum is its underlying type, and "scopedenum" among the properties marks an
// enum class.
const char kEnumLine[] =
    "Color\tgeo.h\t4;\"\tkind:enum\tnamespace:geo\ttyperef:typename:int\tproperties:scopedenum";
// An enumerator's scope is the enum itself, so the scope's key is "enum" and its value
// "geo::Color".
const char kEnumeratorLine[] =
    "kGreen\tgeo.h\t4;\"\tkind:enumerator\tenum:geo::Color\taccess:public";
const char kTemplateLine[] = "Box\tgeo.h\t29;\"\tkind:class\tnamespace:geo\ttemplate:<typename T>";
// There is no scope field here, as for any class at file scope, and the two bases are one field
// with a comma between them.
const char kDerivedLine[] = "Derived\tmisc.h\t2;\"\tkind:class\tinherits:Base,Other";
// Two layers of escapes lie over each other: the C++ literal halves the backslashes once, which
// leaves a\\tb\\\\c in the line, and the parser halves them again to a\tb\\c, the text as the
// header spells it.
const char kStringDefaultLine[] =
    "Tab\tmisc.h\t6;\"\tkind:prototype\tclass:Derived\ttyperef:typename:void\taccess:public\t"
    "signature:(const char * s=\"a\\\\tb\\\\\\\\c\")";

// "typedef struct { int a; } Pod;" names a struct that has none of its own.
TEST(ParseUniversalTagLine, KeepsTheKindOfATypedefsType) {
  // The type is split in two: UnnamedTypes::Name chooses between class and enum by m_typerefKind
  // and looks up the waiting members by m_typeref, so the kind must not stay in front of the
  // made-up name.
  std::optional<UniversalTagLine> tag =
      ParseUniversalTagLine("Pod\ta.h\t2;\"\tkind:typedef\ttyperef:struct:__anon0b8855dc0308");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_typeref, "__anon0b8855dc0308");
  EXPECT_EQ(tag->m_typerefKind, "struct");
}

// The typeref loses two prefixes: "typeref:typename:Point" gives up its key and then its kind,
// which leaves "Point". The two fields the line lacks must come back empty.
TEST(ParseUniversalTagLine, ReadsEveryFieldOfACapturedMethodLine) {
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(kMethodLine);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_name, "Scaled");
  EXPECT_EQ(tag->m_kind, "prototype");
  EXPECT_EQ(tag->m_scopeKind, "class");
  EXPECT_EQ(tag->m_scope, "geo::Point");
  EXPECT_EQ(tag->m_typeref, "Point");
  EXPECT_EQ(tag->m_typerefKind, "typename");
  EXPECT_EQ(tag->m_access, "public");
  EXPECT_EQ(tag->m_signature, "(float by) const");
  EXPECT_EQ(tag->m_properties, "const");
  EXPECT_EQ(tag->m_template, "");
  EXPECT_EQ(tag->m_inherits, "");
}

// The cases fill this by position and every member is a C string, so two values in the wrong order
// still compile. An empty string says that the line has no such field. The file, the access, the
// signature and the typeref's kind are not part of the table.
struct FieldCase {
  const char* line;
  const char* name;
  const char* kind;
  const char* scopeKind;
  const char* scope;
  const char* typeref;
  const char* properties;
  const char* templateParameters;
  const char* inherits;
};

class CapturedLines : public testing::TestWithParam<FieldCase> {};

// ASSERT_TRUE ends the case before an empty optional is read, and the line is printed because the
// parameter alone says little. The EXPECT lines go on after a failure, so one run shows each field
// that differs.
TEST_P(CapturedLines, GiveTheirFieldsWithoutTheirKeys) {
  const FieldCase& c = GetParam();
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(c.line);
  ASSERT_TRUE(tag) << c.line;
  EXPECT_EQ(tag->m_name, c.name);
  EXPECT_EQ(tag->m_kind, c.kind);
  EXPECT_EQ(tag->m_scopeKind, c.scopeKind);
  EXPECT_EQ(tag->m_scope, c.scope);
  EXPECT_EQ(tag->m_typeref, c.typeref);
  EXPECT_EQ(tag->m_properties, c.properties);
  EXPECT_EQ(tag->m_template, c.templateParameters);
  EXPECT_EQ(tag->m_inherits, c.inherits);
}

// The bit field shows that only the first kind is cut from a type: "typename:unsigned:3" becomes
// "unsigned:3", with the width kept. The template member has its template field after the
// signature, whereas the class Box has it right after its scope.
INSTANTIATE_TEST_SUITE_P(
    UniversalCtags, CapturedLines,
    testing::Values(
        FieldCase{kClassLine, "Point", "class", "namespace", "geo", "", "", "", ""},
        // The name holds a blank; the type after its own kind holds one too.
        FieldCase{kOperatorLine, "operator +=", "prototype", "class", "geo::Point", "Point &", "",
                  "", ""},
        FieldCase{kEnumLine, "Color", "enum", "namespace", "geo", "int", "scopedenum", "", ""},
        FieldCase{kEnumeratorLine, "kGreen", "enumerator", "enum", "geo::Color", "", "", "", ""},
        FieldCase{kTemplateLine, "Box", "class", "namespace", "geo", "", "", "<typename T>", ""},
        FieldCase{kDerivedLine, "Derived", "class", "", "", "", "", "", "Base,Other"},
        // A member of a union keeps the union as its scope's kind; "union:S::U" as a
        // type is "S::U".
        FieldCase{"i\tm.h\t12;\"\tkind:member\tunion:Derived::U\ttyperef:union:S::U", "i", "member",
                  "union", "Derived::U", "S::U", "", "", ""},
        FieldCase{"bits\tmisc.h\t10;\"\tkind:member\tclass:Derived\ttyperef:typename:unsigned:3\t"
                  "access:public",
                  "bits", "member", "class", "Derived", "unsigned:3", "", "", ""},
        FieldCase{"Each\tmisc.h\t8;\"\tkind:prototype\tclass:Derived\ttyperef:typename:void\t"
                  "access:public\tsignature:(U u)\ttemplate:<typename U>",
                  "Each", "prototype", "class", "Derived", "void", "", "<typename U>", ""}));

TEST(ParseUniversalTagLine, UndoesTheEscapesOfFieldValues) {
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(kStringDefaultLine);
  ASSERT_TRUE(tag);
  // The header has: void Tab(const char* s = "a\tb\\c");
  EXPECT_EQ(tag->m_signature, "(const char * s=\"a\\tb\\\\c\")");
}

TEST(ParseUniversalTagLine, UndoesTheEscapesOfTheName) {
  std::optional<UniversalTagLine> tag =
      ParseUniversalTagLine("operator\\x20\\\\\tx.h\t3;\"\tkind:prototype");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_name, "operator \\");
}

// The scope and the properties come before the kind here, so no field may depend on the kind being
// known already. "roles", "nth" and the empty "file:" have no place in UniversalTagLine and must
// not disturb their neighbours.
TEST(ParseUniversalTagLine, ReadsFieldsInAnyOrderAndSkipsThoseItDoesNotKnow) {
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(
      "Run\tx.h\t9;\"\tproperties:pure,virtual\tend:12\tsignature:()\troles:def\t"
      "class:Base\tkind:prototype\tnth:0\taccess:protected\tfile:");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_kind, "prototype");
  EXPECT_EQ(tag->m_scopeKind, "class");
  EXPECT_EQ(tag->m_scope, "Base");
  EXPECT_EQ(tag->m_signature, "()");
  EXPECT_EQ(tag->m_properties, "pure,virtual");
  EXPECT_EQ(tag->m_access, "protected");
}

// The parser passes a kind on as text without checking it against a list, so choosing the kinds
// that matter is left to its caller.
TEST(ParseUniversalTagLine, KeepsKindsItDoesNotKnow) {
  std::optional<UniversalTagLine> tag =
      ParseUniversalTagLine("X\tw.h\t1;\"\tkind:macro\tsignature:(a,b)");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_kind, "macro");
  EXPECT_EQ(tag->m_signature, "(a,b)");
}

// Values hold colons of their own: "namespace:a::b" is the key "namespace" and the value "a::b". A
// split at the last colon would give the key "namespace:a:" instead.
TEST(ParseUniversalTagLine, TakesTheValueAfterTheFirstColonOnly) {
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(
      "f\tx.h\t2;\"\tkind:prototype\tnamespace:a::b\tsignature:(int x=a::b::c)");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_scope, "a::b");
  EXPECT_EQ(tag->m_signature, "(int x=a::b::c)");
}

TEST(ParseUniversalTagLine, FindsTheAddressAfterAFileNameHoldingItsOwnEnd) {
  // Captured from a header named 'we;"ird<TAB>1;".h': a TAB in the file name is
  // escaped, so the address is the only line number between TABs that ';"' ends.
  std::optional<UniversalTagLine> tag = ParseUniversalTagLine(
      "x\twe;\"ird\\t1;\".h\t1;\"\tkind:member\tstruct:A\ttyperef:typename:int\taccess:public");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_name, "x");
  // The file column is unescaped too: the backslash and t of the line have become a real TAB in
  // the name.
  EXPECT_EQ(tag->m_file, "we;\"ird\t1;\".h");
  EXPECT_EQ(tag->m_kind, "member");
  EXPECT_EQ(tag->m_scope, "A");
  EXPECT_EQ(tag->m_typeref, "int");
}

// Both columns after the name look like an address. The first has to be the file, since a line
// needs one, so 7;" is the address; taking 5;" for it would leave no file column.
TEST(ParseUniversalTagLine, FindsTheAddressAfterAFileNamedLikeAnAddress) {
  std::optional<UniversalTagLine> tag =
      ParseUniversalTagLine("A\t5;\"\t7;\"\tkind:struct\taccess:public");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_file, "5;\"");
  EXPECT_EQ(tag->m_kind, "struct");
  EXPECT_EQ(tag->m_access, "public");
}

// Nothing follows the address, not even a TAB, so the search for fields has to cope with the end
// of the line.
TEST(ParseUniversalTagLine, ReadsALineThatEndsAtItsAddressAsHavingNoKind) {
  EXPECT_FALSE(ParseUniversalTagLine("A\ta.h\t7;\""));
}

// The generator's messages can stand among its tag lines, so each of these must give an empty
// result and not a half-filled tag. The last line is made of separators and control characters and
// checks that empty columns are turned down.
TEST(ParseUniversalTagLine, SkipsLinesThatAreNoTags) {
  const char* const lines[] = {
      "",
      "!_TAG_FILE_FORMAT\t2\t/extended format; --format=1 will not append ;\" to lines/",
      "!_TAG_PROGRAM_NAME\tUniversal Ctags\t//",
      "ctags-universal: Notice: No options will be read from files or environment",
      "ctags-universal: Warning: cannot open input file \"missing.h\" : No such file",
      // Without a kind field, or with an empty one.
      "Point\tgeo.h\t6;\"\tnamespace:geo",
      "Point\tgeo.h\t6;\"\tkind:",
      // A search pattern instead of a line number.
      "Point\tgeo.h\t/^class Point {$/;\"\tkind:class",
      // No file, no address, no name.
      "Point\t6;\"\tkind:class",
      "\tgeo.h\t6;\"\tkind:class",
      "Point",
      // Something after the address other than a TAB.
      "Point\tgeo.h\t6;\"kind:class",
      "\x01\x02\t\t;\";\"\t\t\t:::",
  };
  for (const char* line : lines) EXPECT_FALSE(ParseUniversalTagLine(line)) << line;
}

// Four kinds of broken field surround the good one: an empty key, a word without a colon, nothing
// between two TABs, and nothing after the last TAB. The bare "struct" must not count as a scope,
// hence the empty m_scopeKind.
TEST(ParseUniversalTagLine, SkipsFieldsWithoutAKey) {
  std::optional<UniversalTagLine> tag =
      ParseUniversalTagLine("A\ta.h\t1;\"\t:orphan\tstruct\t\tkind:struct\t");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->m_kind, "struct");
  EXPECT_EQ(tag->m_scopeKind, "");
}

// Both texts are C strings and end at their first NUL, so an escape that yields a zero byte can't
// be a case of this table.
struct EscapeCase {
  const char* text;
  const char* expected;
};

class UnescapeTagTextTable : public testing::TestWithParam<EscapeCase> {};

TEST_P(UnescapeTagTextTable, UndoesWhatUniversalCtagsEscapes) {
  EXPECT_EQ(UnescapeTagText(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, UnescapeTagTextTable,
    testing::Values(EscapeCase{"plain", "plain"}, EscapeCase{"a\\\\b", "a\\b"},
                    EscapeCase{"a\\tb", "a\tb"}, EscapeCase{"\\r\\n", "\r\n"},
                    EscapeCase{"\\a\\b\\v\\f", "\a\b\v\f"}, EscapeCase{"a\\x20b", "a b"},
                    EscapeCase{"\\x7E\\x7e", "~~"}, EscapeCase{"\\x41\\x42", "AB"},
                    // A doubled backslash before a letter is a backslash and the letter.
                    EscapeCase{"\\\\t", "\\t"},
                    // What is no escape stays as it is.
                    EscapeCase{"a\\qb", "a\\qb"}, EscapeCase{"\\x2", "\\x2"},
                    EscapeCase{"\\xg0", "\\xg0"}, EscapeCase{"\\x", "\\x"},
                    EscapeCase{"end\\", "end\\"}, EscapeCase{"\\", "\\"}, EscapeCase{"", ""}));

TEST(UnescapeTagText, GivesTheByteAHexEscapeNames) {
  // The expected string is built with its length of 2, because without it the constructor would
  // stop at the leading zero byte and give an empty string.
  EXPECT_EQ(UnescapeTagText("\\x00\\xff"), std::string("\0\xff", 2));
}

}  // namespace
}  // namespace tolvane
