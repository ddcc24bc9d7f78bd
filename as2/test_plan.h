#ifndef TOLVANE_AS2_TEST_PLAN_H_
#define TOLVANE_AS2_TEST_PLAN_H_

#include "as2/binding_plan.h"

namespace tolvane {

// A plan with one value class geo::Point, one counted class geo::Shed and one value
// class a::Vec, as PlanBindings leaves them: the classes tests of the wrappers' texts
// and names refer to by ClassId 0, 1 and 2.
inline BindingPlan SmallPlan() {
  BindingPlan plan;
  plan.m_classes.resize(3);
  plan.m_classes[0].m_cppName = "geo::Point";
  plan.m_classes[0].m_wrapperStem = "Point";
  plan.m_classes[0].m_destructor = "~Point";
  plan.m_classes[1].m_cppName = "geo::Shed";
  plan.m_classes[1].m_wrapperStem = "Shed";
  plan.m_classes[1].m_kind = ObjectKind::kCountedReference;
  plan.m_classes[2].m_cppName = "a::Vec";
  plan.m_classes[2].m_wrapperStem = "a_Vec";
  return plan;
}

}  // namespace tolvane

#endif  // TOLVANE_AS2_TEST_PLAN_H_
