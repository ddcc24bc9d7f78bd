#include "as2/file_writer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "as2/source_text.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

namespace {

// An entry the file registers, with the label the user left it.
struct Active {
  const PlanEntry* m_entry;
  std::string m_label;
};

// What the tree's ticks select of the plan.
struct Selection {
  std::vector<Active> m_entries;            // tree order
  std::map<int, std::string> m_classNames;  // ClassPlan index: script name (its label)
  std::map<int, std::string> m_enumNames;
  std::vector<LeftOutEntry> m_leftOut;  // unticked, or needing an unticked type
};

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

Selection Select(const BindingTree& tree, const BindingPlan& plan) {
  Selection selection;
  std::vector<Active> candidates;
  std::set<std::string> activeTypes;
  auto entryOf = [&](NodeHandle node) -> const PlanEntry* {
    const BindingItem* item = tree.GetItem(node);
    if (!item || item->m_entry < 0 || static_cast<size_t>(item->m_entry) >= plan.m_entries.size())
      return nullptr;
    return &plan.m_entries[static_cast<size_t>(item->m_entry)];
  };
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    const PlanEntry* entry = entryOf(root);
    if (!entry) continue;
    if (tree.GetCheckState(root) == kUnticked) {
      selection.m_leftOut.push_back({entry->m_description, "unticked"});
      continue;
    }
    candidates.push_back({entry, Trimmed(tree.GetLabel(root))});
    if (entry->m_kind == PlanEntry::kClass || entry->m_kind == PlanEntry::kEnum)
      activeTypes.insert(entry->m_cppName);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child)) {
      const PlanEntry* member = entryOf(child);
      if (!member) continue;
      if (tree.GetCheckState(child) == kUnticked)
        selection.m_leftOut.push_back({member->m_description, "unticked"});
      else
        candidates.push_back({member, Trimmed(tree.GetLabel(child))});
    }
  }
  for (Active& active : candidates) {
    const PlanEntry& entry = *active.m_entry;
    auto missing = std::find_if(entry.m_mentions.begin(), entry.m_mentions.end(),
                                [&](const std::string& type) { return !activeTypes.count(type); });
    if (missing != entry.m_mentions.end()) {
      selection.m_leftOut.push_back(
          {entry.m_description, "needs " + *missing + ", which is unticked"});
      continue;
    }
    if (entry.m_kind == PlanEntry::kClass) selection.m_classNames[entry.m_owner] = active.m_label;
    if (entry.m_kind == PlanEntry::kEnum) selection.m_enumNames[entry.m_owner] = active.m_label;
    selection.m_entries.push_back(std::move(active));
  }
  return selection;
}

// Writes the file, one section after another.
class FileWriter {
 public:
  FileWriter(const BindingPlan& plan, const Selection& selection, const As2FileOptions& options)
      : m_plan(plan), m_selection(selection), m_options(options) {
    NameGenericWrappers();
    for (const Active& active : m_selection.m_entries)
      if (active.m_entry->m_owner >= 0) m_entriesOf[active.m_entry->m_owner].push_back(&active);
  }

  std::string Write() {
    WriteHeading();
    WriteIncludes();
    WriteHelpers();
    WriteRegisterFunction();
    WriteLeftOut();
    return m_text;
  }

 private:
  void Line(const std::string& text = std::string()) {
    m_text.append(text).append(m_options.m_lineEnd);
  }

  const ClassPlan& ClassOf(const PlanEntry& entry) const {
    return m_plan.m_classes[static_cast<size_t>(entry.m_owner)];
  }
  const std::string& ClassName(const PlanEntry& entry) const {
    return m_selection.m_classNames.at(entry.m_owner);
  }

  bool Has(PlanEntry::Kind kind) const {
    for (const Active& active : m_selection.m_entries)
      if (active.m_entry->m_kind == kind) return true;
    return false;
  }

  bool HasValueType() const {
    for (const auto& [index, name] : m_selection.m_classNames)
      if (m_plan.m_classes[static_cast<size_t>(index)].m_kind == ObjectKind::kValue) return true;
    return false;
  }

  std::string FunctionName() const {
    return m_options.m_functionName.empty() ? RegisterFunctionName(m_plan.m_headerName)
                                            : m_options.m_functionName;
  }

  // Generic wrappers cannot be told apart by their parameters, so each gets a name of its
  // own: what it wraps, then "Generic", numbered when that is taken.
  void NameGenericWrappers() {
    std::map<std::string, int> taken;
    for (const Active& active : m_selection.m_entries) {
      const PlanEntry& entry = *active.m_entry;
      if (!entry.m_generic) continue;
      std::string stem = entry.m_owner >= 0 && entry.m_kind != PlanEntry::kEnum &&
                                 entry.m_kind != PlanEntry::kEnumValue
                             ? ClassOf(entry).m_wrapperStem
                             : "";
      std::string what =
          entry.m_kind == PlanEntry::kConstructor ? "Construct" : ScriptFunctionName(entry);
      std::string name = what + stem + "Generic";
      int count = ++taken[name];
      m_genericNames[&entry] = count == 1 ? name : name + std::to_string(count);
    }
  }

  // The function name of a declaration as the plan wrote it: "Scaled" of "Sample Scaled(float)".
  static std::string ScriptFunctionName(const PlanEntry& entry) {
    std::string label = entry.m_label.substr(0, entry.m_label.find('('));
    size_t start =
        label.find_last_of(" &@") == std::string::npos ? 0 : label.find_last_of(" &@") + 1;
    std::string name = label.substr(start);
    if (!name.empty())
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  }

  std::string GenericFunction(const PlanEntry& entry) const {
    return "asFUNCTION(" + m_genericNames.at(&entry) + "), asCALL_GENERIC)";
  }

  // --- Heading and includes -------------------------------------------------------------
  void WriteHeading() {
    Line("// AngelScript 2 registration of " + CommentText(m_plan.m_headerName) +
         ", written by Tolvane.");
    Line("//");
    Line("// Call " + FunctionName() + "(engine) once, before scripts are built. It returns the");
    Line("// first negative result the engine gives, or 0 when everything is registered.");
    if (m_plan.m_needsString) {
      Line("// It needs the engine's standard string add-on (RegisterStdString) registered");
      Line("// first: std::string is the scripts' string.");
    }
    Line();
  }

  void WriteIncludes() {
    std::set<std::string> system = {"<angelscript.h>"};
    if (!m_selection.m_entries.empty()) system.insert("<string>");
    if (HasValueType()) {
      system.insert("<new>");
      system.insert("<type_traits>");
    }
    if (Has(PlanEntry::kStaticProperty) || Has(PlanEntry::kVariable))
      system.insert("<type_traits>");
    for (PlatformType type : UsedPlatformTypes()) system.insert(FindPlatformType(type).m_header);
    for (const std::string& header : system) Line("#include " + header);
    Line();
    Line("#include " + IncludeText());
    Line();
    // Debian builds the engine with its names in a namespace of their own.
    Line("#ifdef AS_USE_NAMESPACE");
    Line("using namespace AngelScript;");
    Line("#endif");
    Line();
    for (PlatformType type : UsedPlatformTypes()) {
      const PlatformTypeRow& row = FindPlatformType(type);
      Line("#if " + std::string(row.m_condition));
      Line("#define " + std::string(row.m_macro) + " \"" + row.m_wide + "\"");
      Line("#else");
      Line("#define " + std::string(row.m_macro) + " \"" + row.m_narrow + "\"");
      Line("#endif");
    }
    if (!UsedPlatformTypes().empty()) Line();
  }

  std::string IncludeText() const {
    const std::string& include = m_options.m_include;
    if (include.empty()) return "\"" + m_plan.m_headerName + "\"";
    if (include.front() == '<' || include.front() == '"') return include;
    return "\"" + include + "\"";
  }

  std::set<PlatformType> UsedPlatformTypes() const {
    std::set<PlatformType> used;
    for (const Active& active : m_selection.m_entries)
      for (PlatformType type : UsablePlatformTypes(*active.m_entry, active.m_label))
        if (type != PlatformType::kNone) used.insert(type);
    return used;
  }

  // --- Checks and wrappers ---------------------------------------------------------------
  void WriteHelpers() {
    if (m_selection.m_entries.empty()) return;
    WriteChecks();
    Line("namespace {");
    Line();
    Line("// Gives the engine back the default namespace it had, however registration ends.");
    Line("class DefaultNamespaceGuard {");
    Line(" public:");
    Line("  explicit DefaultNamespaceGuard(asIScriptEngine *engine)");
    Line("      : m_engine(engine), m_namespace(engine->GetDefaultNamespace()) {}");
    Line("  ~DefaultNamespaceGuard() { m_engine->SetDefaultNamespace(m_namespace.c_str()); }");
    Line("  DefaultNamespaceGuard(const DefaultNamespaceGuard &) = delete;");
    Line("  DefaultNamespaceGuard &operator=(const DefaultNamespaceGuard &) = delete;");
    Line();
    Line(" private:");
    Line("  asIScriptEngine *m_engine;");
    Line("  std::string m_namespace;");
    Line("};");
    Line();
    if (HasValueType()) {
      Line("// The engine's flags for a class registered as a value type: the traits of the C++");
      Line("// class, whether the engine may copy it as plain memory, and the register hint");
      Line("// its native calling convention needs.");
      Line("template <typename T>");
      Line("asDWORD ValueTypeFlags(asDWORD registerHint) {");
      Line("  asDWORD flags = asOBJ_VALUE | asGetTypeTraits<T>() | registerHint;");
      Line(
          "  if (std::is_trivially_copyable<T>::value && "
          "std::is_trivially_destructible<T>::value)");
      Line("    flags |= asOBJ_POD;");
      Line("  return flags;");
      Line("}");
      Line();
    }
    for (const Active& active : m_selection.m_entries) {
      const PlanEntry& entry = *active.m_entry;
      if (entry.m_generic)
        m_text += GenericWrapperText(entry, m_plan, m_genericNames.at(&entry), m_options.m_lineEnd);
      else
        m_text += WrapperText(entry, m_plan, m_options.m_lineEnd);
    }
    for (const auto& [index, name] : m_selection.m_classNames) {
      const ClassPlan& cls = m_plan.m_classes[static_cast<size_t>(index)];
      if (cls.m_kind == ObjectKind::kValue)
        m_text += DestructorWrapperText(cls, m_options.m_lineEnd);
    }
    Line();
    Line("}  // namespace");
    Line();
  }

  // What the registration assumes of the header's types that the compiler can check.
  void WriteChecks() {
    std::vector<std::string> checks, registerChecks;
    std::set<std::string> byValue = ValueClassesPassedByValue();
    for (const auto& [index, name] : m_selection.m_classNames) {
      const ClassPlan& cls = m_plan.m_classes[static_cast<size_t>(index)];
      if (cls.m_kind != ObjectKind::kValue) continue;
      const std::string& t = cls.m_cppName;
      checks.push_back("static_assert(std::is_copy_constructible<" + t +
                       ">::value && std::is_copy_assignable<" + t + ">::value &&");
      checks.push_back("                  std::is_destructible<" + t +
                       ">::value && !std::is_polymorphic<" + t + ">::value,");
      checks.push_back("              \"" + t +
                       " is registered as a value type, which scripts copy and "
                       "destroy: it must be copyable and destructible, without virtual functions; "
                       "untick it, or give it AddRef and Release to make it a reference type\");");
      if (HasImplicitDefaultConstructor(index)) {
        checks.push_back("static_assert(std::is_default_constructible<" + t + ">::value,");
        checks.push_back("              \"" + t +
                         " has no default constructor: untick its constructor " + cls.m_scriptName +
                         "()\");");
      }
      if (byValue.count(t)) RegisterCheck(cls, &registerChecks);
    }
    for (const auto& [index, name] : m_selection.m_enumNames) {
      const EnumPlan& e = m_plan.m_enums[static_cast<size_t>(index)];
      if (!e.m_checkSize) continue;
      checks.push_back("static_assert(sizeof(" + e.m_cppName + ") == sizeof(int),");
      checks.push_back("              \"" + e.m_cppName +
                       " is not as wide as an int, as the enums of "
                       "scripts are: untick it\");");
    }
    if (checks.empty() && registerChecks.empty()) return;
    Line("// What the registration assumes of the header's types. A wrong guess stops the build");
    Line("// here, instead of misbehaving in a script.");
    for (const std::string& check : checks) Line(check);
    if (!registerChecks.empty()) {
      Line("#if defined(__x86_64__) && !defined(_WIN64)");
      Line("// x86-64 System V passes small trivially copyable classes in registers, and the");
      Line("// engine must be told which kind: the register hints come from the members the");
      Line("// header shows, and these checks hold the classes to them.");
      for (const std::string& check : registerChecks) Line(check);
      Line("#endif");
    }
    Line();
  }

  void RegisterCheck(const ClassPlan& cls, std::vector<std::string>* checks) const {
    const std::string& t = cls.m_cppName;
    const ValueLayout& layout = cls.m_layout;
    bool hinted =
        layout.m_hint == RegisterHint::kAllInts || layout.m_hint == RegisterHint::kAllFloats;
    if (hinted && layout.m_size <= 16) {
      checks->push_back("static_assert(sizeof(" + t + ") == " + std::to_string(layout.m_size) +
                        ",");
      checks->push_back("              \"" + t +
                        " is larger than the members its header shows, so its "
                        "register hint may be wrong: untick what passes it by value\");");
    } else if (layout.m_hint == RegisterHint::kUnknown && layout.m_nonTrivial) {
      checks->push_back("static_assert(!std::is_trivially_copy_constructible<" + t +
                        ">::value || !std::is_trivially_destructible<" + t + ">::value,");
      checks->push_back("              \"" + t +
                        " travels in registers that the engine cannot be told "
                        "of: untick what passes it by value\");");
    }
  }

  bool HasImplicitDefaultConstructor(int index) const {
    if (!m_plan.m_classes[static_cast<size_t>(index)].m_implicitDefaultConstructor) return false;
    for (const Active* active : EntriesOf(index))
      if (active->m_entry->m_kind == PlanEntry::kConstructor &&
          active->m_entry->m_parameters.empty())
        return true;
    return false;
  }

  // The selected entries that belong to class or enum |index|, in tree order.
  const std::vector<const Active*>& EntriesOf(int index) const {
    static const std::vector<const Active*> kNone;
    auto found = m_entriesOf.find(index);
    return found == m_entriesOf.end() ? kNone : found->second;
  }

  std::set<std::string> ValueClassesPassedByValue() const {
    std::set<std::string> classes;
    for (const Active& active : m_selection.m_entries)
      for (const std::string& name : active.m_entry->m_valueClasses) classes.insert(name);
    return classes;
  }

  // --- The registering function -----------------------------------------------------------
  void WriteRegisterFunction() {
    if (m_selection.m_entries.empty()) {
      Line("int " + FunctionName() + "(asIScriptEngine *) { return 0; }");
      return;
    }
    Line("int " + FunctionName() + "(asIScriptEngine *engine) {");
    Line("  DefaultNamespaceGuard guard(engine);");
    Line("  int r;");
    WriteTypes();
    WriteEnums();
    for (const auto& [index, name] : m_selection.m_classNames) WriteClassMembers(index);
    WriteGlobals();
    Line("  return 0;");
    Line("}");
  }

  void Section(const std::string& title) {
    Line();
    Line("  // " + title);
  }

  void Call(const std::string& call) { Line("  if ((r = engine->" + call + ") < 0) return r;"); }

  void EnterNamespace(const std::string& name) {
    if (m_namespaceSet && name == m_namespace) return;
    Call("SetDefaultNamespace(" + CppStringLiteral(name) + ")");
    m_namespace = name;
    m_namespaceSet = true;
  }

  void WriteTypes() {
    Section("Types");
    for (const auto& [index, name] : m_selection.m_classNames) {
      const ClassPlan& cls = m_plan.m_classes[static_cast<size_t>(index)];
      EnterNamespace(cls.m_namespace);
      std::string flags =
          cls.m_kind == ObjectKind::kValue ? "ValueTypeFlags<" + cls.m_cppName + ">(" +
                                                 RegisterHintFlag(cls.m_layout.m_hint) + ")"
          : cls.m_kind == ObjectKind::kCountedReference ? "asOBJ_REF"
                                                        : "asOBJ_REF | asOBJ_NOCOUNT";
      std::string size = cls.m_kind == ObjectKind::kValue ? "sizeof(" + cls.m_cppName + ")" : "0";
      Call("RegisterObjectType(" + CppStringLiteral(name) + ", " + size + ", " + flags + ")");
    }
  }

  void WriteEnums() {
    if (m_selection.m_enumNames.empty()) return;
    Section("Enums");
    for (const Active& active : m_selection.m_entries) {
      const PlanEntry& entry = *active.m_entry;
      if (entry.m_kind != PlanEntry::kEnum && entry.m_kind != PlanEntry::kEnumValue) continue;
      const EnumPlan& e = m_plan.m_enums[static_cast<size_t>(entry.m_owner)];
      const std::string& name = m_selection.m_enumNames.at(entry.m_owner);
      EnterNamespace(e.m_namespace);
      if (entry.m_kind == PlanEntry::kEnum)
        Call("RegisterEnum(" + CppStringLiteral(name) + ")");
      else
        Call("RegisterEnumValue(" + CppStringLiteral(name) + ", " +
             CppStringLiteral(active.m_label) + ", static_cast<int>(" + entry.m_cppName + "))");
    }
  }

  void WriteClassMembers(int index) {
    const ClassPlan& cls = m_plan.m_classes[static_cast<size_t>(index)];
    const std::string& name = m_selection.m_classNames.at(index);
    Section(cls.m_cppName + " (" + DescribeObjectKind(cls.m_kind) + ")");
    EnterNamespace(cls.m_namespace);
    std::string object = CppStringLiteral(name);
    if (cls.m_kind == ObjectKind::kValue)
      Call("RegisterObjectBehaviour(" + object +
           ", asBEHAVE_DESTRUCT, \"void f()\", asFUNCTIONPR(Destruct" + cls.m_wrapperStem +
           ", (void *), void), asCALL_CDECL_OBJLAST)");
    if (cls.m_kind == ObjectKind::kCountedReference) {
      Call("RegisterObjectBehaviour(" + object + ", asBEHAVE_ADDREF, \"void f()\", asMETHODPR(" +
           cls.m_cppName + ", AddRef, " + cls.m_addRefSignature + "), asCALL_THISCALL)");
      Call("RegisterObjectBehaviour(" + object + ", asBEHAVE_RELEASE, \"void f()\", asMETHODPR(" +
           cls.m_cppName + ", Release, " + cls.m_releaseSignature + "), asCALL_THISCALL)");
    }
    bool statics = false;
    for (const Active* active : EntriesOf(index)) {
      const PlanEntry& entry = *active->m_entry;
      if (entry.m_kind == PlanEntry::kClass || entry.m_kind == PlanEntry::kEnum ||
          entry.m_kind == PlanEntry::kEnumValue)
        continue;
      if (entry.m_kind == PlanEntry::kStaticMethod || entry.m_kind == PlanEntry::kStaticProperty) {
        statics = true;
        continue;
      }
      Call(MemberCall(*active, cls, object));
    }
    if (!statics) return;
    for (const Active* active : EntriesOf(index)) {
      const PlanEntry& entry = *active->m_entry;
      if (entry.m_kind != PlanEntry::kStaticMethod && entry.m_kind != PlanEntry::kStaticProperty)
        continue;
      EnterNamespace(entry.m_scriptNamespace);
      Call(GlobalCall(*active));
    }
  }

  std::string MemberCall(const Active& active, const ClassPlan& cls, const std::string& object) {
    const PlanEntry& entry = *active.m_entry;
    std::string declaration = DeclarationLiteral(entry, active.m_label);
    switch (entry.m_kind) {
      case PlanEntry::kConstructor:
        return ConstructorCall(active, cls, object);
      case PlanEntry::kProperty:
        return "RegisterObjectProperty(" + object + ", " + declaration + ", asOFFSET(" +
               cls.m_cppName + ", " + entry.m_cppName + "))";
      case PlanEntry::kMethod:
        if (entry.m_generic)
          return "RegisterObjectMethod(" + object + ", " + declaration + ", " +
                 GenericFunction(entry);
        return "RegisterObjectMethod(" + object + ", " + declaration + ", asMETHODPR(" +
               cls.m_cppName + ", " + entry.m_cppName + ", " + entry.m_cppParameters + ", " +
               entry.m_cppReturn + "), asCALL_THISCALL)";
      default:  // kObjectFunction
        if (entry.m_generic)
          return "RegisterObjectMethod(" + object + ", " + declaration + ", " +
                 GenericFunction(entry);
        return "RegisterObjectMethod(" + object + ", " + declaration + ", asFUNCTIONPR(" +
               ObjectFunctionName(entry, m_plan) + ", " + entry.m_cppParameters + ", " +
               entry.m_cppReturn + "), " +
               (entry.m_objectFirst ? "asCALL_CDECL_OBJFIRST)" : "asCALL_CDECL_OBJLAST)");
    }
  }

  std::string ConstructorCall(const Active& active, const ClassPlan& cls,
                              const std::string& object) {
    const PlanEntry& entry = *active.m_entry;
    size_t open = active.m_label.find('(');
    std::string parameters = open == std::string::npos ? "()" : active.m_label.substr(open);
    std::string wrapperTypes = ParameterTypes(entry);
    if (entry.m_generic) {
      bool value = cls.m_kind == ObjectKind::kValue;
      std::string declaration =
          value ? "void f" + parameters
                : m_selection.m_classNames.at(entry.m_owner) + "@ f" + parameters;
      return "RegisterObjectBehaviour(" + object +
             (value ? ", asBEHAVE_CONSTRUCT, " : ", asBEHAVE_FACTORY, ") +
             DeclarationLiteral(entry, declaration) + ", " + GenericFunction(entry);
    }
    if (cls.m_kind == ObjectKind::kValue) {
      std::string types = wrapperTypes.empty() ? "void *" : wrapperTypes + ", void *";
      return "RegisterObjectBehaviour(" + object + ", asBEHAVE_CONSTRUCT, " +
             DeclarationLiteral(entry, "void f" + parameters) + ", asFUNCTIONPR(Construct" +
             cls.m_wrapperStem + ", (" + types + "), void), asCALL_CDECL_OBJLAST)";
    }
    const std::string& name = m_selection.m_classNames.at(entry.m_owner);
    return "RegisterObjectBehaviour(" + object + ", asBEHAVE_FACTORY, " +
           DeclarationLiteral(entry, name + "@ f" + parameters) + ", asFUNCTIONPR(Create" +
           cls.m_wrapperStem + ", (" + wrapperTypes + "), " + cls.m_cppName + " *), asCALL_CDECL)";
  }

  std::string GlobalCall(const Active& active) {
    const PlanEntry& entry = *active.m_entry;
    std::string declaration = DeclarationLiteral(entry, active.m_label);
    if (entry.m_kind == PlanEntry::kStaticProperty || entry.m_kind == PlanEntry::kVariable) {
      const std::string& variable = entry.m_cppName;
      // The tag generator reports a constexpr member without its const; the compiler
      // knows, and makes the declaration const so that scripts cannot write to it.
      if (active.m_label.compare(0, 6, "const ") != 0)
        declaration = "std::is_const<decltype(" + variable + ")>::value ? \"const \" " +
                      declaration + " : " + declaration;
      return "RegisterGlobalProperty(" + declaration +
             ", const_cast<void *>(static_cast<const void *>(&" + variable + ")))";
    }
    if (entry.m_generic)
      return "RegisterGlobalFunction(" + declaration + ", " + GenericFunction(entry);
    return "RegisterGlobalFunction(" + declaration + ", asFUNCTIONPR(" + entry.m_cppName + ", " +
           entry.m_cppParameters + ", " + entry.m_cppReturn + "), asCALL_CDECL)";
  }

  void WriteGlobals() {
    bool any = false;
    for (const Active& active : m_selection.m_entries) {
      const PlanEntry& entry = *active.m_entry;
      if (entry.m_kind != PlanEntry::kFunction && entry.m_kind != PlanEntry::kVariable) continue;
      if (!any) Section("Functions and variables");
      any = true;
      EnterNamespace(entry.m_scriptNamespace);
      Call(GlobalCall(active));
    }
  }

  // --- What is not registered ---------------------------------------------------------------
  void WriteLeftOut() {
    std::vector<LeftOutEntry> leftOut = m_plan.m_leftOut;
    leftOut.insert(leftOut.end(), m_selection.m_leftOut.begin(), m_selection.m_leftOut.end());
    Line();
    if (leftOut.empty()) {
      Line("// Left out: nothing.");
      return;
    }
    Line("// Left out:");
    for (const LeftOutEntry& entry : leftOut)
      Line("//   " + CommentText(entry.m_what) + ": " + CommentText(entry.m_reason));
  }

  const BindingPlan& m_plan;
  const Selection& m_selection;
  const As2FileOptions& m_options;
  std::string m_text;
  std::string m_namespace;
  bool m_namespaceSet = false;
  std::map<const PlanEntry*, std::string> m_genericNames;
  // The entries of m_selection by the class or enum they belong to (PlanEntry::m_owner).
  std::map<int, std::vector<const Active*>> m_entriesOf;
};

}  // namespace

std::string RegisterFunctionName(const std::string& headerName) {
  std::string stem = headerName.substr(0, headerName.rfind('.'));
  std::string name = "Register";
  bool upper = true;
  for (char c : stem) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
      upper = true;
      continue;
    }
    name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    upper = false;
  }
  return name == "Register" ? "RegisterHeader" : name;
}

void WriteAs2File(const BindingTree& tree, const BindingPlan& plan, const As2FileOptions& options,
                  OutputArea& output) {
  Selection selection = Select(tree, plan);
  std::string text = FileWriter(plan, selection, options).Write();
  DrawingSuspended<OutputArea> suspended(output);
  output.Clear();
  output.Append(text);
}

}  // namespace tolvane
