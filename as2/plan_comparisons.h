#ifndef TOLVANE_AS2_PLAN_COMPARISONS_H_
#define TOLVANE_AS2_PLAN_COMPARISONS_H_

#include "as2/plan_state.h"

namespace tolvane {

// Gives each value type that the header orders with operator < and compares with
// operator == (members or free functions, taking it by const reference or by value,
// the members const) the engine's "int opCmp(const T &in) const", through a wrapper
// that calls both: 0 where == holds, else -1 where < holds, else 1. Scripts then
// have <, <=, > and >=; its < is no longer reported left out. After the members and
// free functions are planned, since opEquals comes from them.
void PlanComparisons(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_COMPARISONS_H_
