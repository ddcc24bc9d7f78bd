#include "as2/entry_key.h"

#include "as2/plan_signature.h"

namespace tolvane {

namespace {

// The owning class's qualified name, which a member's key starts with: an inherited
// member is keyed under the class whose tree node holds it.
std::string Member(const PlanEntry& entry, const BindingPlan& plan, const std::string& name) {
  return plan.ClassOf(entry.m_class).m_cppName + "::" + name;
}

// The parameter types as a wrapped member declares them: the wrapper's own first
// parameter, the object, is no part of the C++ declaration.
std::string WrappedParameters(const PlanCall& call) {
  std::vector<std::string> types;
  for (const PlanParameter& parameter : call.m_parameters) types.push_back(parameter.m_cppType);
  return "(" + JoinWithCommas(types) + ")" + (call.m_const ? " const" : "");
}

std::string ObjectFunctionKey(const PlanEntry& entry, const BindingPlan& plan) {
  const PlanObjectFunction& object = entry.m_object;
  switch (object.m_wrapper) {
    case PlanObjectFunction::kNoWrapper:  // a free operator, with every operand
      return entry.m_cppName + entry.m_call.m_cppParameters;
    case PlanObjectFunction::kPostIncrement:
    case PlanObjectFunction::kPostDecrement:  // C++ tells the postfix form by its int
      return Member(entry, plan, entry.m_cppName + "(int)");
    case PlanObjectFunction::kAssign:
      return Member(entry, plan, entry.m_cppName + WrappedParameters(entry.m_call));
    case PlanObjectFunction::kUpcast:
    case PlanObjectFunction::kDowncast:
      return Member(entry, plan,
                    entry.m_cppName + " to " + plan.ClassOf(object.m_castClass).m_cppName);
    case PlanObjectFunction::kCompare:
      return Member(entry, plan, entry.m_cppName);
  }
  return {};
}

}  // namespace

std::string EntryKey(const PlanEntry& entry, const BindingPlan& plan) {
  switch (entry.m_kind) {
    case PlanEntry::kClass:
      return plan.ClassOf(entry.m_class).m_cppName;
    case PlanEntry::kEnum:
      return plan.EnumOf(entry.m_enum).m_cppName;
    case PlanEntry::kEnumValue:
    case PlanEntry::kVariable:
      return entry.m_cppName;
    case PlanEntry::kProperty:
    case PlanEntry::kStaticProperty:
      return Member(entry, plan, UnqualifiedName(entry.m_cppName));
    case PlanEntry::kConstructor:
      return Member(entry, plan,
                    UnqualifiedName(plan.ClassOf(entry.m_class).m_cppName) +
                        entry.m_call.m_cppParameters);
    case PlanEntry::kMethod:
      return Member(entry, plan, entry.m_cppName + entry.m_call.m_cppParameters);
    case PlanEntry::kStaticMethod:
      return Member(entry, plan,
                    UnqualifiedName(entry.m_cppName) + entry.m_call.m_cppParameters);
    case PlanEntry::kFunction:
      return entry.m_cppName + entry.m_call.m_cppParameters;
    case PlanEntry::kObjectFunction:
      return ObjectFunctionKey(entry, plan);
  }
  return {};
}

}  // namespace tolvane
