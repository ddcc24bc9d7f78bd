#ifndef TOLVANE_CPP_CPP_DECLARATION_H_
#define TOLVANE_CPP_CPP_DECLARATION_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvane {

// A C++ type as a declaration spells it, taken apart as far as registering it with the
// engine needs: one named type, its const, at most one pointer and a reference.
struct CppType {
  enum Reference { kNoReference, kLValue, kRValue };

  // The named type without cv-qualifiers or declarators, in one spelling for each type:
  // "int", "unsigned long long", "long double", "std::string", "geo::Point", "::Point".
  std::string m_name;
  bool m_const = false;    // the named type is const ("const T", "const T *", "T const &")
  bool m_pointer = false;  // one "*"
  Reference m_reference = kNoReference;
  // What puts the type beyond this model; kSupported for a type it describes whole.
  enum Unsupported {
    kSupported,
    kTemplate,  // template arguments are part of the name
    kFunctionPointer,
    kArray,
    kVolatile,
    kPointerToPointer,  // or a pointer to a reference
    kUnknownType,       // no name, or a word before a fundamental type ("EXPORT void")
  };
  Unsupported m_unsupported = kSupported;

  bool IsVoid() const { return m_name == "void" && !m_pointer && m_reference == kNoReference; }
};

// Takes |text| apart. Never fails: what it cannot describe it names in m_unsupported.
CppType ParseCppType(std::string_view text);

// Why a type is unsupported, as reasons for leaving a declaration out say it: "a
// template", "a function pointer", "an array", "volatile", "a pointer to a pointer", "an
// unknown type"; empty for kSupported.
const char* DescribeUnsupported(CppType::Unsupported unsupported);

// |type| written back in C++ with |name| as the named type: "const geo::Point &".
std::string SpellCppType(const CppType& type, const std::string& name);

// One parameter of a function as the signature field writes it.
struct CppParameter {
  std::string m_type;          // "const std::string &"
  std::string m_name;          // "prefix"; empty when the declaration names none
  std::string m_defaultValue;  // "\"p\"", "2.0f"; empty without one
};

// A function's parameter list and what follows it.
struct CppSignature {
  std::vector<CppParameter> m_parameters;
  bool m_const = false;         // "() const"
  bool m_variadic = false;      // "..." among the parameters
  bool m_refQualified = false;  // "() &" or "() &&"
};

// Reads a signature field: "(float x,float y=2.0f) const". "(void)" has no parameters.
// Commas and equals signs inside brackets, string and character literals do not split.
CppSignature ParseCppSignature(std::string_view signature);

// The parameter types and const of a signature in one spelling: what tells overloads
// apart, so that a prototype and a definition of the same function count once.
// "(int,float,) const".
std::string OverloadTypes(const std::string& signature);

// ParseCppSignature for a reader that asks about the same signatures again and again: a
// header repeats its parameter lists from class to class, and each function's is read
// by several decisions. Each distinct text is parsed once; the results live as long as
// the cache.
class CppSignatureCache {
 public:
  const CppSignature& Parse(const std::string& signature);

 private:
  std::unordered_map<std::string, CppSignature> m_parsed;
};

// Whether |c| may stand in a C++ identifier (ASCII letters, digits, '_'; no universal
// names, and the same in every locale). Inline: the scans ask it of every character.
inline bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
// Whether |name| is one C++ identifier: such characters, not beginning with a digit.
bool IsIdentifier(std::string_view name);

// Where the string or character literal opening at |open| of |text| ends: its closing
// quote, or the text's end.
size_t LiteralEnd(std::string_view text, size_t open);

// |text| without the blanks at either end.
std::string_view Trim(std::string_view text);

}  // namespace tolvane

#endif  // TOLVANE_CPP_CPP_DECLARATION_H_
