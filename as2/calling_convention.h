#ifndef TOLVANE_AS2_CALLING_CONVENTION_H_
#define TOLVANE_AS2_CALLING_CONVENTION_H_

#include "as2/binding_plan.h"
#include "as2/plan_state.h"

namespace tolvane {

// Chooses the calling convention |entry| is registered with: marks it generic when it
// passes or returns by value a value type whose registers the engine's native calls
// cannot be told of, or a type a wrapper converts. False when no convention can call
// it, since auto-handles work in native calls only: |entry| is then reported left
// out, and the caller drops it.
bool ChooseCallingConvention(PlanningState& state, PlanEntry* entry);

}  // namespace tolvane

#endif  // TOLVANE_AS2_CALLING_CONVENTION_H_
