#include "as2/wrappers_section.h"

#include <string>

#include "as2/source_text.h"

namespace tolvane {

void WriteWrappers(FileContext& file) {
  const char* lineEnd = file.Options().m_lineEnd;
  for (const SelectedEntry& selected : file.Selected().m_entries) {
    const PlanEntry& entry = *selected.m_entry;
    std::string text = entry.m_call.m_generic
                           ? GenericWrapperText(entry, file.Plan(), file.GenericName(entry), lineEnd)
                           : WrapperText(entry, file.Plan(), lineEnd);
    if (text.empty()) continue;
    // Unused where its registration is skipped, which compilers warn of.
    PlatformLines lines(file, entry.m_platforms);
    file.Append(text);
  }
  for (const auto& [id, name] : file.Selected().m_classNames) {
    const ClassPlan& cls = file.Plan().ClassOf(id);
    if (cls.m_kind == ObjectKind::kValue) file.Append(DestructorWrapperText(cls, lineEnd));
  }
}

}  // namespace tolvane
