/*
 * Builds the generated source as one string and then puts it into the output area. The sections
 * append to one shared FileContext, so the order of the calls is the order of the file, and the
 * helpers have to come before the registering function that uses them.
 */
#include "as2/file_writer.h"

#include <cctype>
#include <utility>

#include "as2/checks_section.h"
#include "as2/file_context.h"
#include "as2/fixed_text_section.h"
#include "as2/includes_section.h"
#include "as2/left_out_section.h"
#include "as2/registration_section.h"
#include "as2/selection.h"
#include "as2/wrappers_section.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

namespace {

// The checks, then what the registering function uses, kept out of the linker's sight
// in an unnamed namespace; nothing when nothing is selected.
void WriteHelpers(FileContext& file) {
  if (file.Selected().m_entries.empty()) return;
  WriteChecks(file);
  file.Line("namespace {");
  file.Line();
  WriteDefaultNamespaceGuard(file);
  WriteValueTypeFlags(file);
  WriteKindTest(file);
  WriteWrappers(file);
  file.Line();
  file.Line("}  // namespace");
  file.Line();
}

std::string FileText(const BindingPlan& plan, const Selection& selection,
                     const As2FileOptions& options) {
  std::string functionName = options.m_functionName.empty()
                                 ? RegisterFunctionName(plan.m_headerName)
                                 : options.m_functionName;
  FileContext file(plan, selection, options, std::move(functionName));
  WriteHeading(file);
  WriteIncludes(file);
  WriteHelpers(file);
  WriteRegisterFunction(file);
  WriteLeftOut(file);
  return file.Text();
}

}  // namespace

std::string RegisterFunctionName(const std::string& headerName) {
  // Without a dot, rfind gives npos and the whole name is the stem. With several, only the text
  // from the last one goes: "a.b.h" leaves "a.b" and gives RegisterAB.
  std::string stem = headerName.substr(0, headerName.rfind('.'));
  std::string name = "Register";
  bool upper = true;
  for (char c : stem) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
      upper = true;
      continue;
    }
    // A digit is unchanged by toupper but still counts as the start of its part, so "3d" stays
    // "3d".
    name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    upper = false;
  }
  return name == "Register" ? "RegisterHeader" : name;
}

void WriteAs2File(const BindingTree& tree, const BindingPlan& plan, const As2FileOptions& options,
                  OutputArea& output) {
  // The temporary selection lives until FileText has returned a string of its own, as FileContext
  // only refers to it. The text is complete before the output is cleared, so an exception while
  // building it leaves the old content.
  std::string text = FileText(plan, Select(tree, plan), options);
  DrawingSuspended<OutputArea> suspended(output);
  output.Clear();
  output.Append(text);
}

}  // namespace tolvane
