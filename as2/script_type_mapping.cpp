#include "as2/script_type_mapping.h"

namespace tolvane {

namespace {

MappedType LeftOut(std::string reason) {
  MappedType mapped;
  mapped.m_reason = std::move(reason);
  return mapped;
}

// Adds |outer|'s const, pointer and reference to the type a typedef names.
bool Combine(const CppType& outer, CppType* target) {
  if (outer.m_pointer && (target->m_pointer || target->m_reference != CppType::kNoReference))
    return false;
  if (outer.m_reference != CppType::kNoReference && target->m_reference != CppType::kNoReference)
    return false;
  // "const Handle" where Handle is "Shed *" makes the pointer const, not the Shed.
  if (outer.m_const && !target->m_pointer) target->m_const = true;
  target->m_pointer = target->m_pointer || outer.m_pointer;
  if (outer.m_reference != CppType::kNoReference) target->m_reference = outer.m_reference;
  return true;
}

// "const Point *" as a parameter, not a reference to such a pointer.
bool IsConstPointerParameter(const CppType& type, TypeUse use) {
  return use == TypeUse::kParameter && type.m_pointer && type.m_const &&
         type.m_reference == CppType::kNoReference;
}

// The script form of a type that scripts hold by value: "int", "string", "Point".
MappedType ByValueForm(const CppType& type, const std::string& script, const std::string& cpp,
                       TypeUse use) {
  MappedType mapped;
  mapped.m_cpp = SpellCppType(type, cpp);
  mapped.m_bareCpp = cpp;
  mapped.m_passing =
      type.m_reference == CppType::kNoReference ? Passing::kPrimitive : Passing::kReference;
  if (type.m_pointer) {
    mapped.m_reason = "a pointer to " + cpp;
  } else if (type.m_reference == CppType::kNoReference) {
    mapped.m_script = type.m_const && use == TypeUse::kProperty ? "const " + script : script;
  } else if (use == TypeUse::kProperty) {
    mapped.m_reason = "a reference member";
  } else if (use == TypeUse::kReturn) {
    mapped.m_script = (type.m_const ? "const " : "") + script + " &";
  } else if (type.m_const) {
    mapped.m_script = "const " + script + " &in";
  } else {
    // The engine could pass it only as &out (which drops what the caller holds) or with
    // unsafe references switched on.
    mapped.m_reason = "a non-const reference to " + cpp;
  }
  return mapped;
}

// The script form of a reference type: "Shed &", "const Shed &", "Shed@".
MappedType ReferenceForm(const CppType& type, const std::string& script, const std::string& cpp,
                         bool counted, TypeUse use) {
  MappedType mapped;
  mapped.m_cpp = SpellCppType(type, cpp);
  mapped.m_bareCpp = cpp;
  mapped.m_passing = type.m_pointer ? Passing::kHandle : Passing::kReference;
  mapped.m_autoHandle = type.m_pointer && counted;
  std::string constness = type.m_const ? "const " : "";
  if (type.m_pointer && type.m_reference != CppType::kNoReference) {
    // A handle carries the object's address; C++ would read it as the pointer's.
    mapped.m_reason = "a reference to a pointer";
  } else if (type.m_pointer) {
    if (use == TypeUse::kProperty && counted)
      mapped.m_reason =
          "a pointer to counted " + cpp + ", which a script's assignment would not count";
    else
      // A counted type travels as an auto-handle: the engine adds and drops references
      // around the call, so C++ that neither takes nor gives references works as written.
      mapped.m_script = constness + script + (counted ? "@+" : "@");
    mapped.m_isHandle = mapped.Mapped();
  } else if (type.m_reference == CppType::kNoReference) {
    mapped.m_reason = cpp + " by value, which is registered as a reference type";
  } else if (use == TypeUse::kProperty) {
    mapped.m_reason = "a reference member";
  } else {
    mapped.m_script = constness + script + " &";
  }
  return mapped;
}

// A "const char *" as the string scripts hold, which a wrapper converts: passed on with
// c_str(), returned with null as "". What C++ may write through, and a member, whose
// address the engine would hand over as it is, stay left out.
MappedType CStringForm(const CppType& type, TypeUse use) {
  bool text = type.m_name == "char" && type.m_const && type.m_reference == CppType::kNoReference;
  if (!text || use == TypeUse::kProperty)
    return LeftOut("a C string (scripts pass text as string)");
  MappedType mapped;
  mapped.m_script = use == TypeUse::kReturn ? "string" : "const string &in";
  mapped.m_cpp = SpellCppType(type, type.m_name);
  mapped.m_bareCpp = "std::string";
  mapped.m_passing = use == TypeUse::kReturn ? Passing::kObject : Passing::kReference;
  mapped.m_needsString = true;
  mapped.m_conversion = Conversion::kCString;
  return mapped;
}

}  // namespace

std::string ScriptTypeName(const std::string& qualifiedName, const std::string& scriptNamespace) {
  std::string scope = ScopeOf(qualifiedName);
  return scope == scriptNamespace ? qualifiedName.substr(scope.empty() ? 0 : scope.size() + 2)
                                  : qualifiedName;
}

TypeMapper::TypeMapper(const HeaderModel& model,
                       std::unordered_map<std::string, RegisteredType> registered)
    : m_model(model), m_registered(std::move(registered)), m_resolver(model) {}

const RegisteredType* TypeMapper::FindRegistered(const std::string& qualifiedName) const {
  auto found = m_registered.find(qualifiedName);
  return found == m_registered.end() ? nullptr : &found->second;
}

std::string TypeMapper::Resolve(const std::string& name, const std::string& scope) const {
  return m_resolver.Resolve(name, scope);
}

const MappedType& TypeMapper::Map(const std::string& cppType, const std::string& scope, TypeUse use,
                                  const std::string& scriptNamespace) const {
  auto parsed = m_parsed.find(cppType);
  if (parsed == m_parsed.end()) parsed = m_parsed.emplace(cppType, ParseCppType(cppType)).first;
  // The scope counts only through the header type it makes the name mean, and the
  // engine namespace only through how a header type is named there: "float" asks one
  // question in every class, "Point" one in each namespace that does not declare a
  // "Point" of its own.
  const std::string& name = parsed->second.m_name;
  std::string resolved = name.empty() ? std::string() : Resolve(name, scope);
  // The parts apart by NULs, which no type text holds: no two questions read alike.
  std::string question(1, static_cast<char>('0' + static_cast<int>(use)));
  question.append(cppType).append(1, '\0').append(resolved);
  if (!resolved.empty()) question.append(1, '\0').append(scriptNamespace);
  auto known = m_answers.find(question);
  if (known == m_answers.end())
    known =
        m_answers
            .emplace(std::move(question), MapParsed(parsed->second, scope, use, scriptNamespace, 0))
            .first;
  return known->second;
}

const MappedType& TypeMapper::Map(const std::string& cppType, const std::string& canonical,
                                  const std::string& scope, TypeUse use,
                                  const std::string& scriptNamespace) const {
  const MappedType& written = Map(cppType, scope, use, scriptNamespace);
  if (written.Mapped() || canonical.empty()) return written;
  const MappedType& compiled = Map(canonical, std::string(), use, scriptNamespace);
  return compiled.Mapped() ? compiled : written;
}

MappedType TypeMapper::MapParsed(const CppType& type, const std::string& scope, TypeUse use,
                                 const std::string& scriptNamespace, int depth) const {
  if (type.m_unsupported == CppType::kTemplate)
    return LeftOut(std::string(DescribeUnsupported(type.m_unsupported)) + " (" + type.m_name + ")");
  if (type.m_unsupported == CppType::kUnknownType && !type.m_name.empty())
    return LeftOut(type.m_name + ", which the engine does not know");
  if (type.m_unsupported != CppType::kSupported)
    return LeftOut(DescribeUnsupported(type.m_unsupported));
  if (type.m_reference == CppType::kRValue) return LeftOut("an rvalue reference");
  if (IsUnnamed(type.m_name)) return LeftOut("a type without a name");
  std::string qualified = Resolve(type.m_name, scope);
  if (const CppTypedef* alias = qualified.empty() ? nullptr : m_model.FindTypedef(qualified)) {
    CppType target = ParseCppType(alias->m_type);
    if (depth > 8 || !Combine(type, &target)) return LeftOut("a pointer to a pointer");
    MappedType mapped = MapParsed(target, alias->m_scope, use, scriptNamespace, depth + 1);
    // The generated file names the typedef itself, which is valid wherever it is used.
    CppType spelled = type;
    spelled.m_name = qualified;
    if (mapped.Mapped()) mapped.m_cpp = SpellCppType(spelled, qualified);
    return mapped;
  }
  if (!qualified.empty()) return MapHeaderType(type, qualified, use, scriptNamespace);
  if (const ScriptTypeRow* row = FindScriptType(type.m_name))
    return MapFundamental(type, *row, use);
  return LeftOut(type.m_name + ", which the engine does not know");
}

MappedType TypeMapper::MapFundamental(const CppType& type, const ScriptTypeRow& row,
                                      TypeUse use) const {
  if (type.m_name == "void") {
    if (type.m_pointer) return LeftOut("a void pointer");
    if (use != TypeUse::kReturn || type.m_reference != CppType::kNoReference)
      return LeftOut("void");
    MappedType mapped;
    mapped.m_script = mapped.m_cpp = "void";
    return mapped;
  }
  if (type.m_pointer && row.m_character) return CStringForm(type, use);
  MappedType mapped = ByValueForm(type, row.m_script, type.m_name, use);
  mapped.m_platform = row.m_platform;
  mapped.m_needsString = row.m_needsString;
  if (row.m_needsString && mapped.m_passing == Passing::kPrimitive)
    mapped.m_passing = Passing::kObject;
  return mapped;
}

MappedType TypeMapper::MapHeaderType(const CppType& type, const std::string& qualified, TypeUse use,
                                     const std::string& scriptNamespace) const {
  const RegisteredType* registered = FindRegistered(qualified);
  if (!registered) return LeftOut(qualified + ", which is not registered");
  std::string script = ScriptTypeName(qualified, scriptNamespace);
  MappedType mapped;
  if (registered->m_isEnum) {
    if (registered->m_narrow)
      return LeftOut(qualified + ", which is not 32 bits wide as the engine's enums are");
    mapped = ByValueForm(type, script, qualified, use);
    mapped.m_isEnum = mapped.Mapped() && type.m_reference == CppType::kNoReference;
  } else if (registered->m_kind == ObjectKind::kValue) {
    mapped = ByValueForm(type, script, qualified, use);
    if (IsConstPointerParameter(type, use)) {
      // Scripts pass the object by reference; a wrapper passes on its address.
      mapped.m_script = "const " + script + " &in";
      mapped.m_reason.clear();
      mapped.m_passing = Passing::kReference;
      mapped.m_conversion = Conversion::kAddress;
    } else if (mapped.Mapped() && type.m_reference == CppType::kNoReference) {
      mapped.m_valueClass = qualified;
      mapped.m_passing = Passing::kObject;
    }
  } else {
    mapped = ReferenceForm(type, script, qualified,
                           registered->m_kind == ObjectKind::kCountedReference, use);
  }
  if (mapped.Mapped()) mapped.m_mentions.push_back(qualified);
  return mapped;
}

}  // namespace tolvane
