#ifndef TOLVANE_AS2_BINDING_PLAN_H_
#define TOLVANE_AS2_BINDING_PLAN_H_

#include <string>
#include <vector>

#include "as2/object_kind.h"
#include "as2/script_type_mapping.h"
#include "as2/script_type_table.h"
#include "as2/value_layout.h"
#include "cpp/header_model.h"

namespace tolvane {

// A class the AngelScript 2 target registers.
struct ClassPlan {
  std::string m_cppName;    // qualified C++ name: "geo::Point"
  std::string m_scriptName;  // "Point"
  std::string m_namespace;   // the engine namespace it is registered in: "geo"
  std::string m_destructor;  // "~Point"
  std::string m_wrapperStem; // what its wrappers are named after: "Point", or "geo_Point"
  ObjectKind m_kind = ObjectKind::kValue;
  std::string m_kindReason;
  ValueLayout m_layout;      // value types only
  bool m_implicitDefaultConstructor = false;  // value types whose header declares none
  // Counted types: their AddRef and Release as asMETHODPR names them, e.g. "(), void"
  // or "() const, int".
  std::string m_addRefSignature;
  std::string m_releaseSignature;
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
};

// One node of the tree and what its registration needs of C++.
struct PlanEntry {
  enum Kind {
    kClass,          // RegisterObjectType; m_owner is its ClassPlan
    kEnum,           // RegisterEnum; m_owner is its EnumPlan
    kEnumValue,      // RegisterEnumValue
    kConstructor,    // asBEHAVE_CONSTRUCT (value types) or asBEHAVE_FACTORY (counted)
    kProperty,       // RegisterObjectProperty
    kMethod,         // RegisterObjectMethod, asMETHODPR
    kObjectFunction, // RegisterObjectMethod with a free function or a wrapper taking the object
    kStaticProperty, // RegisterGlobalProperty in the class's namespace
    kStaticMethod,   // RegisterGlobalFunction in the class's namespace
    kFunction,       // RegisterGlobalFunction, asFUNCTIONPR
    kVariable,       // RegisterGlobalProperty
  };

  Kind m_kind = kClass;
  int m_owner = -1;          // the ClassPlan or EnumPlan it belongs to; -1 for none
  std::string m_label;       // the script declaration the tree starts with
  std::string m_scriptName;  // the script function's name: "Scaled", "opAdd"; empty for others
  std::string m_cppName;     // the C++ name: "Length", "operator+", "x", "geo::Free"
  std::string m_cppParameters;  // "(float, float) const" as asMETHODPR takes it
  std::string m_cppReturn;      // "float"
  std::vector<PlanParameter> m_parameters;  // for wrappers that forward them
  Passing m_returnPassing = Passing::kVoid;
  std::string m_returnBare;     // the return type without const or reference
  bool m_autoHandles = false;   // a counted handle ("@+") among its types
  // It passes or returns by value a value type whose registers the engine's native
  // calls cannot be told of: it is registered through a generic-convention wrapper.
  bool m_generic = false;
  std::string m_scriptNamespace;  // the engine namespace it is registered in
  // kObjectFunction: the wrapper that makes the call, none for a free operator.
  enum Wrapper { kNoWrapper, kPostIncrement, kPostDecrement, kUpcast, kDowncast };
  Wrapper m_wrapper = kNoWrapper;
  int m_castClass = -1;           // kUpcast, kDowncast: the ClassPlan cast to
  bool m_objectFirst = true;      // kObjectFunction: the object is the first parameter
  std::vector<std::string> m_mentions;   // header types that must be registered first
  std::vector<std::string> m_valueClasses;  // header value types passed by value
  std::vector<PlatformType> m_platformTypes;  // for each int64/uint64 of the label, in order
  std::string m_description;  // the C++ declaration, for the report
};

// Something public of the header that is not registered, and why.
struct LeftOutEntry {
  std::string m_what;    // "geo::Point::Set(int (*)(int), char *)"
  std::string m_reason;  // "parameter 1 is a function pointer"
};

struct BindingPlan {
  std::string m_headerName;  // the header's file name: "garden.h"
  std::vector<ClassPlan> m_classes;
  std::vector<EnumPlan> m_enums;
  std::vector<PlanEntry> m_entries;  // in tree order: classes and their members, enums, functions
  std::vector<LeftOutEntry> m_leftOut;
  bool m_needsString = false;
};

// Decides what of |model| is registered and how. |headerName| is the header's file name.
BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName);

}  // namespace tolvane

#endif  // TOLVANE_AS2_BINDING_PLAN_H_
