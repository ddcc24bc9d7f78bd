#include "as2/plan_types.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "as2/object_kind.h"
#include "as2/plan_names.h"
#include "as2/script_type_table.h"
#include "as2/unshown_parts.h"
#include "as2/value_layout.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// Whether an enum of this underlying type (none named: int) is as wide as the engine's.
bool IsIntSized(const std::string& underlying) {
  if (underlying.empty()) return true;
  const ScriptTypeRow* row = FindScriptType(ParseCppType(underlying).m_name);
  return row && row->m_size == 4 && row->m_register == RegisterClass::kInteger;
}

// Whether "~Name" alone would not find the class: after "~" a typedef's name is found only
// when qualified, and a data member named as its class hides the class from it (clang
// refuses "p->~function()" where class function has a data member function).
bool DestructorNeedsScope(const CppClass& cls) {
  return cls.m_typedefName ||
         std::any_of(cls.m_variables.begin(), cls.m_variables.end(),
                     [&](const CppVariable& member) { return member.m_name == cls.m_name; });
}

void LeaveOut(BindingPlan* plan, const std::string& what, const std::string& reason,
              size_t header) {
  plan->m_leftOut.push_back(LeftOutEntry{what, reason, header});
}

// "geo_Point" of "geo::Point": one underscore for "::", as names holding two are
// reserved to the implementation.
std::string QualifiedStem(const std::string& cppName) {
  std::string stem;
  for (size_t i = 0; i < cppName.size(); ++i) {
    bool scope = cppName.compare(i, 2, "::") == 0;
    stem += scope ? '_' : cppName[i];
    if (scope) ++i;
  }
  return stem;
}

void DecideClasses(const HeaderModel& model, BindingPlan* plan, RegisteredTypes* types) {
  std::map<std::string, int> simpleNames;
  UnshownParts unshown(model);
  for (const CppClass& cls : model.m_classes) {
    ObjectKindDecision decision = DecideObjectKind(model, cls);
    if (decision.m_registered && cls.m_scopeIsClass && !types->m_byName.count(cls.m_scope))
      decision = {false, ObjectKind::kValue, "inside " + cls.m_scope + ", which is left out"};
    if (decision.m_registered && IsReservedInScripts(cls.m_name))
      decision = {false, ObjectKind::kValue, ReservedReason(cls.m_name)};
    if (!decision.m_registered) {
      if (cls.m_access == Access::kPublic)
        LeaveOut(plan, cls.QualifiedName(), decision.m_reason, cls.m_header);
      continue;
    }
    ClassPlan registered;
    registered.m_cppName = cls.QualifiedName();
    registered.m_scriptName = cls.m_name;
    registered.m_namespace = cls.m_scope;
    registered.m_destructor =
        DestructorNeedsScope(cls) ? registered.m_cppName + "::~" + cls.m_name : "~" + cls.m_name;
    registered.m_kind = decision.m_kind;
    registered.m_kindReason = decision.m_reason;
    // What the header does not show leaves the kind to the compiler, unless the reader
    // already asked it.
    if (decision.m_kind == ObjectKind::kValue && !cls.m_traits)
      registered.m_unshown = unshown.Of(cls);
    ++simpleNames[cls.m_name];
    types->m_byName[registered.m_cppName] = RegisteredType{false, registered.m_kind, false};
    types->m_classes.push_back(&cls);
    plan->m_classes.push_back(std::move(registered));
  }
  std::set<std::string> stems;
  for (ClassPlan& registered : plan->m_classes) {
    std::string stem = simpleNames[registered.m_scriptName] > 1
                           ? QualifiedStem(registered.m_cppName)
                           : registered.m_scriptName;
    // "a_b::C" and "a::b_C" both read "a_b_C": the later one is numbered.
    registered.m_wrapperStem = stem;
    for (int number = 2; !stems.insert(registered.m_wrapperStem).second; ++number)
      registered.m_wrapperStem = stem + std::to_string(number);
  }
}

void DecideEnum(const HeaderModel& model, const CppEnum& e, BindingPlan* plan,
                RegisteredTypes* types) {
  std::string name = e.QualifiedName();
  const CppClass* owner = model.FindClass(e.m_scope);
  if (e.m_access != Access::kPublic) return;
  if (owner && !types->m_byName.count(e.m_scope)) {
    LeaveOut(plan, name, "inside " + e.m_scope + ", which is left out", e.m_header);
    return;
  }
  if (IsReservedInScripts(e.m_name))
    return LeaveOut(plan, name, ReservedReason(e.m_name), e.m_header);
  // Where the compiler gave the values, an enum that names no type is known to be wider
  // than 32 bits when they are: its check would only stop the file from compiling.
  bool wide = !std::all_of(e.m_values.begin(), e.m_values.end(), FitsScriptEnum);
  bool narrow =
      wide || !IsIntSized(e.m_canonicalUnderlyingType.empty() ? e.m_underlyingType
                                                              : e.m_canonicalUnderlyingType);
  types->m_byName[name] = RegisteredType{true, ObjectKind::kValue, narrow};
  plan->m_enums.push_back(EnumPlan{name, e.m_name, e.m_scope, e.m_underlyingType.empty() && !wide});
  types->m_enums.push_back(&e);
}

}  // namespace

bool FitsScriptEnum(long long value) {
  return value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<unsigned int>::max();
}

RegisteredTypes DecideTypes(const HeaderModel& model, BindingPlan* plan) {
  RegisteredTypes types;
  DecideClasses(model, plan, &types);
  for (const CppEnum& e : model.m_enums) DecideEnum(model, e, plan, &types);
  return types;
}

void DecideAsReference(ClassId id, BindingPlan* plan, RegisteredTypes* types) {
  ClassPlan& registered = plan->ClassOf(id);
  registered.m_kind = ObjectKind::kUncountedReference;
  registered.m_kindReason = "the compiler decides, as " + registered.m_unshown;
  types->m_byName[registered.m_cppName].m_kind = registered.m_kind;
}

void ComputeValueLayouts(PlanningState& state) {
  for (size_t i = 0; i < state.m_plan.m_classes.size(); ++i)
    if (state.m_plan.m_classes[i].m_kind == ObjectKind::kValue)
      state.m_plan.m_classes[i].m_layout = ComputeValueLayout(state.m_types, *state.m_classOf[i]);
}

}  // namespace tolvane
