/*
 * Translates C++ type spellings into script types from two constant tables. FindScriptType yields
 * a row, and its m_platform, when not kNone, leads through FindPlatformType to the macro and
 * preprocessor test that settle the width. WideIntegerWords works on the declaration text instead
 * and finds where such a macro may stand. The lookups return pointers and references into the
 * static tables, so nothing is owned by the caller and results stay valid for the whole run.
 */
#include "as2/script_type_table.h"

#include <cctype>
#include <iterator>

namespace tolvane {

namespace {

// Marks rows whose script type is the same on every platform, so that no macro is needed.
constexpr PlatformType kFixed = PlatformType::kNone;
constexpr RegisterClass kInteger = RegisterClass::kInteger;
constexpr RegisterClass kFloat = RegisterClass::kFloat;
constexpr RegisterClass kNoRegister = RegisterClass::kNone;

// The engine's primitive types, <cstdint>'s names for them (with and without std::),
// AngelScript's own typedefs, which headers written for the engine use, and the
// standard string through the string add-on. "char" is taken as signed, as on the
// platforms the engine calls natively. Sizes and registers are those of 64-bit Linux,
// where value layouts are worked out.
const ScriptTypeRow kScriptTypes[] = {
    // C++ name, script name, platform type, bytes, registers, character, needs string
    {"void", "void", kFixed, 0, kNoRegister, false, false},
    {"bool", "bool", kFixed, 1, kInteger, false, false},
    {"char", "int8", kFixed, 1, kInteger, true, false},
    {"signed char", "int8", kFixed, 1, kInteger, true, false},
    {"unsigned char", "uint8", kFixed, 1, kInteger, true, false},
    {"short", "int16", kFixed, 2, kInteger, false, false},
    {"unsigned short", "uint16", kFixed, 2, kInteger, false, false},
    {"int", "int", kFixed, 4, kInteger, false, false},
    {"unsigned int", "uint", kFixed, 4, kInteger, false, false},
    {"long long", "int64", kFixed, 8, kInteger, false, false},
    {"unsigned long long", "uint64", kFixed, 8, kInteger, false, false},
    {"float", "float", kFixed, 4, kFloat, false, false},
    {"double", "double", kFixed, 8, kFloat, false, false},
    {"long", "int64", PlatformType::kLong, 8, kInteger, false, false},
    {"unsigned long", "uint64", PlatformType::kUnsignedLong, 8, kInteger, false, false},
    {"size_t", "uint64", PlatformType::kSize, 8, kInteger, false, false},
    {"std::size_t", "uint64", PlatformType::kSize, 8, kInteger, false, false},
    {"ptrdiff_t", "int64", PlatformType::kPointerDifference, 8, kInteger, false, false},
    {"std::ptrdiff_t", "int64", PlatformType::kPointerDifference, 8, kInteger, false, false},
    {"int8_t", "int8", kFixed, 1, kInteger, false, false},
    {"std::int8_t", "int8", kFixed, 1, kInteger, false, false},
    {"uint8_t", "uint8", kFixed, 1, kInteger, false, false},
    {"std::uint8_t", "uint8", kFixed, 1, kInteger, false, false},
    {"int16_t", "int16", kFixed, 2, kInteger, false, false},
    {"std::int16_t", "int16", kFixed, 2, kInteger, false, false},
    {"uint16_t", "uint16", kFixed, 2, kInteger, false, false},
    {"std::uint16_t", "uint16", kFixed, 2, kInteger, false, false},
    {"int32_t", "int", kFixed, 4, kInteger, false, false},
    {"std::int32_t", "int", kFixed, 4, kInteger, false, false},
    {"uint32_t", "uint", kFixed, 4, kInteger, false, false},
    {"std::uint32_t", "uint", kFixed, 4, kInteger, false, false},
    {"int64_t", "int64", kFixed, 8, kInteger, false, false},
    {"std::int64_t", "int64", kFixed, 8, kInteger, false, false},
    {"uint64_t", "uint64", kFixed, 8, kInteger, false, false},
    {"std::uint64_t", "uint64", kFixed, 8, kInteger, false, false},
    {"asBYTE", "uint8", kFixed, 1, kInteger, false, false},
    {"asWORD", "uint16", kFixed, 2, kInteger, false, false},
    {"asDWORD", "uint", kFixed, 4, kInteger, false, false},
    {"asUINT", "uint", kFixed, 4, kInteger, false, false},
    {"asINT64", "int64", kFixed, 8, kInteger, false, false},
    {"asQWORD", "uint64", kFixed, 8, kInteger, false, false},
    {"std::string", "string", kFixed, 0, kNoRegister, false, true},
};

// Each test compares a type's maximum with the 32-bit one, because the preprocessor cannot use
// sizeof. Where long has 32 bits, LONG_MAX is 2147483647, the test fails and "int" is taken. The
// wide name must equal m_script in the kScriptTypes rows of the same platform type, since labels
// show that one.
const PlatformTypeRow kPlatformTypes[] = {
    {PlatformType::kLong, "SCRIPT_LONG", "LONG_MAX > 2147483647L", "int64", "int", "<climits>"},
    {PlatformType::kUnsignedLong, "SCRIPT_ULONG", "ULONG_MAX > 4294967295UL", "uint64", "uint",
     "<climits>"},
    {PlatformType::kSize, "SCRIPT_SIZE_T", "SIZE_MAX > 4294967295U", "uint64", "uint",
     "<cstdint>"},
    {PlatformType::kPointerDifference, "SCRIPT_PTRDIFF_T", "PTRDIFF_MAX > 2147483647",
     "int64", "int", "<cstdint>"},
};

}  // namespace

// Compares whole spellings, case included, and normalises nothing: "const int" or "unsigned" finds
// no row. A further alias therefore needs a row of its own.
const ScriptTypeRow* FindScriptType(std::string_view cppName) {
  for (const ScriptTypeRow& row : kScriptTypes)
    if (cppName == row.m_cpp) return &row;
  return nullptr;
}

const PlatformTypeRow& FindPlatformType(PlatformType type) {
  for (const PlatformTypeRow& row : kPlatformTypes)
    if (row.m_type == type) return row;
  // Reached for kNone, which has no row; the result is then the kLong row, so callers must rule
  // out kNone first.
  return kPlatformTypes[0];
}

std::vector<PlatformType> PlatformTypes() {
  std::vector<PlatformType> types;
  for (const PlatformTypeRow& row : kPlatformTypes) types.push_back(row.m_type);
  return types;
}

// One search serves both words, as "uint64" ends in "int64". In "int64 f(uint64, int64)" the hits
// are at 0, 9 and 16; the second moves back over its 'u', giving 0, 8 and 16.
std::vector<size_t> WideIntegerWords(std::string_view declaration) {
  std::vector<size_t> positions;
  auto isWordChar = [](char c) {
    // std::isalnum is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  for (size_t i = declaration.find("int64"); i != std::string_view::npos;
       i = declaration.find("int64", i + 5)) {
    size_t start = i > 0 && declaration[i - 1] == 'u' ? i - 1 : i;
    // Judged from before the 'u', so "uuint64" fails on its first 'u' and "myint64" on its 'y'.
    bool wordStart = start == 0 || !isWordChar(declaration[start - 1]);
    // The size check comes first, so that a word at the very end reads nothing past the view.
    // "int64_t" and "int640" fail here.
    bool wordEnd = i + 5 == declaration.size() || !isWordChar(declaration[i + 5]);
    if (wordStart && wordEnd) positions.push_back(start);
  }
  return positions;
}

}  // namespace tolvane
