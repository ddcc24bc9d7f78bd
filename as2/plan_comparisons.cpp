/*
 * Pairs a value class's less-than and equality operators into one script opCmp entry.
 * PlanComparisons walks the planned classes and asks FindComparison for each operator, which
 * screens candidates through TakesClass. When both turn up, CompareEntry fills in the entry, and
 * it joins the class's other entries only if ChooseCallingConvention accepts it. The less-than's
 * line in the shared left-out list is erased on the way, so whatever reports it there has to run
 * earlier.
 */
#include "as2/plan_comparisons.h"

#include <algorithm>
#include <string>
#include <utility>

#include "as2/calling_convention.h"
#include "as2/object_kind.h"
#include "as2/plan_signature.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// Whether |type|, written in |scope|, takes class |cppName| as a comparison reads it:
// by const reference or by value.
bool TakesClass(const PlanningState& state, const std::string& type, const std::string& scope,
                const std::string& cppName) {
  CppType parsed = ParseCppType(type);
  if (parsed.m_pointer || parsed.m_reference == CppType::kRValue) return false;
  if (parsed.m_reference == CppType::kLValue && !parsed.m_const) return false;
  // The name is resolved from the scope of the declaration, so an unqualified spelling inside a
  // namespace still matches the qualified class name.
  return state.m_model.ResolveClass(parsed.m_name, scope) == cppName;
}

// The operator |name| of class |cppName|: its const member of one parameter, or a free
// one of two, each parameter the class. Null when the header declares neither.
const CppFunction* FindComparison(PlanningState& state, const CppClass& cls,
                                  const std::string& name) {
  std::string cppName = cls.QualifiedName();
  // Members are searched before free functions, so a class that has both forms is described by its
  // member.
  for (const CppFunction* function : PublicFunctions(state.m_model, cls)) {
    const CppSignature& signature = state.m_signatures.Parse(function->m_signature);
    if (function->m_name == name && !function->m_static && !function->m_deleted &&
        !function->m_deprecated && signature.m_const && signature.m_parameters.size() == 1 &&
        TakesClass(state, signature.m_parameters[0].m_type, function->m_scope, cppName))
      return function;
  }
  for (const CppFunction& function : state.m_model.m_functions) {
    const CppSignature& signature = state.m_signatures.Parse(function.m_signature);
    if (function.m_name != name || function.m_deleted || function.m_deprecated ||
        function.m_template || signature.m_parameters.size() != 2)
      continue;
    // Both operands must be this class: an operator taking (const A &, const B &) serves neither A
    // nor B.
    if (std::all_of(signature.m_parameters.begin(), signature.m_parameters.end(),
                    [&](const CppParameter& p) {
                      return TakesClass(state, p.m_type, function.m_scope, cppName);
                    }))
      return &function;
  }
  return nullptr;
}

// Written out by hand because no header function has this signature. The C++ side takes two
// operands and the script side one, since the object itself is the first: for geo::Vec,
// m_cppParameters is "(const geo::Vec &, const geo::Vec &)" while only "other" is listed as a
// parameter.
PlanEntry CompareEntry(const ClassPlan& plan, ClassId id, const std::string& description) {
  PlanEntry entry = NewClassEntry(PlanEntry::kObjectFunction, id, plan.m_namespace);
  std::string script = "const " + ScriptTypeName(plan.m_cppName, plan.m_namespace) + " &in";
  entry.m_label = "int opCmp(" + script + ") const";
  entry.m_cppName = "opCmp";
  entry.m_description = description;
  entry.m_mentions.push_back(plan.m_cppName);
  entry.m_object.m_wrapper = PlanObjectFunction::kCompare;
  PlanCall& call = entry.m_call;
  call.m_scriptName = "opCmp";
  call.m_cppParameters = "(const " + plan.m_cppName + " &, const " + plan.m_cppName + " &)";
  call.m_cppReturn = "int";
  call.m_returnPassing = Passing::kPrimitive;
  call.m_returnBare = "int";
  call.m_parameters.push_back(
      {"const " + plan.m_cppName + " &", "other", Passing::kReference, plan.m_cppName});
  call.m_scriptParameters.push_back({script, PlatformType::kNone});
  call.m_const = true;
  call.m_scriptReturn = {"int", PlatformType::kNone};
  return entry;
}

}  // namespace

void PlanComparisons(PlanningState& state) {
  // One index serves m_classes, m_classOf and m_classEntries, so the three must stay in the same
  // order.
  for (size_t i = 0; i < state.m_plan.m_classes.size(); ++i) {
    ClassId id{static_cast<int>(i)};
    const ClassPlan& plan = state.m_plan.ClassOf(id);
    // A class whose kind the compiler decides is left as it is: its branches would need
    // a wrapper of their own.
    if (plan.m_kind != ObjectKind::kValue || !plan.m_unshown.empty()) continue;
    const CppClass& cls = *state.m_classOf[i];
    const CppFunction* less = FindComparison(state, cls, "operator <");
    // Equality is looked up only once a less-than is found, so a null here covers either one
    // missing.
    const CppFunction* equal = less ? FindComparison(state, cls, "operator ==") : nullptr;
    if (!equal) continue;
    std::string lessName = DescribeFunction(*less);
    std::vector<LeftOutEntry>& leftOut = state.m_plan.m_leftOut;
    // Entries are matched by their text, so this works only while the less-than is reported under
    // exactly what DescribeFunction returns.
    leftOut.erase(std::remove_if(leftOut.begin(), leftOut.end(),
                                 [&](const LeftOutEntry& e) { return e.m_what == lessName; }),
                  leftOut.end());
    state.m_header = cls.m_header;
    PlanEntry entry = CompareEntry(plan, id, lessName + " and " + DescribeFunction(*equal));
    if (ChooseCallingConvention(state, &entry))
      state.Add(state.m_classEntries[i], std::move(entry));
  }
}

}  // namespace tolvane
