/*
 * Pins the contents of the type tables and the word search that goes with them. Single tests cover
 * lookups that must fail, the string add-on flag and the preprocessor conditions. The
 * parameterised suites run one body over many rows, each naming its input and the expected fields.
 * Expected values are written out here and not read from the tables, so a changed row shows up as
 * a failure.
 */
#include "as2/script_type_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Lookup goes by the C++ column alone: "uint64" is a script name and finds nothing, and neither
// does a reordered spelling or an empty one.
TEST(FindScriptType, KnowsTheCppNamesAsParseCppTypeSpellsThem) {
  ASSERT_NE(FindScriptType("unsigned long long"), nullptr);
  EXPECT_STREQ(FindScriptType("unsigned long long")->m_script, "uint64");
  EXPECT_EQ(FindScriptType("long unsigned long"), nullptr);
  EXPECT_EQ(FindScriptType("uint64"), nullptr);
  EXPECT_EQ(FindScriptType(""), nullptr);
}

// The name must carry its std:: prefix, as a bare "string" has no row, unlike size_t, which is
// listed both ways.
TEST(FindScriptType, NeedsTheStringAddOnForTheStandardStringOnly) {
  ASSERT_NE(FindScriptType("std::string"), nullptr);
  EXPECT_TRUE(FindScriptType("std::string")->m_needsString);
  EXPECT_FALSE(FindScriptType("int")->m_needsString);
  EXPECT_EQ(FindScriptType("string"), nullptr);
}

// One expected row: the spelling to look up, then its bytes, register class and whether a pointer
// to it is a C string.
struct PrimitiveCase {
  const char* cpp;
  size_t size;
  RegisterClass registers;
  bool character;
};

class Primitives : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, HaveTheSizeAndRegistersOfSixtyFourBitLinux) {
  const PrimitiveCase& c = GetParam();
  const ScriptTypeRow* row = FindScriptType(c.cpp);
  // ASSERT and not EXPECT, since the lines below dereference the row. The spelling is streamed so
  // that a failure tells which case it was.
  ASSERT_NE(row, nullptr) << c.cpp;
  EXPECT_EQ(row->m_size, c.size) << c.cpp;
  EXPECT_EQ(row->m_register, c.registers) << c.cpp;
  EXPECT_EQ(row->m_character, c.character) << c.cpp;
}

// Declared again because the table's own short names sit in an unnamed namespace of another source
// file.
constexpr RegisterClass kInteger = RegisterClass::kInteger;
constexpr RegisterClass kFloat = RegisterClass::kFloat;
constexpr RegisterClass kNoRegister = RegisterClass::kNone;

// A sample of the table, not all of it. Both kinds of 8-byte type appear, fixed and
// platform-dependent, and both rows without a register class, whose size must be 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Primitives,
    testing::Values(PrimitiveCase{"void", 0, kNoRegister, false},
                    PrimitiveCase{"bool", 1, kInteger, false},
                    // A pointer to a character type is a C string; to int8_t it is not.
                    PrimitiveCase{"char", 1, kInteger, true},
                    PrimitiveCase{"signed char", 1, kInteger, true},
                    PrimitiveCase{"unsigned char", 1, kInteger, true},
                    PrimitiveCase{"std::int8_t", 1, kInteger, false},
                    PrimitiveCase{"asBYTE", 1, kInteger, false},
                    PrimitiveCase{"unsigned short", 2, kInteger, false},
                    PrimitiveCase{"int", 4, kInteger, false},
                    PrimitiveCase{"uint32_t", 4, kInteger, false},
                    PrimitiveCase{"asDWORD", 4, kInteger, false},
                    PrimitiveCase{"long long", 8, kInteger, false},
                    // The platform types as 64-bit Linux has them.
                    PrimitiveCase{"long", 8, kInteger, false},
                    PrimitiveCase{"unsigned long", 8, kInteger, false},
                    PrimitiveCase{"std::size_t", 8, kInteger, false},
                    PrimitiveCase{"ptrdiff_t", 8, kInteger, false},
                    PrimitiveCase{"asQWORD", 8, kInteger, false},
                    PrimitiveCase{"float", 4, kFloat, false},
                    PrimitiveCase{"double", 8, kFloat, false},
                    // A class, which no register class describes.
                    PrimitiveCase{"std::string", 0, kNoRegister, false}));

// Joins the two tables in one case: the platform type expected in the spelling's row, then the
// strings expected in that platform type's own row.
struct PlatformCase {
  const char* cpp;
  PlatformType platform;
  const char* macro;
  const char* wide;
  const char* narrow;
  const char* header;
};

class PlatformTypes : public testing::TestWithParam<PlatformCase> {};

// Follows the route from spelling to row to platform row. Comparing m_script with the wide name
// keeps the two tables in step.
TEST_P(PlatformTypes, ArePickedByAMacroOfTheGeneratedFile) {
  const PlatformCase& c = GetParam();
  const ScriptTypeRow* row = FindScriptType(c.cpp);
  ASSERT_NE(row, nullptr) << c.cpp;
  EXPECT_EQ(row->m_platform, c.platform) << c.cpp;
  // Labels show the 64-bit choice.
  EXPECT_STREQ(row->m_script, c.wide) << c.cpp;
  const PlatformTypeRow& platform = FindPlatformType(c.platform);
  // FindPlatformType gives the first row when none matches, so the type is checked to prove that
  // the right row was found.
  EXPECT_EQ(platform.m_type, c.platform);
  EXPECT_STREQ(platform.m_macro, c.macro);
  EXPECT_STREQ(platform.m_wide, c.wide);
  EXPECT_STREQ(platform.m_narrow, c.narrow);
  EXPECT_STREQ(platform.m_header, c.header);
}

// Covers every spelling with a platform type. The plain and std:: forms of size_t and ptrdiff_t
// must lead to the same macro.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformTypes,
    testing::Values(
        PlatformCase{"long", PlatformType::kLong, "SCRIPT_LONG", "int64", "int", "<climits>"},
        PlatformCase{"unsigned long", PlatformType::kUnsignedLong, "SCRIPT_ULONG", "uint64", "uint",
                     "<climits>"},
        PlatformCase{"size_t", PlatformType::kSize, "SCRIPT_SIZE_T", "uint64", "uint", "<cstdint>"},
        PlatformCase{"std::size_t", PlatformType::kSize, "SCRIPT_SIZE_T", "uint64", "uint",
                     "<cstdint>"},
        PlatformCase{"ptrdiff_t", PlatformType::kPointerDifference, "SCRIPT_PTRDIFF_T", "int64",
                     "int", "<cstdint>"},
        PlatformCase{"std::ptrdiff_t", PlatformType::kPointerDifference, "SCRIPT_PTRDIFF_T",
                     "int64", "int", "<cstdint>"}));

// The conditions are compared as text, so even a changed literal suffix fails here. Nothing in
// this test evaluates them.
TEST(FindPlatformType, TestsForSixtyFourBitsInThePreprocessor) {
  EXPECT_STREQ(FindPlatformType(PlatformType::kLong).m_condition, "LONG_MAX > 2147483647L");
  EXPECT_STREQ(FindPlatformType(PlatformType::kUnsignedLong).m_condition,
               "ULONG_MAX > 4294967295UL");
  EXPECT_STREQ(FindPlatformType(PlatformType::kSize).m_condition, "SIZE_MAX > 4294967295U");
  EXPECT_STREQ(FindPlatformType(PlatformType::kPointerDifference).m_condition,
               "PTRDIFF_MAX > 2147483647");
}

// A declaration and the offsets, counted from 0, at which its wide integer words start; an empty
// list means that none may be found.
struct WordsCase {
  const char* declaration;
  std::vector<size_t> positions;
};

class WideIntegerWordsTable : public testing::TestWithParam<WordsCase> {};

// Compares whole vectors, so order and count matter as well as the offsets.
TEST_P(WideIntegerWordsTable, FindsWholeWordsOnly) {
  EXPECT_EQ(WideIntegerWords(GetParam().declaration), GetParam().positions)
      << GetParam().declaration;
}

// In "void Resize(const uint64 &in)" the text before the word has 12 + 6 = 18 characters, and the
// offset is that of the 'u'. Punctuation such as '<' ends a word, while letters, digits and
// underscores do not, so the line of near misses gives nothing.
INSTANTIATE_TEST_SUITE_P(Declarations, WideIntegerWordsTable,
                         testing::Values(WordsCase{"int64", {0}}, WordsCase{"uint64", {0}},
                                         WordsCase{"int64 f(uint64, int64)", {0, 8, 16}},
                                         WordsCase{"void Resize(const uint64 &in)", {18}},
                                         WordsCase{"array<int64>@ f()", {6}},
                                         WordsCase{"int64x myint64 int64_t uuint64 int640 _int64",
                                                   {}},
                                         WordsCase{"int f(int, uint)", {}}, WordsCase{"", {}}));

}  // namespace
}  // namespace tolvane
