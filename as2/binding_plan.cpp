#include "as2/binding_plan.h"

#include "as2/plan_class_members.h"
#include "as2/plan_free_functions.h"
#include "as2/plan_order.h"
#include "as2/plan_overloads.h"
#include "as2/plan_state.h"
#include "as2/plan_types.h"

namespace tolvane {

BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName) {
  BindingPlan plan;
  plan.m_headerName = headerName;
  PlanningState state(model, plan, DecideTypes(model, &plan));
  ComputeValueLayouts(state);
  PlanClassMembers(state);
  PlanFreeFunctionsAndVariables(state);
  LeaveOutClashingOverloads(state);
  FlattenInTreeOrder(state);
  return plan;
}

}  // namespace tolvane
