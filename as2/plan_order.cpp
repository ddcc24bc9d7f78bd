/*
 * Moves the class entries into the plan, makes entries for the enums and their values, and appends
 * the free entries. Class and free entries were built earlier in the state's lists, while enum
 * entries are built here. The moves leave emptied entries behind in m_classEntries and
 * m_freeEntries, so whatever reads those lists, as LeaveOutClashingOverloads does, has to run
 * first.
 */
#include "as2/plan_order.h"

#include <string>
#include <utility>
#include <vector>

#include "as2/plan_names.h"
#include "as2/plan_types.h"

namespace tolvane {

void FlattenInTreeOrder(PlanningState& state) {
  BindingPlan& plan = state.m_plan;
  // A large header plans hundreds of thousands of entries: moved once, not at every
  // growth.
  size_t count = state.m_freeEntries.size();
  for (const std::vector<PlanEntry>& entries : state.m_classEntries) count += entries.size();
  // One entry for the enum and one per enumerator: an upper bound, since values left out below are
  // counted too.
  for (const CppEnum* e : state.m_enumOf) count += 1 + e->m_enumerators.size();
  plan.m_entries.reserve(count);
  for (std::vector<PlanEntry>& entries : state.m_classEntries)
    for (PlanEntry& entry : entries) plan.m_entries.push_back(std::move(entry));
  for (size_t i = 0; i < plan.m_enums.size(); ++i) {
    const EnumPlan& registered = plan.m_enums[i];
    EnumId id{static_cast<int>(i)};
    // Set before the first Add or LeaveOut for this enum, since both stamp m_header on what they
    // record.
    state.m_header = state.m_enumOf[i]->m_header;
    PlanEntry entry = NewEnumEntry(PlanEntry::kEnum, id, registered.m_namespace);
    entry.m_label = registered.m_scriptName;
    entry.m_cppName = entry.m_description = registered.m_cppName;
    state.Add(plan.m_entries, entry);
    const CppEnum& declared = *state.m_enumOf[i];
    for (size_t k = 0; k < declared.m_enumerators.size(); ++k) {
      const std::string& enumerator = declared.m_enumerators[k];
      if (IsReservedInScripts(enumerator)) {
        state.LeaveOut(registered.m_cppName + "::" + enumerator, ReservedReason(enumerator));
        continue;
      }
      // Enumerators without a recorded value pass unchecked; the size test keeps the index in
      // range where m_values is shorter.
      if (k < declared.m_values.size() && !FitsScriptEnum(declared.m_values[k])) {
        state.LeaveOut(registered.m_cppName + "::" + enumerator,
                       "its value " + std::to_string(declared.m_values[k]) +
                           " does not fit the 32 bits of script enums");
        continue;
      }
      PlanEntry value = NewEnumEntry(PlanEntry::kEnumValue, id, registered.m_namespace);
      value.m_label = enumerator;
      value.m_cppName = value.m_description = registered.m_cppName + "::" + enumerator;
      state.Add(plan.m_entries, std::move(value));
    }
  }
  for (PlanEntry& entry : state.m_freeEntries) plan.m_entries.push_back(std::move(entry));
}

}  // namespace tolvane
