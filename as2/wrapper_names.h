#ifndef TOLVANE_AS2_WRAPPER_NAMES_H_
#define TOLVANE_AS2_WRAPPER_NAMES_H_

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/selection.h"

namespace tolvane {

// The names of the wrappers one file defines and registers, so that both places take
// them from here. Each is named after what it wraps, with its class's wrapper stem
// (ConstructPoint, CreateShed, DestructPoint, PostIncrementPoint, DogToAnimal,
// ScaledPointGeneric), and numbered when another wrapper of the file or a name the
// header declares has taken that name: the wrappers live beside the header's names,
// and a function of the header named CreateShed would make the factory's name
// ambiguous. The constructor wrappers of one class share a name, as overloads.
class WrapperNames {
 public:
  WrapperNames(const BindingPlan& plan, const std::vector<SelectedEntry>& entries);

  // The wrapper |entry| registers: its generic wrapper when it is generic; otherwise
  // its class's constructor wrapper or factory, or the wrapper of an object function.
  // Empty when the engine calls what the entry names itself.
  const std::string& Of(const PlanEntry& entry) const;

  // The destructor wrapper of value type |id|.
  const std::string& Destructor(ClassId id) const;

 private:
  std::string NameOf(const PlanEntry& entry, const BindingPlan& plan);
  // |name|, or |name| numbered from 2 when it is taken; taken from now on.
  std::string Take(const std::string& name);

  const std::unordered_set<std::string>& m_declared;
  std::unordered_set<std::string> m_taken;
  std::map<ClassId, std::string> m_constructors;
  std::map<ClassId, std::string> m_destructors;
  std::map<const PlanEntry*, std::string> m_entries;
};

// The parameters of a value type's constructor wrapper: the constructor's, then the
// memory to construct in, last, as asCALL_CDECL_OBJLAST passes it.
std::vector<PlanParameter> ConstructWrapperParameters(const PlanEntry& entry);

// The one parameter of a value type's destructor wrapper: the memory to destroy.
std::vector<PlanParameter> DestructWrapperParameters();

// A wrapper that only an entry registered under conditions (PlanEntry::m_onlyIf) calls is
// a template with a parameter for each class they name, which the file writes only
// where they hold. Its parameters: "T", or "T1", "T2", ...
std::vector<std::string> BranchParameters(const PlanEntry& entry);

// The template arguments that name the wrapper of |entry|: "<sf::Sound>"; empty for an
// entry without conditions.
std::string BranchArguments(const PlanEntry& entry, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_WRAPPER_NAMES_H_
