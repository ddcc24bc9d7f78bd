/*
 * Names are settled in one pass: the constructor walks the selected entries in order, and Of and
 * Destructor only look the results up. A base name is built from the script name or the class's
 * wrapper stem, then goes through Take, which numbers it if it is in use. Entry order therefore
 * decides which of two clashing wrappers keeps the plain name. The free functions at the end build
 * parameter lists and template arguments for the same wrappers.
 */
#include "as2/wrapper_names.h"

#include <cctype>

namespace tolvane {

namespace {

// "Scaled" of "scaled", "OpAdd" of "opAdd".
std::string Capitalised(std::string name) {
  // The inner cast is needed because toupper is undefined for negative values other than EOF,
  // which a plain char can hold.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string GenericWrapperName(const PlanEntry& entry, const BindingPlan& plan) {
  // Must come before ClassOf, since an entry without a class has nothing to look up: "Mix" gives
  // "MixGeneric".
  if (!entry.m_class.Valid()) return Capitalised(entry.m_call.m_scriptName) + "Generic";
  const ClassPlan& cls = plan.ClassOf(entry.m_class);
  if (entry.m_kind == PlanEntry::kConstructor) return "Construct" + cls.m_wrapperStem + "Generic";
  return Capitalised(entry.m_call.m_scriptName) + cls.m_wrapperStem + "Generic";
}

// The name an object function's wrapper is made from.
std::string ObjectFunctionWrapperName(const PlanEntry& entry, const BindingPlan& plan) {
  const std::string& stem = plan.ClassOf(entry.m_class).m_wrapperStem;
  switch (entry.m_object.m_wrapper) {
    case PlanObjectFunction::kPostIncrement:
      return "PostIncrement" + stem;
    case PlanObjectFunction::kPostDecrement:
      return "PostDecrement" + stem;
    case PlanObjectFunction::kAssign:
      return "Assign" + stem;
    case PlanObjectFunction::kCompare:
      return "Compare" + stem;
    default:
      return stem + "To" + plan.ClassOf(entry.m_object.m_castClass).m_wrapperStem;
  }
}

// The memory a value type's constructor builds in and its destructor destroys; the wrapper
// bodies name it "memory".
PlanParameter MemoryParameter() { return {"void *", "memory", Passing::kPrimitive, "void *"}; }

}  // namespace

// |plan| must outlive this object, which keeps a reference to its declared names. The entries must
// too: they are keyed by address, so Of finds nothing for a copy.
WrapperNames::WrapperNames(const BindingPlan& plan, const std::vector<SelectedEntry>& entries)
    : m_declared(plan.m_declaredNames) {
  for (const SelectedEntry& selected : entries) {
    const PlanEntry& entry = *selected.m_entry;
    if (entry.m_kind == PlanEntry::kClass &&
        plan.ClassOf(entry.m_class).m_kind == ObjectKind::kValue)
      m_destructors[entry.m_class] = Take("Destruct" + plan.ClassOf(entry.m_class).m_wrapperStem);
    std::string name = NameOf(entry, plan);
    if (!name.empty()) m_entries[&entry] = std::move(name);
  }
}

// Generic is tested first, so a generic constructor gets a name of its own instead of the shared
// overload name.
std::string WrapperNames::NameOf(const PlanEntry& entry, const BindingPlan& plan) {
  if (entry.m_call.m_generic) return Take(GenericWrapperName(entry, plan));
  if (entry.m_kind == PlanEntry::kConstructor) {
    auto named = m_constructors.find(entry.m_class);
    if (named != m_constructors.end()) return named->second;
    const ClassPlan& cls = plan.ClassOf(entry.m_class);
    const char* role = cls.m_kind == ObjectKind::kValue ? "Construct" : "Create";
    // Stored after numbering, so later constructors of the class reuse "ConstructPoint3", say,
    // instead of taking "ConstructPoint4".
    return m_constructors[entry.m_class] = Take(role + cls.m_wrapperStem);
  }
  if (entry.m_kind == PlanEntry::kObjectFunction &&
      entry.m_object.m_wrapper != PlanObjectFunction::kNoWrapper)
    return Take(ObjectFunctionWrapperName(entry, plan));
  return {};
}

std::string WrapperNames::Take(const std::string& name) {
  std::string taken = name;
  // The number goes on the original name, not the last attempt: with "A" and "A2" in use the
  // result is "A3", not "A22".
  for (int number = 2; m_declared.count(taken) || m_taken.count(taken); ++number)
    taken = name + std::to_string(number);
  m_taken.insert(taken);
  return taken;
}

const std::string& WrapperNames::Of(const PlanEntry& entry) const {
  // Static because a reference to it is returned.
  static const std::string kNone;
  auto found = m_entries.find(&entry);
  return found == m_entries.end() ? kNone : found->second;
}

// Throws std::out_of_range unless |id| is a value type whose class entry was among the
// constructor's entries.
const std::string& WrapperNames::Destructor(ClassId id) const { return m_destructors.at(id); }

std::vector<PlanParameter> ConstructWrapperParameters(const PlanEntry& entry) {
  std::vector<PlanParameter> parameters = entry.m_call.m_parameters;
  parameters.push_back(MemoryParameter());
  return parameters;
}

std::vector<PlanParameter> DestructWrapperParameters() { return {MemoryParameter()}; }

std::vector<std::string> BranchParameters(const PlanEntry& entry) {
  std::vector<std::string> parameters;
  size_t count = entry.m_onlyIf.size();
  for (size_t i = 1; i <= count; ++i)
    parameters.push_back(count == 1 ? "T" : "T" + std::to_string(i));
  return parameters;
}

std::string BranchArguments(const PlanEntry& entry, const BindingPlan& plan) {
  std::string arguments;
  // Follows the order of m_onlyIf, as BranchParameters does, so arguments and parameters match up:
  // classes A and B give "<A, B>".
  for (const KindCondition& condition : entry.m_onlyIf)
    arguments += (arguments.empty() ? "<" : ", ") + plan.ClassOf(condition.m_class).m_cppName;
  return arguments.empty() ? arguments : arguments + ">";
}

}  // namespace tolvane
