/*
 * Writes static_asserts into a generated source file, so that what the plan took from a header
 * about its classes and enums is tested by the compiler that builds the bindings. Helpers append
 * text lines to a Checks vector, and the two public writers then send those lines to the
 * FileContext in order. WriteChecks covers value classes shown in full, register hints and enum
 * sizes. WriteKindTest covers classes with parts the header does not show, whose kind is settled
 * only when the generated file is compiled.
 */
#include "as2/checks_section.h"

#include <set>
#include <string>
#include <vector>

namespace tolvane {

namespace {

using Checks = std::vector<std::string>;  // lines of static_asserts

// Gathers names over the selected entries alone, so a class passed by value only by an entry that
// was not selected gets no register check. The set drops repeats and is looked up by C++ name in
// WriteChecks.
std::set<std::string> ValueClassesPassedByValue(const FileContext& file) {
  std::set<std::string> classes;
  for (const SelectedEntry& selected : file.Selected().m_entries)
    for (const std::string& name : selected.m_entry->m_valueClasses) classes.insert(name);
  return classes;
}

// True only while a constructor without parameters is still among the class's entries. Once that
// entry is unticked nothing depends on default construction, which is why the assertion's message
// can offer unticking as the remedy.
bool HasImplicitDefaultConstructor(const FileContext& file, ClassId id) {
  if (!file.Plan().ClassOf(id).m_implicitDefaultConstructor) return false;
  for (const SelectedEntry* selected : file.EntriesOf(id))
    if (selected->m_entry->m_kind == PlanEntry::kConstructor &&
        selected->m_entry->m_call.m_parameters.empty())
      return true;
  return false;
}

// A default constructor the class must have where it is a value type.
void AddDefaultConstructorCheck(const FileContext& file, ClassId id, const std::string& holds,
                                Checks* checks) {
  if (!HasImplicitDefaultConstructor(file, id)) return;
  const ClassPlan& cls = file.Plan().ClassOf(id);
  const std::string& t = cls.m_cppName;
  // The text in holds goes straight before the condition, so it must be empty or end in an
  // operator. With "!IsScriptValue<T>() || " the assertion passes for a class that turns out to be
  // a reference type.
  checks->push_back("static_assert(" + holds + "std::is_default_constructible<" + t + ">::value,");
  checks->push_back("              \"" + t +
                    " has no default constructor: untick its constructor " + cls.m_scriptName +
                    "()\");");
}

void AddValueTypeChecks(const FileContext& file, ClassId id, Checks* checks) {
  const ClassPlan& cls = file.Plan().ClassOf(id);
  const std::string& t = cls.m_cppName;
  // One assertion spans several vector elements, so these pushes must stay adjacent and in this
  // order.
  checks->push_back("static_assert(std::is_copy_constructible<" + t +
                    ">::value && std::is_copy_assignable<" + t + ">::value &&");
  checks->push_back("                  std::is_destructible<" + t +
                    ">::value && !std::is_polymorphic<" + t + ">::value,");
  checks->push_back("              \"" + t +
                    " is registered as a value type, which scripts copy and "
                    "destroy: it must be copyable and destructible, without virtual functions; "
                    "untick it, or give it AddRef and Release to make it a reference type\");");
  AddDefaultConstructorCheck(file, id, "", checks);
}

// Checks only what ChooseCallingConvention relied on when it left a call native. Mixed classes,
// and trivial ones that are unknown or over 16 bytes, go through the generic convention, where no
// hint matters.
void AddRegisterCheck(const ClassPlan& cls, Checks* checks) {
  const std::string& t = cls.m_cppName;
  const ValueLayout& layout = cls.m_layout;
  bool hinted =
      layout.m_hint == RegisterHint::kAllInts || layout.m_hint == RegisterHint::kAllFloats;
  if (hinted && layout.m_size <= 16) {
    // The compiler that read the header may have taken other branches of #if than the
    // one that builds the file.
    const char* why = layout.m_compilerLayout ? " is not the size it had when the header was read"
                                              : " is larger than the members its header shows";
    // A class of two 4-byte floats planned as 8 bytes yields sizeof(T) == 8; a member the plan
    // missed that makes it 12 stops the build.
    checks->push_back("static_assert(sizeof(" + t + ") == " + std::to_string(layout.m_size) + ",");
    checks->push_back("              \"" + t + why +
                      ", so its register hint may be wrong: untick what passes it by value\");");
  } else if (layout.m_hint == RegisterHint::kUnknown && layout.m_nonTrivial) {
    // The plan took this class to be passed by address because its copying is not trivial. If the
    // compiler finds both copy and destruction trivial, that assumption fails, and so does the
    // assertion.
    checks->push_back("static_assert(!std::is_trivially_copy_constructible<" + t +
                      ">::value || !std::is_trivially_destructible<" + t + ">::value,");
    checks->push_back("              \"" + t +
                      " travels in registers that the engine cannot be told "
                      "of: untick what passes it by value\");");
  }
}

void AddEnumCheck(const EnumPlan& e, Checks* checks) {
  if (!e.m_checkSize) return;
  checks->push_back("static_assert(sizeof(" + e.m_cppName + ") == sizeof(int),");
  checks->push_back("              \"" + e.m_cppName +
                    " is not as wide as an int, as the enums of "
                    "scripts are: untick it\");");
}

void WriteRegisterChecks(FileContext& file, const Checks& registerChecks, bool compilerLayout) {
  if (registerChecks.empty()) return;
  // The _WIN64 test is needed because some Windows compilers define __x86_64__ too, while Windows
  // has its own calling convention.
  file.Line("#if defined(__x86_64__) && !defined(_WIN64)");
  file.Line("// x86-64 System V passes small trivially copyable classes in registers, and the");
  file.Line("// engine must be told which kind: the register hints come from the members the");
  if (compilerLayout)
    file.Line("// header shows, where the compiler that read it laid them out, and these checks");
  file.Line(compilerLayout ? "// hold the classes to them."
                           : "// header shows, and these checks hold the classes to them.");
  for (const std::string& check : registerChecks) file.Line(check);
  file.Line("#endif");
}

}  // namespace

void WriteChecks(FileContext& file) {
  // Register checks are kept apart because they alone go inside the platform #if.
  Checks checks, registerChecks;
  bool compilerLayout = false;
  std::set<std::string> byValue = ValueClassesPassedByValue(file);
  for (const auto& [id, name] : file.Selected().m_classNames) {
    const ClassPlan& cls = file.Plan().ClassOf(id);
    if (cls.m_kind != ObjectKind::kValue) continue;
    // Classes with unshown parts are skipped here, since they may legitimately prove to be
    // reference types; WriteKindTest tests their default constructors conditionally.
    if (cls.m_unshown.empty()) AddValueTypeChecks(file, id, &checks);
    if (!byValue.count(cls.m_cppName)) continue;
    AddRegisterCheck(cls, &registerChecks);
    // A single class laid out by the compiler is enough to change the wording of the shared
    // comment.
    compilerLayout = compilerLayout || cls.m_layout.m_compilerLayout;
  }
  for (const auto& [id, name] : file.Selected().m_enumNames)
    AddEnumCheck(file.Plan().EnumOf(id), &checks);
  if (checks.empty() && registerChecks.empty()) return;
  file.Line(
      "// What the registration assumes of the header's types. A wrong guess stops the build");
  file.Line("// here, instead of misbehaving in a script.");
  for (const std::string& check : checks) file.Line(check);
  WriteRegisterChecks(file, registerChecks, compilerLayout);
  file.Line();
}

void WriteKindTest(FileContext& file) {
  if (!file.HasDecidedKind()) return;
  file.Line(
      "// Whether scripts may hold T as a value type, which they copy and destroy: where the");
  file.Line("// header does not show all of a class (a base or a member another header declares),");
  file.Line("// the compiler decides, and a class it finds no value type is a reference type that");
  file.Line("// scripts receive from the application.");
  file.Line("template <typename T>");
  file.Line("constexpr bool IsScriptValue() {");
  file.Line(
      "  return std::is_copy_constructible<T>::value && std::is_copy_assignable<T>::value &&");
  file.Line("         std::is_destructible<T>::value && !std::is_polymorphic<T>::value;");
  file.Line("}");
  // These assertions call IsScriptValue, so they must come after the template in the generated
  // file.
  Checks checks;
  for (const auto& [id, name] : file.Selected().m_classNames)
    if (!file.Plan().ClassOf(id).m_unshown.empty())
      AddDefaultConstructorCheck(
          file, id, "!IsScriptValue<" + file.Plan().ClassOf(id).m_cppName + ">() || ", &checks);
  for (const std::string& check : checks) file.Line(check);
  file.Line();
}

}  // namespace tolvane
