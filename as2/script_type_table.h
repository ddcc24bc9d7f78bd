#ifndef TOLVANE_AS2_SCRIPT_TYPE_TABLE_H_
#define TOLVANE_AS2_SCRIPT_TYPE_TABLE_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace tolvane {

// Types whose size differs between platforms. The generated file picks their script
// type when it is compiled, through a macro it defines; labels show the 64-bit choice.
enum class PlatformType { kNone, kLong, kUnsignedLong, kSize, kPointerDifference };

// Which registers the x86-64 System V convention passes a primitive in; kNone for the
// types that are no primitive there (void, and std::string, which is a class).
enum class RegisterClass { kNone, kInteger, kFloat };

// One C++ type that the engine knows under a script name.
struct ScriptTypeRow {
  const char* m_cpp;     // as ParseCppType spells it: "unsigned long long", "std::uint8_t"
  const char* m_script;  // "uint64"
  PlatformType m_platform;
  size_t m_size;         // bytes on 64-bit Linux, as labels show; 0 where m_register is kNone
  RegisterClass m_register;
  bool m_character;      // a pointer to it is a C string
  bool m_needsString;    // the engine's standard string add-on must be registered
};

// The row for |cppName|, or null when the engine has no type of its own for it.
const ScriptTypeRow* FindScriptType(std::string_view cppName);

// How the generated file chooses a platform type's script type.
struct PlatformTypeRow {
  PlatformType m_type;
  const char* m_macro;      // "SCRIPT_LONG"
  const char* m_condition;  // a preprocessor test that holds where the type has 64 bits
  const char* m_wide;       // the script type then: "int64"
  const char* m_narrow;     // otherwise: "int"
  const char* m_header;     // what the test needs included: "<climits>"
};

// The row of a platform type other than kNone.
const PlatformTypeRow& FindPlatformType(PlatformType type);

// Every platform type other than kNone, in the table's order.
std::vector<PlatformType> PlatformTypes();

// Where the words "int64" and "uint64" stand in a script declaration, in order: the
// places a platform type's script type may take.
std::vector<size_t> WideIntegerWords(std::string_view declaration);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SCRIPT_TYPE_TABLE_H_
