#include "as2/script_type_table.h"

#include <cctype>
#include <iterator>

namespace tolvane {

namespace {

constexpr PlatformType kFixed = PlatformType::kNone;

// The engine's primitive types, <cstdint>'s names for them (with and without std::),
// AngelScript's own typedefs, which headers written for the engine use, and the
// standard string through the string add-on. "char" is taken as signed, as on the
// platforms the engine calls natively.
const ScriptTypeRow kScriptTypes[] = {
    {"void", "void", kFixed, false},
    {"bool", "bool", kFixed, false},
    {"char", "int8", kFixed, false},
    {"signed char", "int8", kFixed, false},
    {"unsigned char", "uint8", kFixed, false},
    {"short", "int16", kFixed, false},
    {"unsigned short", "uint16", kFixed, false},
    {"int", "int", kFixed, false},
    {"unsigned int", "uint", kFixed, false},
    {"long long", "int64", kFixed, false},
    {"unsigned long long", "uint64", kFixed, false},
    {"float", "float", kFixed, false},
    {"double", "double", kFixed, false},
    {"long", "int64", PlatformType::kLong, false},
    {"unsigned long", "uint64", PlatformType::kUnsignedLong, false},
    {"size_t", "uint64", PlatformType::kSize, false},
    {"std::size_t", "uint64", PlatformType::kSize, false},
    {"ptrdiff_t", "int64", PlatformType::kPointerDifference, false},
    {"std::ptrdiff_t", "int64", PlatformType::kPointerDifference, false},
    {"int8_t", "int8", kFixed, false},
    {"std::int8_t", "int8", kFixed, false},
    {"uint8_t", "uint8", kFixed, false},
    {"std::uint8_t", "uint8", kFixed, false},
    {"int16_t", "int16", kFixed, false},
    {"std::int16_t", "int16", kFixed, false},
    {"uint16_t", "uint16", kFixed, false},
    {"std::uint16_t", "uint16", kFixed, false},
    {"int32_t", "int", kFixed, false},
    {"std::int32_t", "int", kFixed, false},
    {"uint32_t", "uint", kFixed, false},
    {"std::uint32_t", "uint", kFixed, false},
    {"int64_t", "int64", kFixed, false},
    {"std::int64_t", "int64", kFixed, false},
    {"uint64_t", "uint64", kFixed, false},
    {"std::uint64_t", "uint64", kFixed, false},
    {"asBYTE", "uint8", kFixed, false},
    {"asWORD", "uint16", kFixed, false},
    {"asDWORD", "uint", kFixed, false},
    {"asUINT", "uint", kFixed, false},
    {"asINT64", "int64", kFixed, false},
    {"asQWORD", "uint64", kFixed, false},
    {"std::string", "string", kFixed, true},
};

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

const ScriptTypeRow* FindScriptType(std::string_view cppName) {
  for (const ScriptTypeRow& row : kScriptTypes)
    if (cppName == row.m_cpp) return &row;
  return nullptr;
}

const PlatformTypeRow& FindPlatformType(PlatformType type) {
  for (const PlatformTypeRow& row : kPlatformTypes)
    if (row.m_type == type) return row;
  return kPlatformTypes[0];
}

std::vector<size_t> WideIntegerWords(std::string_view declaration) {
  std::vector<size_t> positions;
  auto isWordChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  for (size_t i = declaration.find("int64"); i != std::string_view::npos;
       i = declaration.find("int64", i + 5)) {
    size_t start = i > 0 && declaration[i - 1] == 'u' ? i - 1 : i;
    bool wordStart = start == 0 || !isWordChar(declaration[start - 1]);
    bool wordEnd = i + 5 == declaration.size() || !isWordChar(declaration[i + 5]);
    if (wordStart && wordEnd) positions.push_back(start);
  }
  return positions;
}

}  // namespace tolvane
