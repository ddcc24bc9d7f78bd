#include "as2/wrapper_names.h"

#include <cctype>

namespace tolvane {

namespace {

// "Scaled" of "scaled", "OpAdd" of "opAdd".
std::string Capitalised(std::string name) {
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string GenericWrapperName(const PlanEntry& entry, const BindingPlan& plan) {
  if (!entry.m_class.Valid()) return Capitalised(entry.m_call.m_scriptName) + "Generic";
  const ClassPlan& cls = plan.ClassOf(entry.m_class);
  if (entry.m_kind == PlanEntry::kConstructor) return ConstructWrapperName(cls) + "Generic";
  return Capitalised(entry.m_call.m_scriptName) + cls.m_wrapperStem + "Generic";
}

// The memory a value type's constructor builds in and its destructor destroys; the wrapper
// bodies name it "memory".
PlanParameter MemoryParameter() { return {"void *", "memory", Passing::kPrimitive, "void *"}; }

}  // namespace

std::string ConstructWrapperName(const ClassPlan& cls) { return "Construct" + cls.m_wrapperStem; }

std::string CreateWrapperName(const ClassPlan& cls) { return "Create" + cls.m_wrapperStem; }

std::string DestructWrapperName(const ClassPlan& cls) { return "Destruct" + cls.m_wrapperStem; }

std::vector<PlanParameter> ConstructWrapperParameters(const PlanEntry& entry) {
  std::vector<PlanParameter> parameters = entry.m_call.m_parameters;
  parameters.push_back(MemoryParameter());
  return parameters;
}

std::vector<PlanParameter> DestructWrapperParameters() { return {MemoryParameter()}; }

std::string ObjectFunctionName(const PlanEntry& entry, const BindingPlan& plan) {
  const ClassPlan& cls = plan.ClassOf(entry.m_class);
  switch (entry.m_object.m_wrapper) {
    case PlanObjectFunction::kNoWrapper:
      return entry.m_cppName;
    case PlanObjectFunction::kPostIncrement:
      return "PostIncrement" + cls.m_wrapperStem;
    case PlanObjectFunction::kPostDecrement:
      return "PostDecrement" + cls.m_wrapperStem;
    case PlanObjectFunction::kAssign:
      return "Assign" + cls.m_wrapperStem;
    default:
      return cls.m_wrapperStem + "To" + plan.ClassOf(entry.m_object.m_castClass).m_wrapperStem;
  }
}

std::vector<std::string> BranchParameters(const PlanEntry& entry) {
  std::vector<std::string> parameters;
  size_t count = entry.m_onlyIf.size();
  for (size_t i = 1; i <= count; ++i)
    parameters.push_back(count == 1 ? "T" : "T" + std::to_string(i));
  return parameters;
}

std::string BranchArguments(const PlanEntry& entry, const BindingPlan& plan) {
  std::string arguments;
  for (const KindCondition& condition : entry.m_onlyIf)
    arguments += (arguments.empty() ? "<" : ", ") + plan.ClassOf(condition.m_class).m_cppName;
  return arguments.empty() ? arguments : arguments + ">";
}

std::map<const PlanEntry*, std::string> GenericWrapperNames(
    const std::vector<SelectedEntry>& entries, const BindingPlan& plan) {
  std::map<const PlanEntry*, std::string> names;
  std::map<std::string, int> taken;
  for (const SelectedEntry& selected : entries) {
    const PlanEntry& entry = *selected.m_entry;
    if (!entry.m_call.m_generic) continue;
    std::string name = GenericWrapperName(entry, plan);
    int count = ++taken[name];
    names[&entry] = count == 1 ? name : name + std::to_string(count);
  }
  return names;
}

}  // namespace tolvane
