#ifndef TOLVANE_AS2_PLAN_SIGNATURE_H_
#define TOLVANE_AS2_PLAN_SIGNATURE_H_

#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/plan_state.h"
#include "as2/script_type_mapping.h"
#include "cpp/header_model.h"

namespace tolvane {

// The signature of one function mapped to the script and back to qualified C++.
struct MappedSignature {
  std::string m_reason;                         // empty when every type maps
  std::vector<std::string> m_scriptParameters;  // "float", "float = 2.0f"
  std::vector<std::string> m_cppTypes;
  std::vector<std::string> m_names;
  // The return type first when there is one; the mapper keeps the answers.
  std::vector<const MappedType*> m_types;
  std::vector<std::string> m_droppedDefaults;  // what the report says of them
  bool m_const = false;
};

// Maps |function|'s return type (when |withReturn|) and parameters for a declaration
// registered in |scriptNamespace|, leaving out the parameter at |skip| (the object of a
// free operator). Default values a script cannot parse are dropped, and with them every
// default before them, since scripts allow defaults only at the end.
MappedSignature MapSignature(PlanningState& state, const CppFunction& function,
                             const std::string& scriptNamespace, bool withReturn, int skip);

// Gives |entry| the script declaration of the function |scriptName| with |signature|
// ("float Length() const", "Point &opAddAssign(const Point &in)") as its label, and
// |scriptName| as its script name.
void DeclareScriptFunction(PlanEntry* entry, const MappedSignature& signature,
                           const std::string& scriptName);

// Copies into |entry| what every function entry carries of its mapped |signature|: its
// description, what its types need, how it returns, its parameters as wrappers name
// them, and what the engine tells overloads apart by. The defaults the signature
// dropped are reported left out.
void CopySignatureToEntry(PlanningState& state, const MappedSignature& signature,
                          const CppFunction& function, PlanEntry* entry);

// Copies into |entry| what the mapped |type| needs: the header types to register first,
// the value types passed by value, the platform type, a counted handle; and into the
// plan whether scripts need the string add-on.
void CopyTypeNeedsToEntry(PlanningState& state, const MappedType& type, PlanEntry* entry);

// Why a deprecated function is left out: the file would name it, and a build that turns
// warnings into errors would stop there.
constexpr char kDeprecatedReason[] = "deprecated: naming it in the file makes the compiler warn";

// |function|'s C++ declaration as the report names it: "geo::Vec::Set(int a=1)".
std::string DescribeFunction(const CppFunction& function);

// "a, b, c".
std::string JoinWithCommas(const std::vector<std::string>& items);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_SIGNATURE_H_
