/*
 * Writes the heading comment and two helpers of the generated source, mostly as fixed lines. The
 * heading adapts to the plan, and the flags helper appears only if the selection has a value type.
 * The helpers use engine and library names, so they rely on the includes written before them.
 */
#include "as2/fixed_text_section.h"

#include "as2/source_text.h"

namespace tolvane {

void WriteHeading(FileContext& file) {
  const BindingPlan& plan = file.Plan();
  // A single header is named, passed through CommentText so that the name cannot break the comment
  // line; a set is counted, for example "the 3 headers included below".
  std::string subject = plan.m_setIncludes.empty()
                            ? CommentText(plan.m_headerName)
                            : "the " + std::to_string(plan.m_setIncludes.size()) +
                                  (plan.m_setIncludes.size() == 1 ? " header" : " headers") +
                                  " included below";
  file.Line("// AngelScript 2 registration of " + subject + ", written by Tolvane.");
  file.Line("//");
  file.Line("// Call " + file.FunctionName() +
            "(engine) once, before scripts are built. It returns the");
  file.Line("// first negative result the engine gives, or 0 when everything is registered.");
  if (file.Plan().m_needsString) {
    file.Line("// It needs the engine's standard string add-on (RegisterStdString) registered");
    file.Line("// first: std::string is the scripts' string.");
  }
  file.Line();
}

// The generated function returns early at the first negative result, so the restoring is left to a
// destructor, which runs on each return. The guard copies the name into a std::string because the
// engine's pointer need not stay valid once the default namespace changes.
void WriteDefaultNamespaceGuard(FileContext& file) {
  file.Line("// Gives the engine back the default namespace it had, however registration ends.");
  file.Line("class DefaultNamespaceGuard {");
  file.Line(" public:");
  file.Line("  explicit DefaultNamespaceGuard(asIScriptEngine *engine)");
  file.Line("      : m_engine(engine), m_namespace(engine->GetDefaultNamespace()) {}");
  file.Line("  ~DefaultNamespaceGuard() { m_engine->SetDefaultNamespace(m_namespace.c_str()); }");
  file.Line("  DefaultNamespaceGuard(const DefaultNamespaceGuard &) = delete;");
  file.Line("  DefaultNamespaceGuard &operator=(const DefaultNamespaceGuard &) = delete;");
  file.Line();
  file.Line(" private:");
  file.Line("  asIScriptEngine *m_engine;");
  file.Line("  std::string m_namespace;");
  file.Line("};");
  file.Line();
}

// The generated template gets the flags from the C++ type itself when the output is compiled. A
// struct of one float also gets asOBJ_POD; one with a std::string member does not, as copying its
// bytes would be wrong.
void WriteValueTypeFlags(FileContext& file) {
  if (!file.HasValueType()) return;
  file.Line("// The engine's flags for a class registered as a value type: the traits of the C++");
  file.Line("// class, whether the engine may copy it as plain memory, and the register hint");
  file.Line("// its native calling convention needs.");
  file.Line("template <typename T>");
  file.Line("asDWORD ValueTypeFlags(asDWORD registerHint) {");
  file.Line("  asDWORD flags = asOBJ_VALUE | asGetTypeTraits<T>() | registerHint;");
  file.Line(
      "  if (std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value)");
  file.Line("    flags |= asOBJ_POD;");
  file.Line("  return flags;");
  file.Line("}");
  file.Line();
}

}  // namespace tolvane
