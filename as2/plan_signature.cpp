/*
 * Maps a C++ function's types and defaults to script ones and copies the result into a plan entry.
 * MapSignature comes first, and its m_reason has to be empty before the result is used for an
 * entry; DeclareScriptFunction then writes the label and CopySignatureToEntry the rest, both from
 * the same MappedSignature. That structure points at MappedType answers kept by state.m_types
 * rather than owning them, so it must not outlive the mapper. Dropped defaults and impossible
 * nulls go to the report through PlanningState::LeaveOut, under the header current at that moment.
 */
#include "as2/plan_signature.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "as2/script_default_value.h"
#include "as2/script_type_table.h"
#include "as2/source_text.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// "float Length() const", "Point &opAddAssign(const Point &in)".
std::string Declaration(const MappedSignature& signature, const std::string& name) {
  // The front of m_types is the return type only if the signature was mapped with |withReturn|, so
  // this needs such a signature. A type ending in '&' takes no blank before the name.
  const std::string& type = signature.m_types.front()->m_script;
  return type + (type.back() == '&' ? "" : " ") + name + "(" +
         JoinWithCommas(signature.m_scriptParameters) + ")" + (signature.m_const ? " const" : "");
}

}  // namespace

MappedSignature MapSignature(PlanningState& state, const CppFunction& function,
                             const std::string& scriptNamespace, bool withReturn, int skip) {
  MappedSignature mapped;
  const std::string& scope = function.m_scope;
  if (withReturn) {
    const MappedType& type =
        state.m_types.Map(function.m_returnType, function.m_canonicalReturnType, scope,
                          TypeUse::kReturn, scriptNamespace);
    if (!type.Mapped()) mapped.m_reason = "its return type is " + type.m_reason;
    mapped.m_types.push_back(&type);
  }
  const CppSignature& signature = state.m_signatures.Parse(function.m_signature);
  // The compiler's spelling of each parameter's type, where the reader knows it.
  const CppSignature& canonical = state.m_signatures.Parse(function.m_canonicalSignature);
  mapped.m_const = signature.m_const;
  // The first reason found stands: an unmappable return type wins over this, and this over a
  // parameter, because the loop below stops on a reason.
  if (signature.m_variadic && mapped.m_reason.empty()) mapped.m_reason = "variadic";
  std::vector<std::string> defaults;
  for (size_t i = 0; i < signature.m_parameters.size() && mapped.m_reason.empty(); ++i) {
    // A negative |skip| matches no index and keeps every parameter.
    if (static_cast<int>(i) == skip) continue;
    const CppParameter& parameter = signature.m_parameters[i];
    // The two lists are matched by position, so canonical types are used only if the counts agree;
    // otherwise the mapper gets an empty spelling.
    bool compiled = canonical.m_parameters.size() == signature.m_parameters.size();
    const MappedType& type = state.m_types.Map(
        parameter.m_type, compiled ? canonical.m_parameters[i].m_type : std::string(), scope,
        TypeUse::kParameter, scriptNamespace);
    if (!type.Mapped()) {
      mapped.m_reason = "parameter " + std::to_string(i + 1) + " is " + type.m_reason;
      break;
    }
    mapped.m_scriptParameters.push_back(type.m_script);
    mapped.m_cppTypes.push_back(type.m_cpp);
    mapped.m_names.push_back(parameter.m_name);
    defaults.push_back(parameter.m_defaultValue);
    mapped.m_types.push_back(&type);
  }
  if (!mapped.m_reason.empty()) return mapped;
  size_t offset = withReturn ? 1 : 0;
  bool keep = true;
  // Runs from the last parameter to the first, since one lost default costs all those before it.
  // For (int a = 1, int b = f(), int c = 3), if scripts cannot parse f(), c keeps " = 3", b is
  // dropped, and a is dropped because a later parameter lost its default.
  for (size_t i = defaults.size(); i-- > 0;) {
    if (defaults[i].empty()) {
      keep = false;  // a parameter without a default ends the run of defaults
      continue;
    }
    std::optional<std::string> script =
        keep ? ScriptDefaultValue(defaults[i], *mapped.m_types[i + offset], state.m_model,
                                  scriptNamespace)
             : std::nullopt;
    if (script) {
      mapped.m_scriptParameters[i] += " = " + *script;
      continue;
    }
    mapped.m_droppedDefaults.push_back(
        "default " + defaults[i] + " of parameter " + std::to_string(i + 1) +
        (keep ? ": scripts cannot parse it" : ": a later parameter lost its default"));
    keep = false;
  }
  return mapped;
}

void DeclareScriptFunction(PlanEntry* entry, const MappedSignature& signature,
                           const std::string& scriptName) {
  entry->m_label = Declaration(signature, scriptName);
  entry->m_call.m_scriptName = scriptName;
}

void CopySignatureToEntry(PlanningState& state, const MappedSignature& signature,
                          const CppFunction& function, PlanEntry* entry) {
  entry->m_description = DescribeFunction(function);
  for (const MappedType* type : signature.m_types) CopyTypeNeedsToEntry(state, *type, entry);
  // A parameter adds to both lists and a return type to m_types alone: three types and two
  // parameters give 1, and without a return type the result is 0.
  size_t first = signature.m_types.size() - signature.m_cppTypes.size();
  if (first == 1) {
    const MappedType& type = *signature.m_types.front();
    entry->m_call.m_returnPassing = type.m_passing;
    entry->m_call.m_returnBare = type.m_bareCpp;
    entry->m_call.m_returnConversion = type.m_conversion;
    entry->m_call.m_scriptReturn = {type.m_script, type.m_platform};
  }
  entry->m_call.m_const = signature.m_const;
  for (size_t i = 0; i < signature.m_cppTypes.size(); ++i) {
    std::string name = signature.m_names[i];
    // A missing name, one that IsWrapperParameterName claims, or one given to an earlier parameter
    // is replaced by its position, so an unnamed second parameter becomes a2.
    bool taken = name.empty() || IsWrapperParameterName(name) ||
                 std::any_of(entry->m_call.m_parameters.begin(), entry->m_call.m_parameters.end(),
                             [&name](const PlanParameter& p) { return p.m_name == name; });
    const MappedType& type = *signature.m_types[first + i];
    entry->m_call.m_parameters.push_back({signature.m_cppTypes[i],
                                          taken ? "a" + std::to_string(i + 1) : name,
                                          type.m_passing, type.m_bareCpp, type.m_conversion});
    // Taken from the type, not from m_scriptParameters, whose text may end in a default such as "
    // = 2.0f": defaults must not tell overloads apart.
    entry->m_call.m_scriptParameters.push_back({type.m_script, type.m_platform});
    // This is a note in the report only; the function itself stays planned.
    if (type.m_conversion == Conversion::kAddress)
      state.LeaveOut(entry->m_description,
                     "null for parameter " + std::to_string(i + 1) +
                         ": scripts pass a reference where C++ takes a pointer, never null");
  }
  for (const std::string& note : signature.m_droppedDefaults)
    state.LeaveOut(entry->m_description, note);
}

void CopyTypeNeedsToEntry(PlanningState& state, const MappedType& type, PlanEntry* entry) {
  for (const std::string& mention : type.m_mentions) entry->m_mentions.push_back(mention);
  if (!type.m_valueClass.empty()) entry->m_valueClasses.push_back(type.m_valueClass);
  if (!WideIntegerWords(type.m_script).empty()) entry->m_platformTypes.push_back(type.m_platform);
  // This flag and the string one are only ever raised here, so a later type cannot undo what an
  // earlier one needed.
  if (type.m_autoHandle) entry->m_call.m_autoHandles = true;
  if (type.m_needsString) state.m_plan.m_needsString = true;
}

std::string DescribeFunction(const CppFunction& function) {
  return QualifiedName(function.m_scope, function.m_name) + function.m_signature;
}

std::string JoinWithCommas(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
  return joined;
}

}  // namespace tolvane
