#ifndef TOLVANE_AS2_PLAN_STATE_H_
#define TOLVANE_AS2_PLAN_STATE_H_

#include <string>
#include <unordered_map>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/script_type_mapping.h"
#include "cpp/cpp_declaration.h"
#include "cpp/header_model.h"

namespace tolvane {

// The header's classes and enums the plan registers, as the first step decides them.
struct RegisteredTypes {
  std::unordered_map<std::string, RegisteredType> m_byName;  // what the type mapper knows
  std::vector<const CppClass*> m_classes;  // the declaration of each of the plan's classes
  std::vector<const CppEnum*> m_enums;     // the declaration of each of the plan's enums
};

// What the planning steps share while they build one plan: the plan itself (its left-out
// list among it), the header it is made of, the type mapper, the classes by name, the
// parsed signatures, and the entries planned so far, before they are put in tree order.
struct PlanningState {
  PlanningState(const HeaderModel& model, BindingPlan& plan, RegisteredTypes types);
  PlanningState(const PlanningState&) = delete;
  PlanningState& operator=(const PlanningState&) = delete;

  // The plan's class |cppName| (qualified); none when the plan does not register it.
  ClassId FindClass(const std::string& cppName) const;

  // Reports |what| as left out of the registration because of |reason|, under m_header.
  void LeaveOut(const std::string& what, const std::string& reason);
  // Adds |entry| to |entries|, from m_header.
  void Add(std::vector<PlanEntry>& entries, PlanEntry entry);

  const HeaderModel& m_model;
  BindingPlan& m_plan;
  std::vector<const CppClass*> m_classOf;  // parallel to m_plan.m_classes
  std::vector<const CppEnum*> m_enumOf;    // parallel to m_plan.m_enums
  TypeMapper m_types;
  CppSignatureCache m_signatures;
  // Parallel to m_plan.m_classes: each class's entry, then its members'.
  std::vector<std::vector<PlanEntry>> m_classEntries;
  std::vector<PlanEntry> m_freeEntries;  // functions and variables outside classes
  // The set's header of the class or declaration being planned, whose entries and
  // left-out reports go under it.
  size_t m_header = 0;

 private:
  std::unordered_map<std::string, int> m_classIndex;  // m_plan.m_classes by C++ name
};

// An entry of |kind| registered while the engine's default namespace is
// |scriptNamespace|: outside classes, of class |owner|, or of enum |owner|.
PlanEntry NewEntry(PlanEntry::Kind kind, const std::string& scriptNamespace);
PlanEntry NewClassEntry(PlanEntry::Kind kind, ClassId owner, const std::string& scriptNamespace);
PlanEntry NewEnumEntry(PlanEntry::Kind kind, EnumId owner, const std::string& scriptNamespace);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_STATE_H_
