#include "as2/binding_plan.h"

#include <utility>

#include "as2/plan_branches.h"
#include "as2/plan_class_members.h"
#include "as2/plan_comparisons.h"
#include "as2/plan_free_functions.h"
#include "as2/plan_names.h"
#include "as2/plan_order.h"
#include "as2/plan_overloads.h"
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
    if (setAside.m_access == Access::kPublic && (!ofType || state.m_types.FindRegistered(owner))) {
      state.m_header = setAside.m_header;
      state.LeaveOut(setAside.m_what, setAside.m_reason);
    }
  }
}

// Plans |model| with each class whose kind the compiler decides as a value type, or
// with every one of them as a reference type.
BindingPlan PlanWithDecidedKinds(const HeaderModel& model, const std::string& headerName,
                                 bool asReferences) {
  BindingPlan plan;
  plan.m_headerName = headerName;
  plan.m_declaredNames = DeclaredNames(model);
  RegisteredTypes types = DecideTypes(model, &plan);
  if (asReferences)
    for (size_t i = 0; i < plan.m_classes.size(); ++i)
      if (!plan.m_classes[i].m_unshown.empty())
        DecideAsReference(ClassId{static_cast<int>(i)}, &plan, &types);
  PlanningState state(model, plan, std::move(types));
  ReportSetAside(state);
  ComputeValueLayouts(state);
  PlanClassMembers(state);
  PlanFreeFunctionsAndVariables(state);
  PlanComparisons(state);
  LeaveOutClashingOverloads(state);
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
