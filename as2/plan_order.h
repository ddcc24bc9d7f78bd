#ifndef TOLVANE_AS2_PLAN_ORDER_H_
#define TOLVANE_AS2_PLAN_ORDER_H_

#include "as2/plan_state.h"

namespace tolvane {

// Puts the planned entries into state.m_plan.m_entries in tree order: each class with
// its members, then each enum with its values, then the functions and variables outside
// classes. A value named by a word scripts reserve is reported left out instead.
void FlattenInTreeOrder(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_ORDER_H_
