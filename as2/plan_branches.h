#ifndef TOLVANE_AS2_PLAN_BRANCHES_H_
#define TOLVANE_AS2_PLAN_BRANCHES_H_

#include <string>
#include <vector>

#include "as2/binding_plan.h"

namespace tolvane {

// Where the header does not show whether a class can be a value type
// (ClassPlan::m_unshown), the file lets the compiler choose, and registers what each
// choice allows. |valuePlan| planned every such class as a value type, |referencePlan|
// every one as a reference type it does not count; both planned the same classes.
// Gives |valuePlan| with the entries and left-out reasons of both, those of one only
// under the condition they hold in (PlanEntry::m_onlyIf, and a left-out reason that
// begins with it), in tree order.
BindingPlan MergeBranches(BindingPlan valuePlan, const BindingPlan& referencePlan);

// The classes |conditions| name, in words: "if sf::Sound is a value type", "if a::A and
// a::B are reference types".
std::string DescribeConditions(const std::vector<KindCondition>& conditions,
                               const BindingPlan& plan);

// How |cls| is registered, as the tree and the file say it: DescribeObjectKind, or for a
// class whose kind the compiler decides, both kinds it may get.
std::string DescribeClassKind(const ClassPlan& cls);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_BRANCHES_H_
