#ifndef TOLVANE_AS2_PLAN_CLASS_MEMBERS_H_
#define TOLVANE_AS2_PLAN_CLASS_MEMBERS_H_

#include "as2/plan_state.h"

namespace tolvane {

// Plans each registered class into state.m_classEntries: the class itself, then its
// constructors (the implicit default and copy ones among them), its implicit copy
// assignment, its public data members and member functions (inherited ones a derived
// class does not hide among them; AddRef and Release of a counted type become its
// behaviours instead), its statics, and the casts between it and its base.
void PlanClassMembers(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_CLASS_MEMBERS_H_
