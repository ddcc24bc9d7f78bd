#ifndef TOLVANE_AS2_PLAN_TYPES_H_
#define TOLVANE_AS2_PLAN_TYPES_H_

#include "as2/binding_plan.h"
#include "as2/plan_state.h"
#include "cpp/header_model.h"

namespace tolvane {

// Decides which of |model|'s classes and enums are registered: adds a ClassPlan (with
// its kind and wrapper stem) or an EnumPlan to |plan| for each, and reports the public
// ones left out in |plan|'s left-out list.
// A value type whose header does not show it whole gets its ClassPlan::m_unshown.
RegisteredTypes DecideTypes(const HeaderModel& model, BindingPlan* plan);

// Whether an enumerator's value survives the engine's enums, which hold 32 bits: as an
// int, or as the bits of an unsigned int.
bool FitsScriptEnum(long long value);

// Plans class |id|, whose kind the compiler decides, as the reference type it is where
// the compiler finds it cannot be a value type.
void DecideAsReference(ClassId id, BindingPlan* plan, RegisteredTypes* types);

// Measures each registered value type's layout, which tells how native calls pass it.
void ComputeValueLayouts(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_TYPES_H_
