#ifndef TOLVANE_AS2_SCRIPT_TYPE_MAPPING_H_
#define TOLVANE_AS2_SCRIPT_TYPE_MAPPING_H_

#include <string>
#include <unordered_map>
#include <vector>

#include "as2/object_kind.h"
#include "as2/script_type_table.h"
#include "cpp/cpp_declaration.h"
#include "cpp/header_model.h"

namespace tolvane {

// Where a type stands in a declaration; references and pointers are allowed in some.
enum class TypeUse { kParameter, kReturn, kProperty };

// How the engine hands a value over, which a wrapper for its generic calling
// convention must know: primitives and enums in place, objects by value through a
// pointer to them, references as addresses, handles as object pointers.
enum class Passing { kVoid, kPrimitive, kObject, kReference, kHandle };

// What a wrapper makes of a value between the script's type and the C++ one, which
// differ: a script's string passed on as a C string (".c_str()") or a C string returned
// as a string (null as ""); a reference passed on as the pointer C++ takes ("&").
enum class Conversion { kNone, kCString, kAddress };

// One C++ type as a script declaration and the generated C++ spell it.
struct MappedType {
  std::string m_script;  // "const Point &in"; empty when the type cannot be registered
  std::string m_cpp;     // "const geo::Point &", with the header's names qualified
  std::string m_reason;  // why it cannot be registered
  std::vector<std::string> m_mentions;  // qualified names of the header types it needs
  PlatformType m_platform = PlatformType::kNone;
  bool m_needsString = false;
  std::string m_valueClass;  // a header value type passed or returned by value
  bool m_isEnum = false;     // a header enum by value, whose default values are enumerators
  bool m_isHandle = false;   // a handle, whose default value may be null
  Passing m_passing = Passing::kVoid;
  std::string m_bareCpp;      // the C++ type without const, pointer or reference
  bool m_autoHandle = false;  // "@+": the engine counts around the call, natively only
  Conversion m_conversion = Conversion::kNone;

  bool Mapped() const { return !m_script.empty(); }
};

// What the mapping knows of a header type that will be registered.
struct RegisteredType {
  bool m_isEnum = false;
  ObjectKind m_kind = ObjectKind::kValue;  // classes only
  bool m_narrow = false;                   // enums whose values are not 32 bits wide
};

// Maps C++ types as one header spells them to the engine's script types.
class TypeMapper {
 public:
  // |registered| holds the header's classes and enums that are registered, by
  // qualified name; everything else of the header counts as unknown to the engine.
  TypeMapper(const HeaderModel& model, std::unordered_map<std::string, RegisteredType> registered);

  // Maps |cppType|, written in scope |scope| (a namespace or class, qualified), for a
  // declaration registered while the engine's default namespace is |scriptNamespace|.
  // A header asks the same questions class after class: each is answered once, and the
  // answer stays where it is for as long as the mapper does.
  const MappedType& Map(const std::string& cppType, const std::string& scope, TypeUse use,
                        const std::string& scriptNamespace) const;

  // Map, and where the type as written does not map, |canonical|: the compiler's
  // spelling of the same type (clang reader; empty where it is the written one), whose
  // names are qualified in full. A typedef another header declares ("Uint8") is then the
  // type it stands for ("unsigned char"), which the file names instead.
  const MappedType& Map(const std::string& cppType, const std::string& canonical,
                        const std::string& scope, TypeUse use,
                        const std::string& scriptNamespace) const;

  // The qualified name of the header's class, enum or typedef that |name| names when
  // written in |scope|, looked up from the innermost scope outward; empty for none.
  std::string Resolve(const std::string& name, const std::string& scope) const;

  const HeaderModel& model() const { return m_model; }
  const RegisteredType* FindRegistered(const std::string& qualifiedName) const;

 private:
  MappedType MapParsed(const CppType& type, const std::string& scope, TypeUse use,
                       const std::string& scriptNamespace, int depth) const;
  MappedType MapFundamental(const CppType& type, const ScriptTypeRow& row, TypeUse use) const;
  MappedType MapHeaderType(const CppType& type, const std::string& qualified, TypeUse use,
                           const std::string& scriptNamespace) const;

  const HeaderModel& m_model;
  std::unordered_map<std::string, RegisteredType> m_registered;
  TypeResolver m_resolver;
  mutable std::unordered_map<std::string, CppType> m_parsed;      // each type text taken apart
  mutable std::unordered_map<std::string, MappedType> m_answers;  // Map's, by question
};

// The script name of the header type |qualifiedName| as a declaration registered in
// namespace |scriptNamespace| writes it: unqualified in its own namespace, else whole.
std::string ScriptTypeName(const std::string& qualifiedName, const std::string& scriptNamespace);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SCRIPT_TYPE_MAPPING_H_
