#include "as2/plan_free_functions.h"

#include <string>
#include <utility>
#include <vector>

#include "as2/calling_convention.h"
#include "as2/operator_table.h"
#include "as2/plan_names.h"
#include "as2/plan_signature.h"
#include "as2/script_type_mapping.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// The reversed forms scripts call when the object is the right-hand operand.
std::string ReversedOperator(const std::string& script) {
  if (script == "opEquals") return script;
  static const char* const kReversible[] = {"opAdd", "opSub", "opMul", "opDiv", "opMod",
                                            "opAnd", "opOr",  "opXor", "opShl", "opShr"};
  for (const char* name : kReversible)
    if (script == name) return script + "_r";
  return {};
}

std::string JoinWithObject(std::vector<std::string> items, const std::string& object, bool first) {
  items.insert(first ? items.begin() : items.end(), object);
  return JoinWithCommas(items);
}

// Plans what the header declares outside classes.
class FreeDeclarationPlanner {
 public:
  explicit FreeDeclarationPlanner(PlanningState& state) : m_state(state) {}

  void PlanFreeFunction(const CppFunction& function) {
    std::string what = DescribeFunction(function);
    if (function.m_deleted) return m_state.LeaveOut(what, "deleted");
    if (function.m_deprecated) return m_state.LeaveOut(what, kDeprecatedReason);
    if (function.m_template) return m_state.LeaveOut(what, "a function template");
    if (const CppClass* owner = DefinedInside(function))
      return m_state.LeaveOut(what, "a friend defined inside " + owner->QualifiedName() +
                                        ", which C++ finds only through its arguments: no name "
                                        "reaches it to register");
    if (IsOperatorName(function.m_name)) return PlanFreeOperator(function);
    if (IsReservedInScripts(function.m_name))
      return m_state.LeaveOut(what, ReservedReason(function.m_name));
    if (m_state.m_signatures.Parse(function.m_signature).m_variadic)
      return m_state.LeaveOut(what, "variadic");
    MappedSignature signature = MapSignature(m_state, function, function.m_scope, true, -1);
    if (!signature.m_reason.empty()) return m_state.LeaveOut(what, signature.m_reason);
    PlanEntry entry = NewEntry(PlanEntry::kFunction, function.m_scope);
    DeclareScriptFunction(&entry, signature, function.m_name);
    entry.m_cppName = QualifiedName(function.m_scope, function.m_name);
    entry.m_call.m_cppParameters = "(" + JoinWithCommas(signature.m_cppTypes) + ")";
    entry.m_call.m_cppReturn = signature.m_types.front()->m_cpp;
    CopySignatureToEntry(m_state, signature, function, &entry);
    if (ChooseCallingConvention(m_state, &entry))
      m_state.Add(m_state.m_freeEntries, std::move(entry));
  }

  void PlanVariable(const CppVariable& variable) {
    std::string what = QualifiedName(variable.m_scope, variable.m_name);
    const MappedType& type =
        m_state.m_types.Map(variable.m_type, variable.m_canonicalType, variable.m_scope,
                            TypeUse::kProperty, variable.m_scope);
    if (!type.Mapped()) return m_state.LeaveOut(what, type.m_reason);
    if (IsReservedInScripts(variable.m_name))
      return m_state.LeaveOut(what, ReservedReason(variable.m_name));
    PlanEntry entry = NewEntry(PlanEntry::kVariable, variable.m_scope);
    entry.m_label = type.m_script + " " + variable.m_name;
    entry.m_cppName = what;
    entry.m_description = what;
    CopyTypeNeedsToEntry(m_state, type, &entry);
    m_state.Add(m_state.m_freeEntries, std::move(entry));
  }

 private:
  // The class whose body holds a function the tag generator reports outside classes: a
  // friend defined in place, on the class's first or last line too (a class written on
  // one line). A function that shares a line with a class is taken for its friend: it
  // cannot be told apart, and a friend named as a free function would not compile.
  const CppClass* DefinedInside(const CppFunction& function) const {
    for (const CppClass& cls : m_state.m_model.m_classes)
      if (cls.m_end != 0 && cls.m_header == function.m_header && function.m_line >= cls.m_line &&
          function.m_line <= cls.m_end)
        return &cls;
    return nullptr;
  }

  // A free operator whose first (or last) parameter is a registered class by reference,
  // or a value type by value, becomes that class's operator method, the engine passing
  // the object as that parameter: a by-value one through a generic wrapper, which copies
  // the object where a native call would pass its address.
  void PlanFreeOperator(const CppFunction& function) {
    std::string what = DescribeFunction(function);
    const CppSignature& signature = m_state.m_signatures.Parse(function.m_signature);
    size_t count = signature.m_parameters.size();
    for (int side = 0; side < 2 && count > 0; ++side) {
      size_t position = side == 0 ? 0 : count - 1;
      if (side == 1 && count < 2) break;
      CppType type = ParseCppType(signature.m_parameters[position].m_type);
      std::string owner = m_state.m_model.ResolveClass(type.m_name, function.m_scope);
      ClassId id = m_state.FindClass(owner);
      if (!id.Valid() || type.m_pointer) continue;
      bool byValue = type.m_reference == CppType::kNoReference;
      if (!(byValue ? m_state.m_plan.ClassOf(id).m_kind == ObjectKind::kValue
                    : type.m_reference == CppType::kLValue))
        continue;
      const OperatorRow* row = FindOperator(function.m_name, static_cast<int>(count) - 1);
      if (!row || !row->m_script)
        return m_state.LeaveOut(what, row ? row->m_reason : "scripts have no such operator");
      std::string script = side == 0 ? row->m_script : ReversedOperator(row->m_script);
      if (script.empty()) continue;
      const ClassPlan& plan = m_state.m_plan.ClassOf(id);
      MappedSignature mapped =
          MapSignature(m_state, function, function.m_scope, true, static_cast<int>(position));
      if (!mapped.m_reason.empty()) return m_state.LeaveOut(what, mapped.m_reason);
      mapped.m_const = type.m_const || byValue;
      PlanEntry entry = NewClassEntry(PlanEntry::kObjectFunction, id, plan.m_namespace);
      DeclareScriptFunction(&entry, mapped, script);
      entry.m_cppName = QualifiedName(function.m_scope, CppFunctionName(function.m_name));
      entry.m_object.m_objectFirst = side == 0;
      entry.m_call.m_cppParameters =
          "(" + JoinWithObject(mapped.m_cppTypes, SpellCppType(type, owner), side == 0) + ")";
      entry.m_call.m_cppReturn = mapped.m_types.front()->m_cpp;
      CopySignatureToEntry(m_state, mapped, function, &entry);
      if (byValue) {
        entry.m_valueClasses.push_back(owner);
        entry.m_call.m_generic = true;
      }
      if (ChooseCallingConvention(m_state, &entry))
        m_state.Add(m_state.m_classEntries[id.Index()], std::move(entry));
      return;
    }
    m_state.LeaveOut(what,
                     "neither operand is a registered class taken by reference, or a "
                     "value type taken by value");
  }

  PlanningState& m_state;
};

}  // namespace

void PlanFreeFunctionsAndVariables(PlanningState& state) {
  FreeDeclarationPlanner planner(state);
  for (const CppFunction& function : state.m_model.m_functions) {
    state.m_header = function.m_header;
    planner.PlanFreeFunction(function);
  }
  for (const CppVariable& variable : state.m_model.m_variables) {
    state.m_header = variable.m_header;
    planner.PlanVariable(variable);
  }
}

}  // namespace tolvane
