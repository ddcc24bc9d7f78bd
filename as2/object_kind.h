#ifndef TOLVANE_AS2_OBJECT_KIND_H_
#define TOLVANE_AS2_OBJECT_KIND_H_

#include <string>

#include "cpp/header_model.h"

namespace tolvane {

// How a class is registered with the engine.
enum class ObjectKind {
  kValue,               // copied by scripts, lives in script variables (asOBJ_VALUE)
  kCountedReference,    // lives on the heap, counted by its own AddRef/Release (asOBJ_REF)
  kUncountedReference,  // lives on the heap, owned by the application (asOBJ_REF | asOBJ_NOCOUNT)
};

struct ObjectKindDecision {
  bool m_registered = false;  // false: the class is left out for m_reason
  ObjectKind m_kind = ObjectKind::kValue;
  std::string m_reason;  // why this kind, or why it is left out
};

// Decides from what the header shows: a class with public AddRef() and Release() is
// counted; a class with virtual functions, one that cannot be copied or destroyed, and
// one whose destructor is not public is an uncounted reference type; any other class is
// a value type. Base classes the header declares count with their members; where the
// reader asked the compiler (CppClass::m_traits), its answer decides instead. Templates,
// unions and classes nested out of public view are left out.
ObjectKindDecision DecideObjectKind(const HeaderModel& model, const CppClass& cls);

// Whether |cls| or a base of it that the header declares has virtual functions.
bool IsPolymorphic(const HeaderModel& model, const CppClass& cls);

// The class the header declares as |cls|'s first base, when |cls| inherits it publicly
// (scripts reach nothing through another), or null.
const CppClass* FirstBase(const HeaderModel& model, const CppClass& cls);

// The script-visible words for a kind: "value type", "reference type, counted", ...
const char* DescribeObjectKind(ObjectKind kind);

// |cls| and the header's classes it derives from through their first bases, inherited
// publicly, the derived class first: whose members a script may reach on |cls|.
std::vector<const CppClass*> BaseChain(const HeaderModel& model, const CppClass& cls);

// The public functions of |cls| and of the header's classes it derives from, the
// derived class's own first: what a script may call on it.
std::vector<const CppFunction*> PublicFunctions(const HeaderModel& model, const CppClass& cls);

// The public data members of |cls| and of the header's classes it derives from, in
// the same order and by the same rule as PublicFunctions.
std::vector<const CppVariable*> PublicVariables(const HeaderModel& model, const CppClass& cls);

}  // namespace tolvane

#endif  // TOLVANE_AS2_OBJECT_KIND_H_
