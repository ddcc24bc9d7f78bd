/*
 * Holds what the planning steps share and stamps what they record with the current header. Add and
 * LeaveOut copy m_header at the moment of the call, so a step has to set it before recording. The
 * plan's classes must be in place before construction, which sizes m_classEntries and builds the
 * name index from them.
 */
#include "as2/plan_state.h"

#include <utility>

namespace tolvane {

PlanningState::PlanningState(const HeaderModel& model, BindingPlan& plan, RegisteredTypes types)
    : m_model(model),
      m_plan(plan),
      m_classOf(std::move(types.m_classes)),
      m_enumOf(std::move(types.m_enums)),
      m_types(model, std::move(types.m_byName)),
      m_classEntries(plan.m_classes.size()) {
  // emplace keeps the first index if two classes share a C++ name.
  for (size_t i = 0; i < m_plan.m_classes.size(); ++i)
    m_classIndex.emplace(m_plan.m_classes[i].m_cppName, static_cast<int>(i));
}

ClassId PlanningState::FindClass(const std::string& cppName) const {
  auto found = m_classIndex.find(cppName);
  // An unknown class yields a default ClassId, which callers must tell from a found one.
  return found == m_classIndex.end() ? ClassId() : ClassId{found->second};
}

void PlanningState::LeaveOut(const std::string& what, const std::string& reason) {
  m_plan.m_leftOut.push_back(LeftOutEntry{what, reason, m_header});
}

void PlanningState::Add(std::vector<PlanEntry>& entries, PlanEntry entry) {
  // Overwrites whatever header the caller put in |entry|.
  entry.m_header = m_header;
  entries.push_back(std::move(entry));
}

PlanEntry NewEntry(PlanEntry::Kind kind, const std::string& scriptNamespace) {
  PlanEntry entry;
  entry.m_kind = kind;
  entry.m_scriptNamespace = scriptNamespace;
  return entry;
}

PlanEntry NewClassEntry(PlanEntry::Kind kind, ClassId owner, const std::string& scriptNamespace) {
  PlanEntry entry = NewEntry(kind, scriptNamespace);
  entry.m_class = owner;
  return entry;
}

PlanEntry NewEnumEntry(PlanEntry::Kind kind, EnumId owner, const std::string& scriptNamespace) {
  PlanEntry entry = NewEntry(kind, scriptNamespace);
  entry.m_enum = owner;
  return entry;
}

}  // namespace tolvane
