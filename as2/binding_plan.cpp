#include "as2/binding_plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <unordered_map>

#include "as2/operator_table.h"
#include "as2/script_default_value.h"
#include "as2/script_type_mapping.h"
#include "as2/special_members.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// Words scripts reserve that C++ lets a member be named.
bool IsReservedInScripts(const std::string& name) {
  static const char* const kWords[] = {
      "and",   "cast",  "funcdef",   "import", "in",     "inout",  "int8", "int16",
      "int32", "int64", "interface", "is",     "mixin",  "not",    "null", "or",
      "out",   "uint",  "uint8",     "uint16", "uint32", "uint64", "xor",  "function"};
  return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords);
}

// "operator +=" as C++ names it after "&Class::": "operator+="; "operator bool" stays.
std::string CppFunctionName(const std::string& name) {
  if (!IsOperatorName(name)) return name;
  std::string symbol = name.substr(8);
  while (!symbol.empty() && symbol.front() == ' ') symbol.erase(0, 1);
  bool word = std::isalpha(static_cast<unsigned char>(symbol[0])) != 0;
  return word ? "operator " + symbol : "operator" + symbol;
}

std::string LastComponent(const std::string& qualified) {
  size_t colons = qualified.rfind("::");
  return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

// The reversed forms scripts call when the object is the right-hand operand.
std::string ReversedOperator(const std::string& script) {
  if (script == "opEquals") return script;
  static const char* const kReversible[] = {"opAdd", "opSub", "opMul", "opDiv", "opMod",
                                            "opAnd", "opOr",  "opXor", "opShl", "opShr"};
  for (const char* name : kReversible)
    if (script == name) return script + "_r";
  return {};
}

// Whether an enum of this underlying type (none named: int) is as wide as the engine's.
bool IsIntSized(const std::string& underlying) {
  if (underlying.empty()) return true;
  const ScriptTypeRow* row = FindScriptType(ParseCppType(underlying).m_name);
  return row && row->m_size == 4 && row->m_register == RegisterClass::kInteger;
}

// The signature of one function mapped to the script and back to qualified C++.
struct MappedSignature {
  std::string m_reason;                         // empty when every type maps
  std::vector<std::string> m_scriptParameters;  // "float", "float = 2.0f"
  std::vector<std::string> m_cppTypes;
  std::vector<std::string> m_names;
  std::vector<MappedType> m_types;             // the return type first when there is one
  std::vector<std::string> m_droppedDefaults;  // what the report says of them
  bool m_const = false;
};

class Planner {
 public:
  Planner(const HeaderModel& model, BindingPlan* plan) : m_model(model), m_plan(plan) {}

  void Run() {
    DecideTypes();
    for (size_t i = 0; i < m_plan->m_classes.size(); ++i)
      m_classIndex.emplace(m_plan->m_classes[i].m_cppName, static_cast<int>(i));
    m_types = std::make_unique<TypeMapper>(m_model, m_registered);
    m_classEntries.resize(m_plan->m_classes.size());
    for (size_t i = 0; i < m_plan->m_classes.size(); ++i)
      if (m_plan->m_classes[i].m_kind == ObjectKind::kValue)
        m_plan->m_classes[i].m_layout = ComputeValueLayout(*m_types, *m_classOf[i]);
    for (size_t i = 0; i < m_plan->m_classes.size(); ++i) {
      // Room for the class, its members and the few behaviours made for it, so that its
      // large entries are not moved as the list grows.
      const CppClass& cls = *m_classOf[i];
      m_classEntries[i].reserve(cls.m_variables.size() + cls.m_functions.size() + 4);
      PlanClass(i);
    }
    for (const CppFunction& function : m_model.m_functions) PlanFreeFunction(function);
    for (const CppVariable& variable : m_model.m_variables) PlanVariable(variable);
    Flatten();
  }

 private:
  // --- Which types are registered, and how -------------------------------------------
  void DecideTypes() {
    std::map<std::string, int> simpleNames;
    for (const CppClass& cls : m_model.m_classes) {
      ObjectKindDecision decision = DecideObjectKind(m_model, cls);
      if (decision.m_registered && cls.m_scopeIsClass && !m_registered.count(cls.m_scope))
        decision = {false, ObjectKind::kValue, "inside " + cls.m_scope + ", which is left out"};
      if (!decision.m_registered) {
        if (cls.m_access == Access::kPublic) LeaveOut(cls.QualifiedName(), decision.m_reason);
        continue;
      }
      ClassPlan plan;
      plan.m_cppName = cls.QualifiedName();
      plan.m_scriptName = cls.m_name;
      plan.m_namespace = cls.m_scope;
      plan.m_destructor = "~" + cls.m_name;
      plan.m_kind = decision.m_kind;
      plan.m_kindReason = decision.m_reason;
      ++simpleNames[cls.m_name];
      m_registered[plan.m_cppName] = RegisteredType{false, plan.m_kind, false};
      m_classOf.push_back(&cls);
      m_plan->m_classes.push_back(std::move(plan));
    }
    for (ClassPlan& plan : m_plan->m_classes) {
      plan.m_wrapperStem = plan.m_scriptName;
      if (simpleNames[plan.m_scriptName] > 1) {
        // One underscore for "::": names holding two are reserved to the implementation.
        plan.m_wrapperStem.clear();
        for (size_t i = 0; i < plan.m_cppName.size(); ++i) {
          bool scope = plan.m_cppName.compare(i, 2, "::") == 0;
          plan.m_wrapperStem += scope ? '_' : plan.m_cppName[i];
          if (scope) ++i;
        }
      }
    }
    for (const CppEnum& e : m_model.m_enums) DecideEnum(e);
  }

  void DecideEnum(const CppEnum& e) {
    std::string name = e.QualifiedName();
    const CppClass* owner = m_model.FindClass(e.m_scope);
    if (e.m_access != Access::kPublic) return;
    if (owner && !m_registered.count(e.m_scope)) {
      LeaveOut(name, "inside " + e.m_scope + ", which is left out");
      return;
    }
    m_registered[name] = RegisteredType{true, ObjectKind::kValue, !IsIntSized(e.m_underlyingType)};
    m_plan->m_enums.push_back(EnumPlan{name, e.m_name, e.m_scope, e.m_underlyingType.empty()});
    m_enumOf.push_back(&e);
  }

  // --- Classes -------------------------------------------------------------------------
  void PlanClass(size_t index) {
    ClassPlan& plan = m_plan->m_classes[index];
    const CppClass& cls = *m_classOf[index];
    PlanEntry entry = NewEntry(PlanEntry::kClass, static_cast<int>(index), plan.m_namespace);
    entry.m_label = plan.m_scriptName;
    entry.m_cppName = plan.m_cppName;
    entry.m_description = plan.m_cppName;
    Add(index, std::move(entry));
    PlanConstructors(index, cls);
    HiddenNames hidden(m_model, cls);
    for (const CppVariable* variable : PublicVariables(m_model, cls))
      if (!hidden.Hides(*variable)) PlanMemberVariable(index, *variable);
    PlanMemberFunctions(index, cls);
    PlanCasts(index, cls);
  }

  // A reference type and the reference type it derives from convert as in C++: a
  // handle to the derived class is one to its base without a cast, and a handle to a
  // polymorphic base casts down to the derived class, null when it is another one.
  void PlanCasts(size_t index, const CppClass& cls) {
    const ClassPlan& derived = m_plan->m_classes[index];
    const CppClass* base = FirstBase(m_model, cls);
    int baseIndex = base ? ClassIndex(base->QualifiedName()) : -1;
    if (derived.m_kind == ObjectKind::kValue || baseIndex < 0) return;
    const ClassPlan& basePlan = m_plan->m_classes[static_cast<size_t>(baseIndex)];
    if ((basePlan.m_kind == ObjectKind::kCountedReference) !=
        (derived.m_kind == ObjectKind::kCountedReference))
      return;
    Add(index, CastEntry(index, baseIndex, PlanEntry::kUpcast, "opImplCast"));
    if (IsPolymorphic(m_model, *base))
      Add(static_cast<size_t>(baseIndex),
          CastEntry(static_cast<size_t>(baseIndex), static_cast<int>(index), PlanEntry::kDowncast,
                    "opCast"));
  }

  PlanEntry CastEntry(size_t from, int to, PlanEntry::Wrapper wrapper, const char* scriptName) {
    const ClassPlan& source = m_plan->m_classes[from];
    const ClassPlan& target = m_plan->m_classes[static_cast<size_t>(to)];
    PlanEntry entry =
        NewEntry(PlanEntry::kObjectFunction, static_cast<int>(from), source.m_namespace);
    entry.m_label = ScriptTypeName(target.m_cppName, source.m_namespace) + "@ " + scriptName + "()";
    entry.m_wrapper = wrapper;
    entry.m_castClass = to;
    entry.m_objectFirst = false;
    entry.m_cppName = scriptName;
    entry.m_cppParameters = "(" + source.m_cppName + " *)";
    entry.m_cppReturn = target.m_cppName + " *";
    entry.m_mentions.push_back(target.m_cppName);
    entry.m_description = source.m_cppName + " to " + target.m_cppName;
    return entry;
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
    bool Hides(const CppVariable& variable) const {
      return Hides(variable.m_scope, variable.m_name);
    }

   private:
    // Whether a class in the chain before the one named |scope| declares |name|.
    bool Hides(const std::string& scope, const std::string& name) const {
      for (const CppClass* cls : m_chain) {
        if (cls->QualifiedName() == scope) return false;
        for (const CppFunction& function : cls->m_functions)
          if (function.m_name == name) return true;
        for (const CppVariable& variable : cls->m_variables)
          if (variable.m_name == name) return true;
      }
      return false;
    }

    std::vector<const CppClass*> m_chain;
  };

  void PlanConstructors(size_t index, const CppClass& cls) {
    ClassPlan& plan = m_plan->m_classes[index];
    SpecialMembers special = FindSpecialMembers(cls);
    bool abstract = std::any_of(cls.m_functions.begin(), cls.m_functions.end(),
                                [](const CppFunction& f) { return f.m_pure; });
    for (const CppFunction& function : cls.m_functions) {
      if (function.m_name != cls.m_name || function.m_access != Access::kPublic) continue;
      std::string what = Describe(function);
      if (function.m_deleted) continue;
      if (plan.m_kind == ObjectKind::kUncountedReference)
        LeaveOut(what, "scripts receive " + plan.m_cppName + " from the application (" +
                           plan.m_kindReason + ")");
      else if (abstract)
        LeaveOut(what, plan.m_cppName + " is abstract");
      else
        PlanConstructor(index, function);
    }
    if (plan.m_kind == ObjectKind::kUncountedReference || abstract) return;
    // What the compiler declares by itself; the generated file checks it exists.
    if (!special.m_declaresConstructor) {
      CppFunction implicitDefault;
      implicitDefault.m_name = cls.m_name;
      implicitDefault.m_scope = plan.m_cppName;
      implicitDefault.m_signature = "()";
      plan.m_implicitDefaultConstructor = plan.m_kind == ObjectKind::kValue;
      PlanConstructor(index, implicitDefault);
    }
    if (plan.m_kind != ObjectKind::kValue) return;
    if (special.UsesImplicitCopyConstructor()) {
      CppFunction implicitCopy;
      implicitCopy.m_name = cls.m_name;
      implicitCopy.m_scope = plan.m_cppName;
      implicitCopy.m_signature = "(const " + cls.m_name + " & other)";
      PlanConstructor(index, implicitCopy);
    }
    if (special.UsesImplicitCopyAssignment()) {
      CppFunction implicitAssign;
      implicitAssign.m_name = "operator =";
      implicitAssign.m_scope = plan.m_cppName;
      implicitAssign.m_returnType = cls.m_name + " &";
      implicitAssign.m_signature = "(const " + cls.m_name + " & other)";
      PlanMethod(index, implicitAssign, "opAssign");
    }
  }

  void PlanConstructor(size_t index, const CppFunction& function) {
    const ClassPlan& plan = m_plan->m_classes[index];
    MappedSignature signature = MapSignature(function, plan.m_namespace, false, -1);
    if (!signature.m_reason.empty()) return LeaveOut(Describe(function), signature.m_reason);
    PlanEntry entry = NewEntry(PlanEntry::kConstructor, static_cast<int>(index), plan.m_namespace);
    entry.m_label = plan.m_scriptName + "(" + Join(signature.m_scriptParameters) + ")";
    entry.m_cppParameters = "(" + Join(signature.m_cppTypes) + ")";
    Fill(&entry, signature, function);
    Add(index, std::move(entry));
  }

  void PlanMemberVariable(size_t index, const CppVariable& variable) {
    const ClassPlan& plan = m_plan->m_classes[index];
    std::string what = QualifiedName(variable.m_scope, variable.m_name);
    if (variable.m_type.find(':') != std::string::npos &&
        variable.m_type.find("::") == std::string::npos)
      return LeaveOut(what, "a bit-field has no address");
    bool isStatic = variable.m_static;
    std::string ns = isStatic ? plan.m_cppName : plan.m_namespace;
    MappedType type = m_types->Map(variable.m_type, variable.m_scope, TypeUse::kProperty, ns);
    if (!type.Mapped()) return LeaveOut(what, type.m_reason);
    if (IsReservedInScripts(variable.m_name))
      return LeaveOut(what, "'" + variable.m_name + "' is a reserved word in scripts");
    PlanEntry entry = NewEntry(isStatic ? PlanEntry::kStaticProperty : PlanEntry::kProperty,
                               static_cast<int>(index), ns);
    entry.m_label = type.m_script + " " + variable.m_name;
    entry.m_cppName = isStatic ? what : variable.m_name;
    entry.m_description = what;
    Record(&entry, type);
    Add(index, std::move(entry));
  }

  void PlanMemberFunctions(size_t index, const CppClass& cls) {
    const ClassPlan& plan = m_plan->m_classes[index];
    HiddenNames hidden(m_model, cls);
    for (const CppFunction* function : PublicFunctions(m_model, cls)) {
      bool inherited = function->m_scope != plan.m_cppName;
      if (hidden.Hides(*function)) continue;
      std::string owner = LastComponent(function->m_scope);
      if (function->m_name == owner || function->m_name == "~" + owner) continue;
      if (IsCountingMember(index, *function)) continue;
      if (!inherited && function->m_name == "operator =" && plan.m_kind == ObjectKind::kValue &&
          IsCopyAssignment(*function, cls))
        PlanMethod(index, *function, "opAssign");
      else
        PlanMemberFunction(index, *function);
    }
  }

  // AddRef and Release of a counted type are its behaviours, not methods; the first
  // found (the most derived) is the one called.
  bool IsCountingMember(size_t index, const CppFunction& function) {
    ClassPlan& plan = m_plan->m_classes[index];
    if (plan.m_kind != ObjectKind::kCountedReference) return false;
    bool addRef = function.m_name == "AddRef", release = function.m_name == "Release";
    const CppSignature& signature = m_signatures.Parse(function.m_signature);
    if ((!addRef && !release) || !signature.m_parameters.empty()) return false;
    std::string& slot = addRef ? plan.m_addRefSignature : plan.m_releaseSignature;
    if (slot.empty()) {
      MappedType type = m_types->Map(function.m_returnType, function.m_scope, TypeUse::kReturn, "");
      std::string cppReturn = type.m_cpp.empty() ? function.m_returnType : type.m_cpp;
      slot = std::string(signature.m_const ? "() const, " : "(), ") + cppReturn;
    }
    return true;
  }

  static bool IsCopyAssignment(const CppFunction& function, const CppClass& cls) {
    return ClassifyMember(function, cls) == SpecialMember::kCopyAssignment;
  }

  void PlanMemberFunction(size_t index, const CppFunction& function) {
    std::string what = Describe(function);
    if (function.m_deleted) return LeaveOut(what, "deleted");
    if (function.m_template) return LeaveOut(what, "a member function template");
    const CppSignature& signature = m_signatures.Parse(function.m_signature);
    if (signature.m_refQualified) return LeaveOut(what, "a ref-qualified member function");
    if (function.m_static) {
      if (IsOperatorName(function.m_name)) return LeaveOut(what, "a static operator");
      return PlanStatic(index, function);
    }
    if (IsOperatorName(function.m_name)) {
      const OperatorRow* row =
          FindOperator(function.m_name, static_cast<int>(signature.m_parameters.size()));
      if (!row || !row->m_script)
        return LeaveOut(what, row ? row->m_reason : "scripts have no such operator");
      std::string script = row->m_script;
      if (script == "opPostInc" || script == "opPostDec")
        return PlanPostfix(index, function, script);
      return PlanMethod(index, function, script);
    }
    if (function.m_name.compare(0, 9, "operator ") == 0)
      return PlanMethod(index, function, function.m_explicit ? "opConv" : "opImplConv");
    if (IsReservedInScripts(function.m_name))
      return LeaveOut(what, "'" + function.m_name + "' is a reserved word in scripts");
    PlanMethod(index, function, function.m_name);
  }

  void PlanMethod(size_t index, const CppFunction& function, const std::string& scriptName) {
    const ClassPlan& plan = m_plan->m_classes[index];
    CppFunction resolved = WithConversionType(function);
    MappedSignature signature = MapSignature(resolved, plan.m_namespace, true, -1);
    if (!signature.m_reason.empty()) return LeaveOut(Describe(function), signature.m_reason);
    PlanEntry entry = NewEntry(PlanEntry::kMethod, static_cast<int>(index), plan.m_namespace);
    entry.m_label = Declaration(signature, scriptName);
    entry.m_cppName = CppFunctionName(function.m_name);
    entry.m_cppParameters =
        "(" + Join(signature.m_cppTypes) + ")" + (signature.m_const ? " const" : "");
    entry.m_cppReturn = signature.m_types.front().m_cpp;
    Fill(&entry, signature, function);
    Add(index, std::move(entry));
  }

  // "operator bool" returns what it converts to, though Universal Ctags reports no type.
  static CppFunction WithConversionType(const CppFunction& function) {
    CppFunction resolved = function;
    if (resolved.m_returnType.empty() && function.m_name.compare(0, 9, "operator ") == 0 &&
        !IsOperatorName(function.m_name))
      resolved.m_returnType = function.m_name.substr(9);
    return resolved;
  }

  // C++'s postfix form takes an int that only tells it apart; scripts call it with none,
  // so a wrapper takes the object and calls it.
  void PlanPostfix(size_t index, const CppFunction& function, const std::string& scriptName) {
    const ClassPlan& plan = m_plan->m_classes[index];
    CppFunction withoutTag = function;
    withoutTag.m_signature = "()";
    MappedSignature signature = MapSignature(withoutTag, plan.m_namespace, true, -1);
    if (!signature.m_reason.empty()) return LeaveOut(Describe(function), signature.m_reason);
    PlanEntry entry =
        NewEntry(PlanEntry::kObjectFunction, static_cast<int>(index), plan.m_namespace);
    entry.m_label = Declaration(signature, scriptName);
    entry.m_cppName = CppFunctionName(function.m_name);
    entry.m_wrapper =
        scriptName == "opPostInc" ? PlanEntry::kPostIncrement : PlanEntry::kPostDecrement;
    entry.m_cppReturn = signature.m_types.front().m_cpp;
    entry.m_cppParameters = "(" + plan.m_cppName + " &)";
    Fill(&entry, signature, function);
    Add(index, std::move(entry));
  }

  void PlanStatic(size_t index, const CppFunction& function) {
    const ClassPlan& plan = m_plan->m_classes[index];
    if (IsReservedInScripts(function.m_name))
      return LeaveOut(Describe(function),
                      "'" + function.m_name + "' is a reserved word in scripts");
    MappedSignature signature = MapSignature(function, plan.m_cppName, true, -1);
    if (!signature.m_reason.empty()) return LeaveOut(Describe(function), signature.m_reason);
    PlanEntry entry = NewEntry(PlanEntry::kStaticMethod, static_cast<int>(index), plan.m_cppName);
    entry.m_label = Declaration(signature, function.m_name);
    entry.m_cppName = QualifiedName(function.m_scope, function.m_name);
    entry.m_cppParameters = "(" + Join(signature.m_cppTypes) + ")";
    entry.m_cppReturn = signature.m_types.front().m_cpp;
    Fill(&entry, signature, function);
    Add(index, std::move(entry));
  }

  // --- Outside classes -----------------------------------------------------------------
  void PlanFreeFunction(const CppFunction& function) {
    std::string what = Describe(function);
    if (function.m_deleted) return LeaveOut(what, "deleted");
    if (function.m_template) return LeaveOut(what, "a function template");
    if (const CppClass* owner = DefinedInside(function))
      return LeaveOut(what, "a friend defined inside " + owner->QualifiedName() +
                                ", which C++ finds only through its arguments: no name reaches "
                                "it to register");
    if (IsOperatorName(function.m_name)) return PlanFreeOperator(function);
    if (IsReservedInScripts(function.m_name))
      return LeaveOut(what, "'" + function.m_name + "' is a reserved word in scripts");
    if (m_signatures.Parse(function.m_signature).m_variadic) return LeaveOut(what, "variadic");
    MappedSignature signature = MapSignature(function, function.m_scope, true, -1);
    if (!signature.m_reason.empty()) return LeaveOut(what, signature.m_reason);
    PlanEntry entry = NewEntry(PlanEntry::kFunction, -1, function.m_scope);
    entry.m_label = Declaration(signature, function.m_name);
    entry.m_cppName = QualifiedName(function.m_scope, function.m_name);
    entry.m_cppParameters = "(" + Join(signature.m_cppTypes) + ")";
    entry.m_cppReturn = signature.m_types.front().m_cpp;
    Fill(&entry, signature, function);
    if (Admit(&entry)) m_freeEntries.push_back(std::move(entry));
  }

  // The class whose body holds a function the tag generator reports outside classes: a
  // friend defined in place.
  const CppClass* DefinedInside(const CppFunction& function) const {
    for (const CppClass& cls : m_model.m_classes)
      if (cls.m_end != 0 && function.m_line > cls.m_line && function.m_line < cls.m_end)
        return &cls;
    return nullptr;
  }

  // A free operator whose first (or last) parameter is a registered class by reference
  // becomes that class's operator method, the engine passing the object as that
  // parameter.
  void PlanFreeOperator(const CppFunction& function) {
    std::string what = Describe(function);
    const CppSignature& signature = m_signatures.Parse(function.m_signature);
    size_t count = signature.m_parameters.size();
    for (int side = 0; side < 2 && count > 0; ++side) {
      size_t position = side == 0 ? 0 : count - 1;
      if (side == 1 && count < 2) break;
      CppType type = ParseCppType(signature.m_parameters[position].m_type);
      std::string owner = m_types->Resolve(type.m_name, function.m_scope);
      int index = ClassIndex(owner);
      if (index < 0 || type.m_pointer || type.m_reference != CppType::kLValue) continue;
      const OperatorRow* row = FindOperator(function.m_name, static_cast<int>(count) - 1);
      if (!row || !row->m_script)
        return LeaveOut(what, row ? row->m_reason : "scripts have no such operator");
      std::string script = side == 0 ? row->m_script : ReversedOperator(row->m_script);
      if (script.empty()) continue;
      const ClassPlan& plan = m_plan->m_classes[static_cast<size_t>(index)];
      MappedSignature mapped =
          MapSignature(function, function.m_scope, true, static_cast<int>(position));
      if (!mapped.m_reason.empty()) return LeaveOut(what, mapped.m_reason);
      mapped.m_const = type.m_const;
      PlanEntry entry = NewEntry(PlanEntry::kObjectFunction, index, plan.m_namespace);
      entry.m_label = Declaration(mapped, script);
      entry.m_cppName = QualifiedName(function.m_scope, CppFunctionName(function.m_name));
      entry.m_objectFirst = side == 0;
      entry.m_cppParameters =
          "(" + JoinWithObject(mapped.m_cppTypes, SpellCppType(type, owner), side == 0) + ")";
      entry.m_cppReturn = mapped.m_types.front().m_cpp;
      Fill(&entry, mapped, function);
      Add(static_cast<size_t>(index), std::move(entry));
      return;
    }
    LeaveOut(what, "neither operand is a registered class taken by reference");
  }

  void PlanVariable(const CppVariable& variable) {
    std::string what = QualifiedName(variable.m_scope, variable.m_name);
    MappedType type =
        m_types->Map(variable.m_type, variable.m_scope, TypeUse::kProperty, variable.m_scope);
    if (!type.Mapped()) return LeaveOut(what, type.m_reason);
    if (IsReservedInScripts(variable.m_name))
      return LeaveOut(what, "'" + variable.m_name + "' is a reserved word in scripts");
    PlanEntry entry = NewEntry(PlanEntry::kVariable, -1, variable.m_scope);
    entry.m_label = type.m_script + " " + variable.m_name;
    entry.m_cppName = what;
    entry.m_description = what;
    Record(&entry, type);
    m_freeEntries.push_back(std::move(entry));
  }

  // --- Signatures ----------------------------------------------------------------------
  // Maps |function|'s return type (when |withReturn|) and parameters, leaving out the
  // parameter at |skip| (the object of a free operator). Default values a script cannot
  // parse are dropped, and with them every default before them, since scripts allow
  // defaults only at the end.
  MappedSignature MapSignature(const CppFunction& function, const std::string& scriptNamespace,
                               bool withReturn, int skip) {
    MappedSignature mapped;
    const std::string& scope = function.m_scope;
    if (withReturn) {
      MappedType type =
          m_types->Map(function.m_returnType, scope, TypeUse::kReturn, scriptNamespace);
      if (!type.Mapped()) mapped.m_reason = "its return type is " + type.m_reason;
      mapped.m_types.push_back(std::move(type));
    }
    const CppSignature& signature = m_signatures.Parse(function.m_signature);
    mapped.m_const = signature.m_const;
    if (signature.m_variadic && mapped.m_reason.empty()) mapped.m_reason = "variadic";
    std::vector<std::string> defaults;
    for (size_t i = 0; i < signature.m_parameters.size() && mapped.m_reason.empty(); ++i) {
      if (static_cast<int>(i) == skip) continue;
      const CppParameter& parameter = signature.m_parameters[i];
      MappedType type = m_types->Map(parameter.m_type, scope, TypeUse::kParameter, scriptNamespace);
      if (!type.Mapped()) {
        mapped.m_reason = "parameter " + std::to_string(i + 1) + " is " + type.m_reason;
        break;
      }
      mapped.m_scriptParameters.push_back(type.m_script);
      mapped.m_cppTypes.push_back(type.m_cpp);
      mapped.m_names.push_back(parameter.m_name);
      defaults.push_back(parameter.m_defaultValue);
      mapped.m_types.push_back(std::move(type));
    }
    if (!mapped.m_reason.empty()) return mapped;
    size_t offset = withReturn ? 1 : 0;
    bool keep = true;
    for (size_t i = defaults.size(); i-- > 0;) {
      if (defaults[i].empty()) {
        keep = false;  // a parameter without a default ends the run of defaults
        continue;
      }
      std::optional<std::string> script =
          keep ? ScriptDefaultValue(defaults[i], mapped.m_types[i + offset], m_model,
                                    scriptNamespace)
               : std::nullopt;
      if (script) {
        mapped.m_scriptParameters[i] += " = " + *script;
        continue;
      }
      mapped.m_droppedDefaults.push_back(
          "default " + defaults[i] + " of parameter " + std::to_string(i + 1) +
          (keep ? ": scripts cannot parse it" : ": a later parameter lost its default"));
      keep = false;
    }
    return mapped;
  }

  // "float Length() const", "Point &opAddAssign(const Point &in)".
  static std::string Declaration(const MappedSignature& signature, const std::string& name) {
    const std::string& type = signature.m_types.front().m_script;
    return type + (type.back() == '&' ? "" : " ") + name + "(" +
           Join(signature.m_scriptParameters) + ")" + (signature.m_const ? " const" : "");
  }

  // Copies what every function entry carries from its mapped signature.
  void Fill(PlanEntry* entry, const MappedSignature& signature, const CppFunction& function) {
    entry->m_description = Describe(function);
    for (const MappedType& type : signature.m_types) Record(entry, type);
    size_t first = signature.m_types.size() - signature.m_cppTypes.size();
    if (first == 1) {
      entry->m_returnPassing = signature.m_types.front().m_passing;
      entry->m_returnBare = signature.m_types.front().m_bareCpp;
    }
    for (size_t i = 0; i < signature.m_cppTypes.size(); ++i) {
      std::string name = signature.m_names[i];
      bool taken = name.empty() || name == "memory" || name == "self" || name == "gen" ||
                   std::any_of(entry->m_parameters.begin(), entry->m_parameters.end(),
                               [&name](const PlanParameter& p) { return p.m_name == name; });
      const MappedType& type = signature.m_types[first + i];
      entry->m_parameters.push_back({signature.m_cppTypes[i],
                                     taken ? "a" + std::to_string(i + 1) : name, type.m_passing,
                                     type.m_bareCpp});
    }
    for (const std::string& note : signature.m_droppedDefaults)
      LeaveOut(entry->m_description, note);
  }

  void Record(PlanEntry* entry, const MappedType& type) {
    for (const std::string& mention : type.m_mentions) entry->m_mentions.push_back(mention);
    if (!type.m_valueClass.empty()) entry->m_valueClasses.push_back(type.m_valueClass);
    if (!WideIntegerWords(type.m_script).empty()) entry->m_platformTypes.push_back(type.m_platform);
    if (type.m_autoHandle) entry->m_autoHandles = true;
    if (type.m_needsString) m_plan->m_needsString = true;
  }

  // --- Bookkeeping ---------------------------------------------------------------------
  static std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
  }

  static std::string JoinWithObject(std::vector<std::string> items, const std::string& object,
                                    bool first) {
    items.insert(first ? items.begin() : items.end(), object);
    return Join(items);
  }

  static std::string Describe(const CppFunction& function) {
    return QualifiedName(function.m_scope, function.m_name) + function.m_signature;
  }

  int ClassIndex(const std::string& cppName) const {
    auto found = m_classIndex.find(cppName);
    return found == m_classIndex.end() ? -1 : found->second;
  }

  static PlanEntry NewEntry(PlanEntry::Kind kind, int owner, const std::string& scriptNamespace) {
    PlanEntry entry;
    entry.m_kind = kind;
    entry.m_owner = owner;
    entry.m_scriptNamespace = scriptNamespace;
    return entry;
  }

  void Add(size_t classIndex, PlanEntry entry) {
    if (Admit(&entry)) m_classEntries[classIndex].push_back(std::move(entry));
  }

  // Marks an entry that needs the generic convention; false, with the reason reported,
  // when it cannot have it: auto-handles work in native calls only. Native calls on
  // x86-64 System V cannot pass by value a trivially copyable class whose halves need
  // both kinds of register, nor one over 16 bytes, nor one whose layout the header does
  // not show; a class that copies through code of its own goes by address everywhere.
  bool Admit(PlanEntry* entry) {
    for (const std::string& name : entry->m_valueClasses) {
      int index = ClassIndex(name);
      if (index < 0) continue;
      const ValueLayout& layout = m_plan->m_classes[static_cast<size_t>(index)].m_layout;
      bool inMemory = layout.m_nonTrivial;  // every platform passes these by address
      if (layout.m_hint == RegisterHint::kMixed || (!inMemory && layout.m_size > 16) ||
          (!inMemory && layout.m_hint == RegisterHint::kUnknown))
        entry->m_generic = true;
    }
    if (entry->m_generic && entry->m_autoHandles) {
      LeaveOut(entry->m_description,
               "it passes a value type that needs the generic calling "
               "convention, and a counted handle, which needs the native one");
      return false;
    }
    return true;
  }

  void LeaveOut(const std::string& what, const std::string& reason) {
    m_plan->m_leftOut.push_back(LeftOutEntry{what, reason});
  }

  void Flatten() {
    // A large header plans hundreds of thousands of entries: moved once, not at every
    // growth.
    size_t count = m_freeEntries.size();
    for (const std::vector<PlanEntry>& entries : m_classEntries) count += entries.size();
    for (const CppEnum* e : m_enumOf) count += 1 + e->m_enumerators.size();
    m_plan->m_entries.reserve(count);
    for (std::vector<PlanEntry>& entries : m_classEntries)
      for (PlanEntry& entry : entries) m_plan->m_entries.push_back(std::move(entry));
    for (size_t i = 0; i < m_plan->m_enums.size(); ++i) {
      const EnumPlan& plan = m_plan->m_enums[i];
      PlanEntry entry = NewEntry(PlanEntry::kEnum, static_cast<int>(i), plan.m_namespace);
      entry.m_label = plan.m_scriptName;
      entry.m_cppName = entry.m_description = plan.m_cppName;
      m_plan->m_entries.push_back(entry);
      for (const std::string& enumerator : m_enumOf[i]->m_enumerators) {
        PlanEntry value = NewEntry(PlanEntry::kEnumValue, static_cast<int>(i), plan.m_namespace);
        value.m_label = enumerator;
        value.m_cppName = value.m_description = plan.m_cppName + "::" + enumerator;
        m_plan->m_entries.push_back(std::move(value));
      }
    }
    for (PlanEntry& entry : m_freeEntries) m_plan->m_entries.push_back(std::move(entry));
  }

  const HeaderModel& m_model;
  BindingPlan* m_plan;
  std::unordered_map<std::string, RegisteredType> m_registered;
  std::unordered_map<std::string, int> m_classIndex;  // m_plan->m_classes by C++ name
  CppSignatureCache m_signatures;
  std::vector<const CppClass*> m_classOf;  // parallel to m_plan->m_classes
  std::vector<const CppEnum*> m_enumOf;    // parallel to m_plan->m_enums
  std::unique_ptr<TypeMapper> m_types;
  std::vector<std::vector<PlanEntry>> m_classEntries;
  std::vector<PlanEntry> m_freeEntries;
};

}  // namespace

BindingPlan PlanBindings(const HeaderModel& model, const std::string& headerName) {
  BindingPlan plan;
  plan.m_headerName = headerName;
  Planner(model, &plan).Run();
  return plan;
}

}  // namespace tolvane
