#ifndef TOLVANE_AS2_FILE_CONTEXT_H_
#define TOLVANE_AS2_FILE_CONTEXT_H_

#include <map>
#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "as2/file_options.h"
#include "as2/selection.h"
#include "as2/wrapper_names.h"

namespace tolvane {

// What every section of the AngelScript 2 file reads, and the text they write to. It
// refers to |plan|, |selection| and |options|, which must outlive it.
class FileContext {
 public:
  // |functionName| is the registering function's name, as the options resolve it.
  FileContext(const BindingPlan& plan, const Selection& selection, const As2FileOptions& options,
              std::string functionName);
  FileContext(const FileContext&) = delete;
  FileContext& operator=(const FileContext&) = delete;

  const BindingPlan& Plan() const { return m_plan; }
  const Selection& Selected() const { return m_selection; }
  const As2FileOptions& Options() const { return m_options; }
  const std::string& FunctionName() const { return m_functionName; }
  // The names of the wrappers the file defines for the selected entries.
  const WrapperNames& Wrappers() const { return m_wrappers; }

  // Appends |text| and the line end.
  void Line(const std::string& text = std::string());
  // Appends |text| as it is: wrapper texts end their own lines.
  void Append(const std::string& text) { m_text += text; }
  const std::string& Text() const { return m_text; }

  bool HasValueType() const;
  // Whether a selected class's kind is left to the compiler (ClassPlan::m_unshown).
  bool HasDecidedKind() const;
  // The selected entries of class |id|, itself first, in tree order.
  const std::vector<const SelectedEntry*>& EntriesOf(ClassId id) const;

 private:
  const BindingPlan& m_plan;
  const Selection& m_selection;
  const As2FileOptions& m_options;
  std::string m_functionName;
  WrapperNames m_wrappers;
  // The selected entries by the class they belong to.
  std::map<ClassId, std::vector<const SelectedEntry*>> m_entriesOf;
  std::string m_text;
};

// Keeps the lines written to |file| while it lives to the platforms of |platforms|:
// between "#if" and "#endif" lines, unless that is everywhere.
class PlatformLines {
 public:
  PlatformLines(FileContext& file, const PlatformSet& platforms);
  ~PlatformLines();
  PlatformLines(const PlatformLines&) = delete;
  PlatformLines& operator=(const PlatformLines&) = delete;

 private:
  FileContext& m_file;
  bool m_conditional;
};

}  // namespace tolvane

#endif  // TOLVANE_AS2_FILE_CONTEXT_H_
