#include "as2/binding_plan.h"

#include <utility>

#include "as2/plan_branches.h"
#include "as2/plan_class_members.h"
#include "as2/plan_free_functions.h"
#include "as2/plan_order.h"
#include "as2/plan_state.h"
#include "as2/plan_types.h"

namespace tolvane {

namespace {

// Plans |model| with each class whose kind the compiler decides as a value type, or
// with every one of them as a reference type.
BindingPlan PlanWithDecidedKinds(const HeaderModel& model, const std::string& headerName,
                                 bool asReferences) {
  BindingPlan plan;
  plan.m_headerName = headerName;
  RegisteredTypes types = DecideTypes(model, &plan);
  if (asReferences)
    for (size_t i = 0; i < plan.m_classes.size(); ++i)
      if (!plan.m_classes[i].m_unshown.empty())
        DecideAsReference(ClassId{static_cast<int>(i)}, &plan, &types);
  PlanningState state(model, plan, std::move(types));
  ComputeValueLayouts(state);
  PlanClassMembers(state);
  PlanFreeFunctionsAndVariables(state);
  FlattenInTreeOrder(state);
  return plan;
}

}  // namespace

BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName) {
  BindingPlan plan = PlanWithDecidedKinds(model, headerName, false);
  for (const ClassPlan& cls : plan.m_classes)
    if (!cls.m_unshown.empty())
      return MergeBranches(std::move(plan), PlanWithDecidedKinds(model, headerName, true));
  return plan;
}

}  // namespace tolvane
