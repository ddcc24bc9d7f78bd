/*
 * Appends a wrapper for each selected entry that needs one, then the destructor wrappers, under
 * the names WrapperNames chose.
 */
#include "as2/wrappers_section.h"

#include <string>

#include "as2/source_text.h"

namespace tolvane {

void WriteWrappers(FileContext& file) {
  const char* lineEnd = file.Options().m_lineEnd;
  for (const SelectedEntry& selected : file.Selected().m_entries) {
    const PlanEntry& entry = *selected.m_entry;
    const std::string& name = file.Wrappers().Of(entry);
    // Conditions are tested first, so an entry that is both conditional and generic goes to
    // BranchWrapperText.
    std::string text =
        !entry.m_onlyIf.empty()  ? BranchWrapperText(entry, file.Plan(), name, lineEnd)
        : entry.m_call.m_generic ? GenericWrapperText(entry, file.Plan(), name, lineEnd)
                                 : WrapperText(entry, file.Plan(), name, lineEnd);
    // Skips before PlatformLines is constructed, which would otherwise be set up around no text.
    if (text.empty()) continue;
    // Unused where its registration is skipped, which compilers warn of.
    PlatformLines lines(file, entry.m_platforms);
    file.Append(text);
  }
  for (const auto& [id, name] : file.Selected().m_classNames) {
    const ClassPlan& cls = file.Plan().ClassOf(id);
    // Other kinds must be skipped: they have no destructor name, and Destructor would throw.
    if (cls.m_kind == ObjectKind::kValue)
      file.Append(DestructorWrapperText(cls, file.Wrappers().Destructor(id), lineEnd));
  }
}

}  // namespace tolvane
