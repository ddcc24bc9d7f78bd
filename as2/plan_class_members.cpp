#include "as2/plan_class_members.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "as2/calling_convention.h"
#include "as2/object_kind.h"
#include "as2/operator_table.h"
#include "as2/plan_names.h"
#include "as2/plan_signature.h"
#include "as2/script_type_mapping.h"
#include "as2/special_members.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// "operator bool" returns what it converts to, though Universal Ctags reports no type.
CppFunction WithConversionType(const CppFunction& function) {
  CppFunction resolved = function;
  if (resolved.m_returnType.empty() && function.m_name.compare(0, 9, "operator ") == 0 &&
      !IsOperatorName(function.m_name))
    resolved.m_returnType = function.m_name.substr(9);
  return resolved;
}

// Tells which inherited members a derived class hides: a member name declared by a
// class hides that name in every class it derives from, whatever the access, and
// every class has an assignment operator of its own, declared or implicit.
class HiddenNames {
 public:
  HiddenNames(const HeaderModel& model, const CppClass& cls) : m_chain(BaseChain(model, cls)) {}

  bool Hides(const CppFunction& function) const {
    return Hides(function.m_scope, function.m_name) ||
           (function.m_name == "operator =" &&
            function.m_scope != m_chain.front()->QualifiedName());
  }
  bool Hides(const CppVariable& variable) const { return Hides(variable.m_scope, variable.m_name); }

  // Why an inherited member is not public in the class: a class between takes its name
  // from a base with a using-declaration that is not public. Empty when none does.
  template <typename Member>
  std::string NotPublicReason(const Member& member) const {
    for (const CppClass* cls : m_chain) {
      if (cls->QualifiedName() == member.m_scope) return "";
      const CppUsing* taken = TakenByUsing(*cls, member.m_name);
      if (taken && taken->m_access != Access::kPublic)
        return std::string(taken->m_access == Access::kPrivate ? "private" : "protected") + " in " +
               cls->QualifiedName() + ", whose using-declaration takes it from its base";
    }
    return "";
  }

 private:
  static const CppUsing* TakenByUsing(const CppClass& cls, const std::string& name) {
    for (const CppUsing& taken : cls.m_usings)
      if (taken.m_name == name) return &taken;
    return nullptr;
  }

  // Whether a class in the chain before the one named |scope| declares |name|; one that
  // takes |name| from its base with "using Base::name;" keeps the base's members.
  bool Hides(const std::string& scope, const std::string& name) const {
    for (const CppClass* cls : m_chain) {
      if (cls->QualifiedName() == scope) return false;
      if (TakenByUsing(*cls, name)) continue;
      for (const CppFunction& function : cls->m_functions)
        if (function.m_name == name) return true;
      for (const CppVariable& variable : cls->m_variables)
        if (variable.m_name == name) return true;
    }
    return false;
  }

  std::vector<const CppClass*> m_chain;
};

// Plans the members of the registered classes.
class ClassMemberPlanner {
 public:
  explicit ClassMemberPlanner(PlanningState& state) : m_state(state) {}

  // The class's own entry, which heads its list: the tree puts what follows under it.
  void PlanClass(ClassId id) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    PlanEntry entry = NewClassEntry(PlanEntry::kClass, id, plan.m_namespace);
    entry.m_label = plan.m_scriptName;
    entry.m_cppName = plan.m_cppName;
    entry.m_description = plan.m_cppName;
    AddMember(id, std::move(entry));
  }

  void PlanMembers(ClassId id) {
    const CppClass& cls = *m_state.m_classOf[id.Index()];
    PlanConstructors(id, cls);
    HiddenNames hidden(m_state.m_model, cls);
    for (const CppVariable* variable : PublicVariables(m_state.m_model, cls)) {
      std::string notPublic = hidden.NotPublicReason(*variable);
      if (!notPublic.empty())
        m_state.LeaveOut(QualifiedName(cls.QualifiedName(), variable->m_name), notPublic);
      else if (!hidden.Hides(*variable))
        PlanMemberVariable(id, *variable);
    }
    PlanMemberFunctions(id, cls, hidden);
    PlanCasts(id, cls);
  }

 private:
  // A reference type and the reference type it derives from convert as in C++: a
  // handle to the derived class is one to its base without a cast, and a handle to a
  // polymorphic base casts down to the derived class, null when it is another one.
  void PlanCasts(ClassId id, const CppClass& cls) {
    const ClassPlan& derived = m_state.m_plan.ClassOf(id);
    const CppClass* base = FirstBase(m_state.m_model, cls);
    ClassId baseId = base ? m_state.FindClass(base->QualifiedName()) : ClassId();
    if (derived.m_kind == ObjectKind::kValue || !baseId.Valid()) return;
    const ClassPlan& basePlan = m_state.m_plan.ClassOf(baseId);
    if ((basePlan.m_kind == ObjectKind::kCountedReference) !=
        (derived.m_kind == ObjectKind::kCountedReference))
      return;
    AddMember(id, CastEntry(id, baseId, PlanObjectFunction::kUpcast, "opImplCast"));
    if (IsPolymorphic(m_state.m_model, *base))
      AddMember(baseId, CastEntry(baseId, id, PlanObjectFunction::kDowncast, "opCast"));
  }

  PlanEntry CastEntry(ClassId from, ClassId to, PlanObjectFunction::Wrapper wrapper,
                      const char* scriptName) {
    const ClassPlan& source = m_state.m_plan.ClassOf(from);
    const ClassPlan& target = m_state.m_plan.ClassOf(to);
    PlanEntry entry = NewClassEntry(PlanEntry::kObjectFunction, from, source.m_namespace);
    std::string handle = ScriptTypeName(target.m_cppName, source.m_namespace) + "@";
    entry.m_label = handle + " " + scriptName + "()";
    entry.m_call.m_scriptName = scriptName;
    entry.m_call.m_scriptReturn.m_script = handle;
    entry.m_object.m_wrapper = wrapper;
    entry.m_object.m_castClass = to;
    entry.m_object.m_objectFirst = false;
    entry.m_cppName = scriptName;
    entry.m_call.m_cppParameters = "(" + source.m_cppName + " *)";
    entry.m_call.m_cppReturn = target.m_cppName + " *";
    entry.m_mentions.push_back(target.m_cppName);
    entry.m_description = source.m_cppName + " to " + target.m_cppName;
    return entry;
  }

  void PlanConstructors(ClassId id, const CppClass& cls) {
    ClassPlan& plan = m_state.m_plan.ClassOf(id);
    SpecialMembers special = FindSpecialMembers(cls);
    bool abstract = std::any_of(cls.m_functions.begin(), cls.m_functions.end(),
                                [](const CppFunction& f) { return f.m_pure; });
    for (const CppFunction& function : cls.m_functions) {
      if (function.m_name != cls.m_name || function.m_access != Access::kPublic) continue;
      std::string what = DescribeFunction(function);
      if (function.m_deleted) continue;
      if (function.m_deprecated)
        m_state.LeaveOut(what, kDeprecatedReason);
      else if (plan.m_kind == ObjectKind::kUncountedReference)
        m_state.LeaveOut(what, "scripts receive " + plan.m_cppName + " from the application (" +
                                   plan.m_kindReason + ")");
      else if (abstract)
        m_state.LeaveOut(what, plan.m_cppName + " is abstract");
      else
        PlanConstructor(id, function);
    }
    if (plan.m_kind == ObjectKind::kUncountedReference || abstract) return;
    // What the compiler declares by itself; the generated file checks it exists.
    if (!special.m_declaresConstructor) {
      CppFunction implicitDefault;
      implicitDefault.m_name = cls.m_name;
      implicitDefault.m_scope = plan.m_cppName;
      implicitDefault.m_signature = "()";
      plan.m_implicitDefaultConstructor = plan.m_kind == ObjectKind::kValue;
      PlanConstructor(id, implicitDefault);
    }
    if (plan.m_kind != ObjectKind::kValue) return;
    if (special.UsesImplicitCopyConstructor()) {
      CppFunction implicitCopy;
      implicitCopy.m_name = cls.m_name;
      implicitCopy.m_scope = plan.m_cppName;
      implicitCopy.m_signature = "(const " + cls.m_name + " & other)";
      PlanConstructor(id, implicitCopy);
    }
    if (special.UsesImplicitCopyAssignment()) {
      CppFunction implicitAssign;
      implicitAssign.m_name = "operator =";
      implicitAssign.m_scope = plan.m_cppName;
      implicitAssign.m_returnType = cls.m_name + " &";
      implicitAssign.m_signature = "(const " + cls.m_name + " & other)";
      // A class whose kind the compiler decides may have none: the wrapper that assigns
      // is written only where it is a value type.
      if (plan.m_unshown.empty())
        PlanMethod(id, implicitAssign, "opAssign");
      else
        PlanAssignment(id, implicitAssign);
    }
  }

  void PlanConstructor(ClassId id, const CppFunction& function) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    MappedSignature signature = MapSignature(m_state, function, plan.m_namespace, false, -1);
    if (!signature.m_reason.empty())
      return m_state.LeaveOut(DescribeFunction(function), signature.m_reason);
    // The engine's compiler fails an assertion on "Label l;" when the only constructor
    // it can call without arguments takes defaults. One that takes none is registered
    // beside it, and its first default goes, so that "Label()" calls only that one.
    const CppSignature& parsed = m_state.m_signatures.Parse(function.m_signature);
    bool onlyDefaults =
        !parsed.m_parameters.empty() &&
        std::all_of(parsed.m_parameters.begin(), parsed.m_parameters.end(),
                    [](const CppParameter& p) { return !p.m_defaultValue.empty(); });
    if (onlyDefaults) signature.m_scriptParameters.front() = signature.m_types.front()->m_script;
    PlanEntry entry = NewClassEntry(PlanEntry::kConstructor, id, plan.m_namespace);
    entry.m_label = plan.m_scriptName + "(" + JoinWithCommas(signature.m_scriptParameters) + ")";
    entry.m_call.m_scriptName = plan.m_scriptName;
    entry.m_call.m_cppParameters = "(" + JoinWithCommas(signature.m_cppTypes) + ")";
    CopySignatureToEntry(m_state, signature, function, &entry);
    AddMember(id, std::move(entry));
    if (!onlyDefaults) return;
    CppFunction withoutArguments = function;
    withoutArguments.m_signature = "()";
    PlanConstructor(id, withoutArguments);
  }

  void PlanMemberVariable(ClassId id, const CppVariable& variable) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    std::string what = QualifiedName(variable.m_scope, variable.m_name);
    if (variable.m_type.find(':') != std::string::npos &&
        variable.m_type.find("::") == std::string::npos)
      return m_state.LeaveOut(what, "a bit-field has no address");
    bool isStatic = variable.m_static;
    std::string ns = isStatic ? plan.m_cppName : plan.m_namespace;
    const MappedType& type = m_state.m_types.Map(variable.m_type, variable.m_canonicalType,
                                                 variable.m_scope, TypeUse::kProperty, ns);
    if (!type.Mapped()) return m_state.LeaveOut(what, type.m_reason);
    if (IsReservedInScripts(variable.m_name))
      return m_state.LeaveOut(what, ReservedReason(variable.m_name));
    PlanEntry entry =
        NewClassEntry(isStatic ? PlanEntry::kStaticProperty : PlanEntry::kProperty, id, ns);
    entry.m_label = type.m_script + " " + variable.m_name;
    entry.m_cppName = isStatic ? what : variable.m_name;
    entry.m_description = what;
    CopyTypeNeedsToEntry(m_state, type, &entry);
    AddMember(id, std::move(entry));
  }

  void PlanMemberFunctions(ClassId id, const CppClass& cls, const HiddenNames& hidden) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    for (const CppFunction* function : PublicFunctions(m_state.m_model, cls)) {
      bool inherited = function->m_scope != plan.m_cppName;
      std::string notPublic = hidden.NotPublicReason(*function);
      if (!notPublic.empty()) {
        m_state.LeaveOut(QualifiedName(plan.m_cppName, function->m_name) + function->m_signature,
                         notPublic);
        continue;
      }
      if (hidden.Hides(*function)) continue;
      std::string owner = UnqualifiedName(function->m_scope);
      if (function->m_name == owner || IsDestructorName(function->m_name, owner)) continue;
      if (IsCountingBehaviour(plan, *function)) {
        RecordCountingBehaviour(id, *function);
        continue;
      }
      // A class whose kind the compiler decides looked a value type to the header, in the
      // branch where it is a reference type too.
      bool valueLike = plan.m_kind == ObjectKind::kValue || !plan.m_unshown.empty();
      if (!inherited && function->m_name == "operator =" && valueLike &&
          IsCopyAssignment(*function, cls))
        PlanAssignment(id, *function);
      else
        PlanMemberFunction(id, *function);
    }
  }

  // AddRef and Release of a counted type, taking nothing, are its behaviours, not methods.
  bool IsCountingBehaviour(const ClassPlan& plan, const CppFunction& function) {
    if (plan.m_kind != ObjectKind::kCountedReference) return false;
    bool addRef = function.m_name == "AddRef", release = function.m_name == "Release";
    const CppSignature& signature = m_state.m_signatures.Parse(function.m_signature);
    return (addRef || release) && signature.m_parameters.empty();
  }

  // Records AddRef or Release as the behaviour of class |id|, as asMETHODPR names it;
  // the first found (the most derived) is the one called.
  void RecordCountingBehaviour(ClassId id, const CppFunction& function) {
    ClassPlan& plan = m_state.m_plan.ClassOf(id);
    CountingMethod& slot = function.m_name == "AddRef" ? plan.m_addRef : plan.m_release;
    if (!slot.m_parameters.empty()) return;
    const CppSignature& signature = m_state.m_signatures.Parse(function.m_signature);
    const MappedType& type =
        m_state.m_types.Map(function.m_returnType, function.m_scope, TypeUse::kReturn, "");
    slot.m_parameters = signature.m_const ? "() const" : "()";
    slot.m_return = type.m_cpp.empty() ? function.m_returnType : type.m_cpp;
  }

  static bool IsCopyAssignment(const CppFunction& function, const CppClass& cls) {
    return ClassifyMember(function, cls) == SpecialMember::kCopyAssignment;
  }

  void PlanMemberFunction(ClassId id, const CppFunction& function) {
    std::string what = DescribeFunction(function);
    if (function.m_deleted) return m_state.LeaveOut(what, "deleted");
    if (function.m_deprecated) return m_state.LeaveOut(what, kDeprecatedReason);
    if (function.m_template) return m_state.LeaveOut(what, "a member function template");
    const CppSignature& signature = m_state.m_signatures.Parse(function.m_signature);
    if (signature.m_refQualified) {
      // An lvalue-only copy assignment, which the clang reader reports as such, is still
      // the class's assignment: the wrapper assigns to the object as C++ code does.
      if (IsCopyAssignment(function, *m_state.m_classOf[id.Index()]))
        return PlanAssignment(id, function);
      return m_state.LeaveOut(what, "a ref-qualified member function");
    }
    if (function.m_static) {
      if (IsOperatorName(function.m_name)) return m_state.LeaveOut(what, "a static operator");
      return PlanStatic(id, function);
    }
    if (IsOperatorName(function.m_name)) {
      const OperatorRow* row =
          FindOperator(function.m_name, static_cast<int>(signature.m_parameters.size()));
      if (!row || !row->m_script)
        return m_state.LeaveOut(what, row ? row->m_reason : "scripts have no such operator");
      std::string script = row->m_script;
      if (script == "opPostInc" || script == "opPostDec") return PlanPostfix(id, function, script);
      return PlanMethod(id, function, script);
    }
    if (function.m_name.compare(0, 9, "operator ") == 0)
      return PlanMethod(id, function, function.m_explicit ? "opConv" : "opImplConv");
    if (IsReservedInScripts(function.m_name))
      return m_state.LeaveOut(what, ReservedReason(function.m_name));
    PlanMethod(id, function, function.m_name);
  }

  void PlanMethod(ClassId id, const CppFunction& function, const std::string& scriptName) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    CppFunction resolved = WithConversionType(function);
    MappedSignature signature = MapSignature(m_state, resolved, plan.m_namespace, true, -1);
    if (!signature.m_reason.empty())
      return m_state.LeaveOut(DescribeFunction(function), signature.m_reason);
    PlanEntry entry = NewClassEntry(PlanEntry::kMethod, id, plan.m_namespace);
    DeclareScriptFunction(&entry, signature, scriptName);
    entry.m_cppName = CppFunctionName(function.m_name);
    entry.m_call.m_cppParameters =
        "(" + JoinWithCommas(signature.m_cppTypes) + ")" + (signature.m_const ? " const" : "");
    entry.m_call.m_cppReturn = signature.m_types.front()->m_cpp;
    CopySignatureToEntry(m_state, signature, function, &entry);
    AddMember(id, std::move(entry));
  }

  // C++'s postfix form takes an int that only tells it apart; scripts call it with none,
  // so a wrapper takes the object and calls it.
  void PlanPostfix(ClassId id, const CppFunction& function, const std::string& scriptName) {
    CppFunction withoutTag = function;
    withoutTag.m_signature = "()";
    PlanWrapped(id, function, withoutTag, scriptName,
                scriptName == "opPostInc" ? PlanObjectFunction::kPostIncrement
                                          : PlanObjectFunction::kPostDecrement);
  }

  // A copy assignment the class declares may take only lvalues ("Grid &operator=(const
  // Grid &) &"), which Universal Ctags does not report, and its member pointer is then
  // of another type than asMETHODPR names: a wrapper assigns to the object as C++ code
  // does, whichever it is.
  void PlanAssignment(ClassId id, const CppFunction& function) {
    PlanWrapped(id, function, function, "opAssign", PlanObjectFunction::kAssign);
  }

  // |function| called by a wrapper that takes the object first, then the parameters of
  // |mapped|, |function| as scripts see it.
  void PlanWrapped(ClassId id, const CppFunction& function, const CppFunction& mapped,
                   const std::string& scriptName, PlanObjectFunction::Wrapper wrapper) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    MappedSignature signature = MapSignature(m_state, mapped, plan.m_namespace, true, -1);
    if (!signature.m_reason.empty())
      return m_state.LeaveOut(DescribeFunction(function), signature.m_reason);
    PlanEntry entry = NewClassEntry(PlanEntry::kObjectFunction, id, plan.m_namespace);
    DeclareScriptFunction(&entry, signature, scriptName);
    entry.m_cppName = CppFunctionName(function.m_name);
    entry.m_object.m_wrapper = wrapper;
    entry.m_call.m_cppReturn = signature.m_types.front()->m_cpp;
    std::vector<std::string> parameters = signature.m_cppTypes;
    parameters.insert(parameters.begin(), plan.m_cppName + " &");
    entry.m_call.m_cppParameters = "(" + JoinWithCommas(parameters) + ")";
    CopySignatureToEntry(m_state, signature, function, &entry);
    AddMember(id, std::move(entry));
  }

  void PlanStatic(ClassId id, const CppFunction& function) {
    const ClassPlan& plan = m_state.m_plan.ClassOf(id);
    if (IsReservedInScripts(function.m_name))
      return m_state.LeaveOut(DescribeFunction(function), ReservedReason(function.m_name));
    MappedSignature signature = MapSignature(m_state, function, plan.m_cppName, true, -1);
    if (!signature.m_reason.empty())
      return m_state.LeaveOut(DescribeFunction(function), signature.m_reason);
    PlanEntry entry = NewClassEntry(PlanEntry::kStaticMethod, id, plan.m_cppName);
    DeclareScriptFunction(&entry, signature, function.m_name);
    entry.m_cppName = QualifiedName(function.m_scope, function.m_name);
    entry.m_call.m_cppParameters = "(" + JoinWithCommas(signature.m_cppTypes) + ")";
    entry.m_call.m_cppReturn = signature.m_types.front()->m_cpp;
    CopySignatureToEntry(m_state, signature, function, &entry);
    AddMember(id, std::move(entry));
  }

  // Adds |entry| to class |id|'s entries, unless no calling convention can call it.
  void AddMember(ClassId id, PlanEntry entry) {
    if (ChooseCallingConvention(m_state, &entry))
      m_state.Add(m_state.m_classEntries[id.Index()], std::move(entry));
  }

  PlanningState& m_state;
};

}  // namespace

void PlanClassMembers(PlanningState& state) {
  ClassMemberPlanner planner(state);
  size_t count = state.m_plan.m_classes.size();
  for (size_t i = 0; i < count; ++i) {
    // Room for the class, its members and the few behaviours made for it, so that its
    // large entries are not moved as the list grows.
    const CppClass& cls = *state.m_classOf[i];
    state.m_classEntries[i].reserve(cls.m_variables.size() + cls.m_functions.size() + 4);
    state.m_header = cls.m_header;
    planner.PlanClass(ClassId{static_cast<int>(i)});
  }
  // Every class is headed by its own entry before any is planned: a class's cast down
  // to a derived class declared before it joins its list from the derived class.
  for (size_t i = 0; i < count; ++i) {
    state.m_header = state.m_classOf[i]->m_header;
    planner.PlanMembers(ClassId{static_cast<int>(i)});
  }
}

}  // namespace tolvane
