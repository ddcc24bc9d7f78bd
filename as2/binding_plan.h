#ifndef TOLVANE_AS2_BINDING_PLAN_H_
#define TOLVANE_AS2_BINDING_PLAN_H_

#include <string>
#include <unordered_set>
#include <vector>

#include "as2/object_kind.h"
#include "as2/platform_set.h"
#include "as2/script_type_mapping.h"
#include "as2/script_type_table.h"
#include "as2/value_layout.h"
#include "cpp/header_model.h"

namespace tolvane {

// A class's place in BindingPlan::m_classes, and an enum's in m_enums: each a type of its
// own, so that neither can be taken for the other.
template <typename Tag>
struct PlanId {
  int m_index = -1;  // none: -1

  bool Valid() const { return m_index >= 0; }
  size_t Index() const { return static_cast<size_t>(m_index); }
  bool operator==(PlanId other) const { return m_index == other.m_index; }
  bool operator!=(PlanId other) const { return m_index != other.m_index; }
  bool operator<(PlanId other) const { return m_index < other.m_index; }
};
using ClassId = PlanId<struct ClassTag>;
using EnumId = PlanId<struct EnumTag>;

// A counted type's AddRef or Release, as asMETHODPR names it.
struct CountingMethod {
  std::string m_parameters;  // "()" or "() const"
  std::string m_return;      // "void", "int"
};

// A class the AngelScript 2 target registers.
struct ClassPlan {
  std::string m_cppName;      // qualified C++ name: "geo::Point"
  std::string m_scriptName;   // "Point"
  std::string m_namespace;    // the engine namespace it is registered in: "geo"
  std::string m_destructor;   // "~Point"; "lib::Pod::~Pod" for a typedef's name
  std::string m_wrapperStem;  // what its wrappers are named after: "Point", or "geo_Point"
  ObjectKind m_kind = ObjectKind::kValue;
  std::string m_kindReason;
  // What the header does not show of a value type that decides whether it can be one
  // ("its base sf::NonCopyable is declared in another header"): the file lets the
  // compiler choose between a value type and a reference type it does not count. Empty
  // when the header shows the class whole.
  std::string m_unshown;
  ValueLayout m_layout;                       // value types only
  bool m_implicitDefaultConstructor = false;  // value types whose header declares none
  // Counted types: the AddRef and Release the engine calls; the first found (the most
  // derived) counts.
  CountingMethod m_addRef;
  CountingMethod m_release;
};

struct EnumPlan {
  std::string m_cppName;     // "geo::Color"
  std::string m_scriptName;  // "Color"
  std::string m_namespace;   // "geo"
  bool m_checkSize = false;  // no underlying type named: the file checks it is 32 bits
};

// One parameter as a wrapper declares and forwards it.
struct PlanParameter {
  std::string m_cppType;  // "const geo::Point &"
  std::string m_name;     // the header's name, or "a1", "a2", ...
  Passing m_passing = Passing::kPrimitive;
  std::string m_bareCpp;  // "geo::Point"
  Conversion m_conversion = Conversion::kNone;
};

// One type of a script declaration, without a default value: "const int64 &in", and
// the platform type it stands for, whose size decides its script type.
struct ScriptType {
  std::string m_script;
  PlatformType m_platform = PlatformType::kNone;
};

// What registering a function needs of C++: constructors, methods, object functions,
// static methods and free functions.
struct PlanCall {
  std::string m_scriptName;                 // the script function's name: "Scaled", "opAdd"
  std::string m_cppParameters;              // "(float, float) const" as asMETHODPR takes it
  std::string m_cppReturn;                  // "float"
  std::vector<PlanParameter> m_parameters;  // for wrappers that forward them
  Passing m_returnPassing = Passing::kVoid;
  std::string m_returnBare;  // the return type without const or reference
  Conversion m_returnConversion = Conversion::kNone;
  bool m_autoHandles = false;  // a counted handle ("@+") among its types
  // It passes or returns by value a value type whose registers the engine's native
  // calls cannot be told of, or a type that a wrapper converts (Conversion): it is
  // registered through a generic-convention wrapper.
  bool m_generic = false;
  // What the engine tells overloads apart by: the script types of its parameters,
  // whether it is a const method, and for conversions what it returns.
  std::vector<ScriptType> m_scriptParameters;
  bool m_const = false;
  ScriptType m_scriptReturn;  // none for constructors
};

// How an object function reaches its object: a wrapper that takes it, or a free
// operator that has it as its first or last parameter.
struct PlanObjectFunction {
  // kAssign: a copy assignment, the class's own or the one C++ declares implicitly for
  // a class whose kind the compiler decides, which the class may not have. kCompare:
  // opCmp made of the class's < and == (PlanComparisons).
  enum Wrapper {
    kNoWrapper,
    kPostIncrement,
    kPostDecrement,
    kAssign,
    kUpcast,
    kDowncast,
    kCompare
  };
  Wrapper m_wrapper = kNoWrapper;  // none: a free operator
  ClassId m_castClass;             // kUpcast, kDowncast: the class cast to
  bool m_objectFirst = true;       // the object is the first parameter
};

// What an entry needs of a class whose kind the compiler decides (ClassPlan::m_unshown).
struct KindCondition {
  ClassId m_class;
  bool m_value = true;  // registered where the class is a value type; false: a reference type

  bool operator==(const KindCondition& other) const {
    return m_class == other.m_class && m_value == other.m_value;
  }
};

// One node of the tree and what its registration needs of C++: what every entry has,
// then the parts of the kinds that need them.
struct PlanEntry {
  enum Kind {
    kClass,           // RegisterObjectType
    kEnum,            // RegisterEnum
    kEnumValue,       // RegisterEnumValue
    kConstructor,     // asBEHAVE_CONSTRUCT (value types) or asBEHAVE_FACTORY (counted)
    kProperty,        // RegisterObjectProperty
    kMethod,          // RegisterObjectMethod, asMETHODPR
    kObjectFunction,  // RegisterObjectMethod with a free function or a wrapper taking the object
    kStaticProperty,  // RegisterGlobalProperty in the class's namespace
    kStaticMethod,    // RegisterGlobalFunction in the class's namespace
    kFunction,        // RegisterGlobalFunction, asFUNCTIONPR
    kVariable,        // RegisterGlobalProperty
  };

  Kind m_kind = kClass;
  ClassId m_class;                          // the class it is or belongs to; none outside classes
  EnumId m_enum;                            // kEnum, kEnumValue: the enum it is or belongs to
  std::string m_label;                      // the script declaration the tree starts with
  std::string m_cppName;                    // the C++ name: "Length", "operator+", "x", "geo::Free"
  std::string m_scriptNamespace;            // the engine namespace it is registered in
  std::vector<std::string> m_mentions;      // header types that must be registered first
  std::vector<std::string> m_valueClasses;  // header value types passed by value
  std::vector<PlatformType> m_platformTypes;  // for each int64/uint64 of the label, in order
  std::string m_description;                  // the C++ declaration, for the report
  // Registered only where each of these holds; empty: wherever the classes it needs are.
  std::vector<KindCondition> m_onlyIf;

  PlanCall m_call;              // the function kinds
  PlanObjectFunction m_object;  // kObjectFunction

  // Where the file registers it: everywhere, unless the sizes of platform types make its
  // script declaration clash with that of an entry before it, registered there instead.
  PlatformSet m_platforms = PlatformSet::Everywhere();
  size_t m_header = 0;  // the set's header of the declaration it was planned for
};

// Something public of the header that is not registered, and why.
struct LeftOutEntry {
  std::string m_what;    // "geo::Point::Set(int (*)(int), char *)"
  std::string m_reason;  // "parameter 1 is a function pointer"
  size_t m_header = 0;   // the set's header of the declaration it was planned for
};

struct BindingPlan {
  const ClassPlan& ClassOf(ClassId id) const { return m_classes[id.Index()]; }
  ClassPlan& ClassOf(ClassId id) { return m_classes[id.Index()]; }
  const EnumPlan& EnumOf(EnumId id) const { return m_enums[id.Index()]; }

  std::string m_headerName;  // the header's file name: "garden.h"; a set's name: "SFML"
  // A set of headers: each as the file includes it ("<SFML/Audio/Music.hpp>"), in the
  // set's order, which the declarations' m_header count in. Empty for one header.
  std::vector<std::string> m_setIncludes;
  std::vector<ClassPlan> m_classes;
  std::vector<EnumPlan> m_enums;
  std::vector<PlanEntry> m_entries;  // in tree order: classes and their members, enums, functions
  std::vector<LeftOutEntry> m_leftOut;
  bool m_needsString = false;
  // The names the header declares (DeclaredNames), which the file's wrappers beside
  // them must not take.
  std::unordered_set<std::string> m_declaredNames;
};

// Decides what of |model| is registered and how. |headerName| is the header's file name.
// Where the header does not show whether a class can be a value type, what each kind
// allows is planned under its condition (MergeBranches).
BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName);

}  // namespace tolvane

#endif  // TOLVANE_AS2_BINDING_PLAN_H_
