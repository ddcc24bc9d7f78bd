#include "as2/wrappers_section.h"

#include <string>

#include "as2/source_text.h"

namespace tolvane {

void WriteWrappers(FileContext& file) {
  const char* lineEnd = file.Options().m_lineEnd;
  for (const SelectedEntry& selected : file.Selected().m_entries) {
    const PlanEntry& entry = *selected.m_entry;
    const std::string& name = file.Wrappers().Of(entry);
    if (!entry.m_onlyIf.empty())
      file.Append(BranchWrapperText(entry, file.Plan(), name, lineEnd));
    else if (entry.m_call.m_generic)
      file.Append(GenericWrapperText(entry, file.Plan(), name, lineEnd));
    else
      file.Append(WrapperText(entry, file.Plan(), name, lineEnd));
  }
  for (const auto& [id, name] : file.Selected().m_classNames) {
    const ClassPlan& cls = file.Plan().ClassOf(id);
    if (cls.m_kind == ObjectKind::kValue)
      file.Append(DestructorWrapperText(cls, file.Wrappers().Destructor(id), lineEnd));
  }
}

}  // namespace tolvane
