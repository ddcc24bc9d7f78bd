/*
 * Writes the include lines of the generated source and the macros that stand for script types
 * whose size depends on the platform. It works out from the selected entries which system headers
 * and macros are needed. System headers come first, then the user's headers, then the engine's
 * using directive, which needs the namespace declared by then.
 */
#include "as2/includes_section.h"

#include <set>

#include "as2/script_type_table.h"
#include "as2/source_text.h"

namespace tolvane {

namespace {

bool Has(const FileContext& file, PlanEntry::Kind kind) {
  for (const SelectedEntry& selected : file.Selected().m_entries)
    if (selected.m_entry->m_kind == kind) return true;
  return false;
}

// Looks at the entry together with its current label, so a type that the user has edited out of
// the label may need no macro.
std::set<PlatformType> UsedPlatformTypes(const FileContext& file) {
  std::set<PlatformType> used;
  for (const SelectedEntry& selected : file.Selected().m_entries)
    for (PlatformType type : UsablePlatformTypes(*selected.m_entry, selected.m_label))
      if (type != PlatformType::kNone) used.insert(type);
  return used;
}

// An empty option means the plan's header name in quotes. Text that already starts with a bracket
// or a quote is kept, and anything else is quoted: lib/p.h becomes "lib/p.h".
std::string IncludeText(const FileContext& file) {
  const std::string& include = file.Options().m_include;
  if (include.empty()) return "\"" + file.Plan().m_headerName + "\"";
  if (include.front() == '<' || include.front() == '"') return include;
  return "\"" + include + "\"";
}

// The platform types that decide where an entry is registered, whose tests the file's
// conditions use.
std::set<PlatformType> TestedPlatformTypes(const FileContext& file) {
  std::set<PlatformType> tested;
  for (const SelectedEntry& selected : file.Selected().m_entries)
    for (PlatformType type : selected.m_entry->m_platforms.Types()) tested.insert(type);
  return tested;
}

// Takes the set by value because merge adds the types that are only tested; the caller still needs
// its own set unchanged for the macros. Collecting the names in a std::set writes each header
// once, in sorted order, whatever asked for it.
void WriteSystemIncludes(FileContext& file, std::set<PlatformType> platformTypes) {
  std::set<std::string> system = {"<angelscript.h>"};
  if (!file.Selected().m_entries.empty()) system.insert("<string>");
  if (file.HasValueType()) {
    system.insert("<new>");
    system.insert("<type_traits>");
  }
  if (Has(file, PlanEntry::kStaticProperty) || Has(file, PlanEntry::kVariable))
    system.insert("<type_traits>");
  platformTypes.merge(TestedPlatformTypes(file));
  for (PlatformType type : platformTypes) system.insert(FindPlatformType(type).m_header);
  for (const std::string& header : system) file.Line("#include " + header);
}

// Each macro expands to a string literal, the wide name where the condition holds and the narrow
// one elsewhere, so that it can be joined with the literals around it in a declaration.
void WritePlatformTypeMacros(FileContext& file, const std::set<PlatformType>& platformTypes) {
  for (PlatformType type : platformTypes) {
    const PlatformTypeRow& row = FindPlatformType(type);
    file.Line("#if " + std::string(row.m_condition));
    file.Line("#define " + std::string(row.m_macro) + " \"" + row.m_wide + "\"");
    file.Line("#else");
    file.Line("#define " + std::string(row.m_macro) + " \"" + row.m_narrow + "\"");
    file.Line("#endif");
  }
  if (!platformTypes.empty()) file.Line();
}

}  // namespace

void WriteIncludes(FileContext& file) {
  std::set<PlatformType> platformTypes = UsedPlatformTypes(file);
  WriteSystemIncludes(file, platformTypes);
  file.Line();
  // The include option counts only for a single header; a set brings its own include texts,
  // written in the order given.
  if (file.Plan().m_setIncludes.empty()) file.Line("#include " + IncludeText(file));
  for (const std::string& include : file.Plan().m_setIncludes) file.Line("#include " + include);
  file.Line();
  // Debian builds the engine with its names in a namespace of their own.
  file.Line("#ifdef AS_USE_NAMESPACE");
  file.Line("using namespace AngelScript;");
  file.Line("#endif");
  file.Line();
  WritePlatformTypeMacros(file, platformTypes);
}

}  // namespace tolvane
