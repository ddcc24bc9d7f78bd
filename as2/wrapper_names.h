#ifndef TOLVANE_AS2_WRAPPER_NAMES_H_
#define TOLVANE_AS2_WRAPPER_NAMES_H_

#include <map>
#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/selection.h"

namespace tolvane {

// The names of the wrappers the file defines and registers, so that both places take
// them from here. Each is named after what it wraps, with the class's wrapper stem.

// A value type's constructor: ConstructPoint.
std::string ConstructWrapperName(const ClassPlan& cls);

// A counted type's factory: CreateShed.
std::string CreateWrapperName(const ClassPlan& cls);

// A value type's destructor: DestructPoint.
std::string DestructWrapperName(const ClassPlan& cls);

// The parameters of a value type's constructor wrapper: the constructor's, then the
// memory to construct in, last, as asCALL_CDECL_OBJLAST passes it.
std::vector<PlanParameter> ConstructWrapperParameters(const PlanEntry& entry);

// The one parameter of a value type's destructor wrapper: the memory to destroy.
std::vector<PlanParameter> DestructWrapperParameters();

// What asFUNCTIONPR names for an entry registered as an object function: its wrapper
// (PostIncrementStem, DogToAnimal), or the free operator itself.
std::string ObjectFunctionName(const PlanEntry& entry, const BindingPlan& plan);

// A wrapper that only an entry registered under conditions (PlanEntry::m_onlyIf) calls is
// a template with a parameter for each class they name, which the file writes only
// where they hold. Its parameters: "T", or "T1", "T2", ...
std::vector<std::string> BranchParameters(const PlanEntry& entry);

// The template arguments that name the wrapper of |entry|: "<sf::Sound>"; empty for an
// entry without conditions.
std::string BranchArguments(const PlanEntry& entry, const BindingPlan& plan);

// The name of each generic wrapper of |entries|. Generic wrappers cannot be told apart
// by their parameters, so each gets a name of its own: what it wraps, then "Generic",
// numbered when that is taken: ScaledPointGeneric, ScaledPointGeneric2,
// ConstructPointGeneric.
std::map<const PlanEntry*, std::string> GenericWrapperNames(
    const std::vector<SelectedEntry>& entries, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_WRAPPER_NAMES_H_
