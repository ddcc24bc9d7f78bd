#ifndef TOLVANE_AS2_PLAN_OVERLOADS_H_
#define TOLVANE_AS2_PLAN_OVERLOADS_H_

#include "as2/plan_state.h"

namespace tolvane {

// Leaves out the planned functions whose script declarations clash with one before
// them in tree order: C++ overloads that scripts cannot tell apart, which the engine
// refuses to register twice or whose calls it finds ambiguous. A function clashes where
// it takes the same parameters as one registered before it, under the same name and in
// the same place: long and long long are both int64 where long has 64 bits, int and
// const int & both take an int, and references and handles to a reference type, const
// or not, take the same objects. It is left out where it clashes, and reported:
// everywhere, or only on the platforms whose type sizes make it so, keeping the others
// in its m_platforms.
void LeaveOutClashingOverloads(PlanningState& state);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_OVERLOADS_H_
