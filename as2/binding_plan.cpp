#include "as2/binding_plan.h"

#include "as2/plan_class_members.h"
#include "as2/plan_free_functions.h"
#include "as2/plan_names.h"
#include "as2/plan_order.h"
#include "as2/plan_state.h"
#include "as2/plan_types.h"

namespace tolvane {

namespace {

// What the reader set aside, when public and of a class or enum the plan registers or
// of no class at all.
void ReportSetAside(PlanningState& state) {
  const HeaderModel& model = state.m_model;
  for (const CppSetAside& setAside : model.m_setAside) {
    const std::string& owner = setAside.m_owner;
    bool ofType = model.FindClass(owner) || model.FindEnum(owner);
    if (setAside.m_access == Access::kPublic && (!ofType || state.m_types.FindRegistered(owner)))
      state.LeaveOut(setAside.m_what, setAside.m_reason);
  }
}

}  // namespace

BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName) {
  BindingPlan plan;
  plan.m_headerName = headerName;
  plan.m_declaredNames = DeclaredNames(model);
  PlanningState state(model, plan, DecideTypes(model, &plan));
  ReportSetAside(state);
  ComputeValueLayouts(state);
  PlanClassMembers(state);
  PlanFreeFunctionsAndVariables(state);
  FlattenInTreeOrder(state);
  return plan;
}

}  // namespace tolvane
