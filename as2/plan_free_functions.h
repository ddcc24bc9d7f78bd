#ifndef TOLVANE_AS2_PLAN_FREE_FUNCTIONS_H_
#define TOLVANE_AS2_PLAN_FREE_FUNCTIONS_H_

#include "as2/plan_state.h"

namespace tolvane {

// Plans the header's functions and variables outside classes into state.m_freeEntries;
// a free operator on a registered class becomes that class's operator method, in
// state.m_classEntries.
void PlanFreeFunctionsAndVariables(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_FREE_FUNCTIONS_H_
