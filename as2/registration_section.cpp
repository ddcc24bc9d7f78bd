/*
 * Writes the C++ function that registers a file's selected plan entries with the script engine, as
 * one checked engine call after another. Types come first, then enums, each class's behaviours and
 * members, and last the free functions and variables. Two pieces of state run through all of it:
 * the default namespace last written and the "if constexpr" branch now open. A call lands in
 * whatever namespace and branch are current, so each step enters both before it writes and leaves
 * no branch open at its end.
 */
#include "as2/registration_section.h"

#include <string>
#include <vector>

#include "as2/object_kind.h"
#include "as2/plan_branches.h"
#include "as2/source_text.h"
#include "as2/value_layout.h"
#include "as2/wrapper_names.h"

namespace tolvane {

namespace {

// Writes the registering function's body, switching the engine's default namespace
// only when the next call needs another.
class RegistrationWriter {
 public:
  explicit RegistrationWriter(FileContext& file)
      : m_file(file), m_plan(file.Plan()), m_selection(file.Selected()) {}

  // All types and enums are registered before any member or function, because the engine must know
  // a type before a declaration can name it, and a class's method may take a class that comes
  // later.
  void Write() {
    WriteTypes();
    WriteEnums();
    for (const auto& [id, name] : m_selection.m_classNames) WriteClassMembers(id);
    WriteGlobals();
  }

 private:
  void Section(const std::string& title) {
    m_file.Line();
    m_file.Line("  // " + title);
  }

  // |call| is a whole call with its own closing bracket; the one added here closes the assignment.
  // SetDefaultNamespace("geo") becomes: if ((r = engine->SetDefaultNamespace("geo")) < 0) return
  // r; The generated function thus stops at the first call the engine refuses.
  void Call(const std::string& call) {
    m_file.Line((m_branch.empty() ? "  " : "    ") + std::string("if ((r = engine->") + call +
                ") < 0) return r;");
  }

  // What holds where |conditions| do, as the compiler tells it.
  std::string KindTest(const std::vector<KindCondition>& conditions) const {
    // A condition on geo::Point reads "IsScriptValue<geo::Point>()" where it must be a value type
    // and "!IsScriptValue<geo::Point>()" where it must not; several are joined by &&.
    std::string test;
    for (const KindCondition& condition : conditions)
      test += (test.empty() ? "" : " && ") + std::string(condition.m_value ? "" : "!") +
              "IsScriptValue<" + m_plan.ClassOf(condition.m_class).m_cppName + ">()";
    return test;
  }

  // Puts the calls that follow under |conditions|, in a branch the compiler keeps only
  // where they hold; none: outside branches.
  void EnterBranch(const std::vector<KindCondition>& conditions) {
    // Neighbouring entries under equal conditions share one branch. Otherwise the open one is
    // closed before the next opens, so branches written here never nest.
    if (conditions == m_branch) return;
    if (!m_branch.empty()) m_file.Line("  }");
    if (!conditions.empty()) m_file.Line("  if constexpr (" + KindTest(conditions) + ") {");
    m_branch = conditions;
  }

  // Registers |entry| with |call| on the platforms it is registered on.
  void CallFor(const PlanEntry& entry, const std::string& call) {
    // |lines| has to stay in scope while Call writes, so it is a named local and not a temporary.
    PlatformLines lines(m_file, entry.m_platforms);
    Call(call);
  }

  // Callers enter the namespace before the branch. A change of namespace closes the open branch,
  // so in the other order the entry's call would be written outside its conditions.
  void EnterNamespace(const std::string& name) {
    // The flag makes the first call write the namespace even if |name| equals what m_namespace
    // starts with.
    if (m_namespaceSet && name == m_namespace) return;
    // Every branch sees the namespace, which is set outside them.
    EnterBranch({});
    Call("SetDefaultNamespace(" + CppStringLiteral(name) + ")");
    m_namespace = name;
    m_namespaceSet = true;
  }

  // The last bracket closes the Register call that the caller has begun, so callers add nothing
  // after it.
  std::string GenericFunction(const PlanEntry& entry) const {
    return "asFUNCTION(" + Wrapper(entry) + "), asCALL_GENERIC)";
  }

  // The wrapper |entry| registers as the file names it, with the template arguments of
  // its branch; empty when the engine calls what the entry names itself. Arguments
  // holding a comma go in brackets, which keep them one argument of asFUNCTION.
  std::string Wrapper(const PlanEntry& entry) const {
    const std::string& name = m_file.Wrappers().Of(entry);
    // Arguments added to an empty name would make it non-empty, and ObjectFunctionName relies on
    // the empty result to fall back to the operator itself.
    if (name.empty()) return name;
    std::string arguments = BranchArguments(entry, m_plan);
    return arguments.find(',') == std::string::npos ? name + arguments
                                                    : "(" + name + arguments + ")";
  }

  void WriteTypes() {
    Section("Types");
    for (const auto& [id, name] : m_selection.m_classNames) {
      const ClassPlan& cls = m_plan.ClassOf(id);
      EnterNamespace(cls.m_namespace);
      if (!cls.m_unshown.empty()) {
        WriteDecidedType(id, name);
        continue;
      }
      Call(TypeCall(cls, name, cls.m_kind));
    }
    EnterBranch({});
  }

  // |kind| is passed apart from |cls| because WriteDecidedType asks for both kinds of one class.
  // Reference types are registered with size 0, as the engine does not allocate them;
  // asOBJ_NOCOUNT tells it to expect no counting behaviours.
  static std::string TypeCall(const ClassPlan& cls, const std::string& name, ObjectKind kind) {
    std::string flags = kind == ObjectKind::kValue ? "ValueTypeFlags<" + cls.m_cppName + ">(" +
                                                         RegisterHintFlag(cls.m_layout.m_hint) + ")"
                        : kind == ObjectKind::kCountedReference ? "asOBJ_REF"
                                                                : "asOBJ_REF | asOBJ_NOCOUNT";
    std::string size = kind == ObjectKind::kValue ? "sizeof(" + cls.m_cppName + ")" : "0";
    return "RegisterObjectType(" + CppStringLiteral(name) + ", " + size + ", " + flags + ")";
  }

  // A class whose kind the compiler decides is registered as a value type in one branch
  // and as a reference type it does not count in the other.
  void WriteDecidedType(ClassId id, const std::string& name) {
    const ClassPlan& cls = m_plan.ClassOf(id);
    EnterBranch({});
    m_file.Line("  // " + CommentText(cls.m_cppName + ": " + cls.m_unshown + "."));
    // The "else" is written by hand while m_branch still holds the value condition. That keeps the
    // second call indented and lets the last EnterBranch write the one closing brace for both
    // halves.
    EnterBranch({KindCondition{id, true}});
    Call(TypeCall(cls, name, ObjectKind::kValue));
    m_file.Line("  } else {");
    Call(TypeCall(cls, name, ObjectKind::kUncountedReference));
    EnterBranch({});
  }

  void WriteEnums() {
    if (m_selection.m_enumNames.empty()) return;
    Section("Enums");
    // The calls follow the selection's order, so an enum's own entry has to come before its values
    // there: the engine refuses a value of an enum it does not know.
    for (const SelectedEntry& selected : m_selection.m_entries) {
      const PlanEntry& entry = *selected.m_entry;
      if (entry.m_kind != PlanEntry::kEnum && entry.m_kind != PlanEntry::kEnumValue) continue;
      const EnumPlan& e = m_plan.EnumOf(entry.m_enum);
      const std::string& name = m_selection.m_enumNames.at(entry.m_enum);
      EnterNamespace(e.m_namespace);
      // The cast is needed for a scoped enum, which does not convert to int by itself. A value
      // above the int range keeps its 32 bits: 4294967295 is registered as -1.
      if (entry.m_kind == PlanEntry::kEnum)
        Call("RegisterEnum(" + CppStringLiteral(name) + ")");
      else
        Call("RegisterEnumValue(" + CppStringLiteral(name) + ", " +
             CppStringLiteral(selected.m_label) + ", static_cast<int>(" + entry.m_cppName + "))");
    }
  }

  void WriteClassMembers(ClassId id) {
    const ClassPlan& cls = m_plan.ClassOf(id);
    Section(cls.m_cppName + " (" + DescribeClassKind(cls) + ")");
    EnterNamespace(cls.m_namespace);
    std::string object = CppStringLiteral(m_selection.m_classNames.at(id));
    WriteBehaviours(id, object);
    bool statics = false;
    for (const SelectedEntry* selected : m_file.EntriesOf(id)) {
      const PlanEntry& entry = *selected->m_entry;
      // WriteTypes has already registered the class itself.
      if (entry.m_kind == PlanEntry::kClass) continue;
      // Statics may need another default namespace than the members, so they are only noted here
      // and written together afterwards.
      if (IsStatic(entry)) {
        statics = true;
        continue;
      }
      EnterBranch(entry.m_onlyIf);
      CallFor(entry, MemberCall(*selected, cls, object));
    }
    EnterBranch({});
    if (statics) WriteStatics(id);
  }

  static bool IsStatic(const PlanEntry& entry) {
    return entry.m_kind == PlanEntry::kStaticMethod || entry.m_kind == PlanEntry::kStaticProperty;
  }

  // What the engine calls to destroy or count the objects of class |id|.
  void WriteBehaviours(ClassId id, const std::string& object) {
    const ClassPlan& cls = m_plan.ClassOf(id);
    bool decided = !cls.m_unshown.empty();
    if (decided) EnterBranch({KindCondition{id, true}});
    if (cls.m_kind == ObjectKind::kValue)
      Call("RegisterObjectBehaviour(" + object +
           ", asBEHAVE_DESTRUCT, \"void f()\", asFUNCTIONPR(" + m_file.Wrappers().Destructor(id) +
           (decided ? "<" + cls.m_cppName + ">" : "") + ", (" +
           ParameterTypes(DestructWrapperParameters()) + "), void), asCALL_CDECL_OBJLAST)");
    if (cls.m_kind == ObjectKind::kCountedReference) {
      Call(CountingCall(object, "asBEHAVE_ADDREF", cls, "AddRef", cls.m_addRef));
      Call(CountingCall(object, "asBEHAVE_RELEASE", cls, "Release", cls.m_release));
    }
  }

  // The script side is "void f()" whatever the method returns, while asMETHODPR gets the method's
  // real parameters and return type, since it casts to that signature to choose the overload.
  // |method|'s parameters must bring their own brackets.
  static std::string CountingCall(const std::string& object, const char* behaviour,
                                  const ClassPlan& cls, const char* name,
                                  const CountingMethod& method) {
    return "RegisterObjectBehaviour(" + object + ", " + behaviour + ", \"void f()\", asMETHODPR(" +
           cls.m_cppName + ", " + name + ", " + method.m_parameters + ", " + method.m_return +
           "), asCALL_THISCALL)";
  }

  // A class's statics are global in its namespace, so they come after its members.
  void WriteStatics(ClassId id) {
    for (const SelectedEntry* selected : m_file.EntriesOf(id)) {
      const PlanEntry& entry = *selected->m_entry;
      if (!IsStatic(entry)) continue;
      EnterNamespace(entry.m_scriptNamespace);
      EnterBranch(entry.m_onlyIf);
      CallFor(entry, GlobalCall(*selected));
    }
    EnterBranch({});
  }

  std::string MemberCall(const SelectedEntry& selected, const ClassPlan& cls,
                         const std::string& object) const {
    const PlanEntry& entry = *selected.m_entry;
    // Constructors do not use this literal: ConstructorCall builds its own declaration from the
    // label's parameters.
    std::string declaration = DeclarationLiteral(entry, selected.m_label);
    switch (entry.m_kind) {
      case PlanEntry::kConstructor:
        return ConstructorCall(selected, cls, object);
      case PlanEntry::kProperty:
        return "RegisterObjectProperty(" + object + ", " + declaration + ", asOFFSET(" +
               cls.m_cppName + ", " + entry.m_cppName + "))";
      case PlanEntry::kMethod:
        if (entry.m_call.m_generic)
          return "RegisterObjectMethod(" + object + ", " + declaration + ", " +
                 GenericFunction(entry);
        return "RegisterObjectMethod(" + object + ", " + declaration + ", asMETHODPR(" +
               cls.m_cppName + ", " + entry.m_cppName + ", " + entry.m_call.m_cppParameters + ", " +
               entry.m_call.m_cppReturn + "), asCALL_THISCALL)";
      // The calling convention tells the engine whether to pass the object before or after the
      // other arguments, so it has to match the place the C++ function keeps for it.
      default:  // kObjectFunction
        if (entry.m_call.m_generic)
          return "RegisterObjectMethod(" + object + ", " + declaration + ", " +
                 GenericFunction(entry);
        return "RegisterObjectMethod(" + object + ", " + declaration + ", asFUNCTIONPR(" +
               ObjectFunctionName(entry) + ", " + entry.m_call.m_cppParameters + ", " +
               entry.m_call.m_cppReturn + "), " +
               (entry.m_object.m_objectFirst ? "asCALL_CDECL_OBJFIRST)" : "asCALL_CDECL_OBJLAST)");
    }
  }

  // What asFUNCTIONPR names for an object function: its wrapper, or the free operator.
  std::string ObjectFunctionName(const PlanEntry& entry) const {
    std::string wrapper = Wrapper(entry);
    return wrapper.empty() ? entry.m_cppName : wrapper;
  }

  std::string ConstructorCall(const SelectedEntry& selected, const ClassPlan& cls,
                              const std::string& object) const {
    const PlanEntry& entry = *selected.m_entry;
    // Only the label's parameter list is kept: "Point(int x)" gives "void f(int x)" for a value
    // type and "Point@ f(int x)" for a reference type. A label without a bracket stands for no
    // parameters.
    size_t open = selected.m_label.find('(');
    std::string parameters = open == std::string::npos ? "()" : selected.m_label.substr(open);
    bool value = cls.m_kind == ObjectKind::kValue;
    std::string declaration = value
                                  ? "void f" + parameters
                                  : m_selection.m_classNames.at(entry.m_class) + "@ f" + parameters;
    std::string start = "RegisterObjectBehaviour(" + object +
                        (value ? ", asBEHAVE_CONSTRUCT, " : ", asBEHAVE_FACTORY, ") +
                        DeclarationLiteral(entry, declaration) + ", ";
    if (entry.m_call.m_generic) return start + GenericFunction(entry);
    // A value is constructed in memory the engine passes as the last argument, hence void and
    // OBJLAST. A factory is handed no object and returns a pointer to one, hence plain
    // asCALL_CDECL.
    if (value)
      return start + "asFUNCTIONPR(" + Wrapper(entry) + ", (" +
             ParameterTypes(ConstructWrapperParameters(entry)) + "), void), asCALL_CDECL_OBJLAST)";
    return start + "asFUNCTIONPR(" + Wrapper(entry) + ", (" +
           ParameterTypes(entry.m_call.m_parameters) + "), " + cls.m_cppName + " *), asCALL_CDECL)";
  }

  std::string GlobalCall(const SelectedEntry& selected) const {
    const PlanEntry& entry = *selected.m_entry;
    std::string declaration = DeclarationLiteral(entry, selected.m_label);
    if (entry.m_kind == PlanEntry::kStaticProperty || entry.m_kind == PlanEntry::kVariable) {
      const std::string& variable = entry.m_cppName;
      // The tag generator reports a constexpr member without its const; the compiler
      // knows, and makes the declaration const so that scripts cannot write to it.
      if (selected.m_label.compare(0, 6, "const ") != 0)
        declaration = "std::is_const<decltype(" + variable + ")>::value ? \"const \" " +
                      declaration + " : " + declaration;
      // The engine takes a plain void pointer. The static_cast accepts const and non-const
      // variables alike, and the const_cast then drops the const, which only the declaration
      // carries on to scripts.
      return "RegisterGlobalProperty(" + declaration +
             ", const_cast<void *>(static_cast<const void *>(&" + variable + ")))";
    }
    if (entry.m_call.m_generic)
      return "RegisterGlobalFunction(" + declaration + ", " + GenericFunction(entry);
    return "RegisterGlobalFunction(" + declaration + ", asFUNCTIONPR(" + entry.m_cppName + ", " +
           entry.m_call.m_cppParameters + ", " + entry.m_call.m_cppReturn + "), asCALL_CDECL)";
  }

  void WriteGlobals() {
    bool any = false;
    for (const SelectedEntry& selected : m_selection.m_entries) {
      const PlanEntry& entry = *selected.m_entry;
      if (entry.m_kind != PlanEntry::kFunction && entry.m_kind != PlanEntry::kVariable) continue;
      // The title waits for the first matching entry, so a file without functions or variables
      // gets no empty section.
      if (!any) Section("Functions and variables");
      any = true;
      EnterNamespace(entry.m_scriptNamespace);
      EnterBranch(entry.m_onlyIf);
      CallFor(entry, GlobalCall(selected));
    }
    // "return 0;" is written next and must stand outside any branch.
    EnterBranch({});
  }

  FileContext& m_file;
  const BindingPlan& m_plan;
  const Selection& m_selection;
  std::string m_namespace;
  bool m_namespaceSet = false;
  std::vector<KindCondition> m_branch;  // the conditions of the branch open; none: outside
};

}  // namespace

void WriteRegisterFunction(FileContext& file) {
  // With nothing to register, the parameter is left unnamed so that the generated function does
  // not warn of an unused one.
  if (file.Selected().m_entries.empty()) {
    file.Line("int " + file.FunctionName() + "(asIScriptEngine *) { return 0; }");
    return;
  }
  file.Line("int " + file.FunctionName() + "(asIScriptEngine *engine) {");
  // The guard is declared ahead of the calls so that its destructor runs on each early "return r"
  // as well as at the end.
  file.Line("  DefaultNamespaceGuard guard(engine);");
  file.Line("  int r;");
  RegistrationWriter(file).Write();
  file.Line("  return 0;");
  file.Line("}");
}

}  // namespace tolvane
