/*
 * Gathers the output text and prepares the look-ups for the sections that write it. The
 * constructor groups the selected entries by class once, so a later query by class id is one map
 * search. PlatformLines writes its condition lines through the same Line call, so its scope
 * decides which lines they enclose.
 */
#include "as2/file_context.h"

#include <utility>

namespace tolvane {

FileContext::FileContext(const BindingPlan& plan, const Selection& selection,
                         const As2FileOptions& options, std::string functionName)
    : m_plan(plan),
      m_selection(selection),
      m_options(options),
      m_functionName(std::move(functionName)),
      m_wrappers(plan, selection.m_entries) {
  // The map holds pointers into the selection's own entries, so that vector must not change while
  // this object lives. Entries without a valid class id join no group.
  for (const SelectedEntry& selected : m_selection.m_entries)
    if (selected.m_entry->m_class.Valid())
      m_entriesOf[selected.m_entry->m_class].push_back(&selected);
}

void FileContext::Line(const std::string& text) { m_text.append(text).append(m_options.m_lineEnd); }

bool FileContext::HasValueType() const {
  for (const auto& [id, name] : m_selection.m_classNames)
    if (m_plan.ClassOf(id).m_kind == ObjectKind::kValue) return true;
  return false;
}

bool FileContext::HasDecidedKind() const {
  for (const auto& [id, name] : m_selection.m_classNames)
    if (!m_plan.ClassOf(id).m_unshown.empty()) return true;
  return false;
}

const std::vector<const SelectedEntry*>& FileContext::EntriesOf(ClassId id) const {
  // The result is a reference, so a class without selected entries gets this one lasting empty
  // vector.
  static const std::vector<const SelectedEntry*> kNone;
  auto found = m_entriesOf.find(id);
  return found == m_entriesOf.end() ? kNone : found->second;
}

PlatformLines::PlatformLines(FileContext& file, const PlatformSet& platforms)
    : m_file(file), m_conditional(!platforms.IsEverywhere()) {
  if (m_conditional) m_file.Line("#if " + platforms.Condition());
}

PlatformLines::~PlatformLines() {
  if (m_conditional) m_file.Line("#endif");
}

}  // namespace tolvane
