#include "as2/source_text.h"

#include <cctype>
#include <cstdio>

#include "as2/wrapper_names.h"

namespace tolvane {

namespace {

// "float x", "const geo::Point &other".
std::string Declarator(const std::string& type, const std::string& name) {
  return type + (type.back() == '*' || type.back() == '&' ? "" : " ") + name;
}

std::string ParameterList(const std::vector<PlanParameter>& parameters) {
  std::string list;
  for (const PlanParameter& parameter : parameters)
    list += (list.empty() ? "" : ", ") + Declarator(parameter.m_cppType, parameter.m_name);
  return list;
}

std::string ArgumentList(const PlanEntry& entry) {
  std::string list;
  for (const PlanParameter& parameter : entry.m_call.m_parameters)
    list += (list.empty() ? "" : ", ") + parameter.m_name;
  return list;
}

std::string GenericArgument(const PlanParameter& parameter, size_t index) {
  std::string i = std::to_string(index);
  const std::string& type = parameter.m_bareCpp;
  if (parameter.m_conversion == Conversion::kCString)
    return "static_cast<" + type + " *>(gen->GetArgAddress(" + i + "))->c_str()";
  if (parameter.m_conversion == Conversion::kAddress)
    return "static_cast<" + type + " *>(gen->GetArgAddress(" + i + "))";
  switch (parameter.m_passing) {
    case Passing::kObject:
      return "*static_cast<" + type + " *>(gen->GetArgObject(" + i + "))";
    case Passing::kReference:
      return "*static_cast<" + type + " *>(gen->GetArgAddress(" + i + "))";
    case Passing::kHandle:
      return "static_cast<" + type + " *>(gen->GetArgObject(" + i + "))";
    default:
      return "*static_cast<" + type + " *>(gen->GetAddressOfArg(" + i + "))";
  }
}

std::string GenericArguments(const PlanEntry& entry) {
  std::string list;
  for (size_t i = 0; i < entry.m_call.m_parameters.size(); ++i)
    list += (i == 0 ? "" : ", ") + GenericArgument(entry.m_call.m_parameters[i], i);
  return list;
}

// The call a generic wrapper makes, before its result is stored.
std::string GenericCall(const PlanEntry& entry, const ClassPlan* cls) {
  std::string arguments = GenericArguments(entry);
  std::string self = cls ? "static_cast<" + cls->m_cppName + " *>(gen->GetObject())" : "";
  switch (entry.m_kind) {
    case PlanEntry::kMethod:
      return self + "->" + entry.m_cppName + "(" + arguments + ")";
    case PlanEntry::kObjectFunction:
      if (entry.m_object.m_wrapper == PlanObjectFunction::kAssign)
        return "(*" + self + " = " + arguments + ")";
      if (entry.m_object.m_wrapper != PlanObjectFunction::kNoWrapper)
        return "(*" + self + ")" +
               (entry.m_object.m_wrapper == PlanObjectFunction::kPostIncrement ? "++" : "--");
      if (entry.m_object.m_objectFirst)
        return entry.m_cppName + "(*" + self + (arguments.empty() ? "" : ", ") + arguments + ")";
      return entry.m_cppName + "(" + arguments + (arguments.empty() ? "" : ", ") + "*" + self + ")";
    default:
      return entry.m_cppName + "(" + arguments + ")";
  }
}

// The statement that stores what |call| gives where the engine looks for it.
std::string GenericReturn(const PlanEntry& entry, const std::string& call) {
  const std::string& type = entry.m_call.m_returnBare;
  if (entry.m_call.m_returnConversion == Conversion::kCString)
    return "const char *returned = " + call + "; new (gen->GetAddressOfReturnLocation()) " + type +
           "(returned ? returned : \"\");";
  switch (entry.m_call.m_returnPassing) {
    case Passing::kVoid:
      return call + ";";
    case Passing::kPrimitive:
      return "*static_cast<" + type + " *>(gen->GetAddressOfReturnLocation()) = " + call + ";";
    case Passing::kObject:
      return "new (gen->GetAddressOfReturnLocation()) " + type + "(" + call + ");";
    case Passing::kReference:
      return "gen->SetReturnAddress(const_cast<" + type + " *>(&" + call + "));";
    case Passing::kHandle:
      return "gen->SetReturnObject(const_cast<" + type + " *>(" + call + "));";
  }
  return call + ";";
}

}  // namespace

std::string GenericWrapperText(const PlanEntry& entry, const BindingPlan& plan,
                               const std::string& name, const char* lineEnd) {
  const ClassPlan* cls = entry.m_class.Valid() ? &plan.ClassOf(entry.m_class) : nullptr;
  std::string body;
  if (entry.m_kind == PlanEntry::kConstructor && cls->m_kind == ObjectKind::kValue)
    body = "new (gen->GetObject()) " + cls->m_cppName + "(" + GenericArguments(entry) + ");";
  else if (entry.m_kind == PlanEntry::kConstructor)
    body = "*static_cast<" + cls->m_cppName + " **>(gen->GetAddressOfReturnLocation()) = new " +
           cls->m_cppName + "(" + GenericArguments(entry) + ");";
  else
    body =
        GenericReturn(entry, GenericCall(entry, entry.m_kind == PlanEntry::kMethod ||
                                                        entry.m_kind == PlanEntry::kObjectFunction
                                                    ? cls
                                                    : nullptr));
  return "void " + name + "(asIScriptGeneric *gen) { " + body + " }" + lineEnd;
}

bool IsWrapperParameterName(const std::string& name) {
  return name == "memory" || name == "self" || name == "gen";
}

std::string CppStringLiteral(const std::string& text) {
  std::string literal = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      literal.push_back('\\');
      literal.push_back(static_cast<char>(c));
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", c);
      literal += escaped;
    } else {
      literal.push_back(static_cast<char>(c));
    }
  }
  return literal + "\"";
}

std::string CommentText(const std::string& text) {
  std::string comment;
  for (char c : text) comment.push_back(c == '\n' || c == '\r' ? ' ' : c);
  // Compilers continue a line whose last backslash only blanks follow, and with
  // trigraphs "??/" is a backslash: such an end gets a full stop after it.
  while (!comment.empty() && std::isspace(static_cast<unsigned char>(comment.back())))
    comment.pop_back();
  bool continues = !comment.empty() && comment.back() == '\\';
  bool trigraph = comment.size() >= 3 && comment.compare(comment.size() - 3, 3, "?\?/") == 0;
  if (continues || trigraph) comment += " .";
  return comment;
}

std::vector<PlatformType> UsablePlatformTypes(const PlanEntry& entry, const std::string& label) {
  if (WideIntegerWords(label).size() != entry.m_platformTypes.size()) return {};
  return entry.m_platformTypes;
}

std::string DeclarationLiteral(const PlanEntry& entry, const std::string& label) {
  std::vector<PlatformType> types = UsablePlatformTypes(entry, label);
  std::vector<size_t> words = WideIntegerWords(label);
  std::string literal;
  size_t done = 0;
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i] == PlatformType::kNone) continue;
    size_t length = label[words[i]] == 'u' ? 6 : 5;
    std::string before = label.substr(done, words[i] - done);
    if (!before.empty()) literal += CppStringLiteral(before) + " ";
    literal += FindPlatformType(types[i]).m_macro;
    done = words[i] + length;
    if (done < label.size()) literal += " ";
  }
  if (done < label.size() || literal.empty()) literal += CppStringLiteral(label.substr(done));
  return literal;
}

std::string ParameterTypes(const std::vector<PlanParameter>& parameters) {
  std::string types;
  for (const PlanParameter& parameter : parameters)
    types += (types.empty() ? "" : ", ") + parameter.m_cppType;
  return types;
}

std::string WrapperText(const PlanEntry& entry, const BindingPlan& plan, const std::string& name,
                        const char* lineEnd) {
  if (!entry.m_class.Valid()) return {};
  const ClassPlan& cls = plan.ClassOf(entry.m_class);
  if (entry.m_kind == PlanEntry::kConstructor && cls.m_kind == ObjectKind::kValue) {
    std::vector<PlanParameter> parameters = ConstructWrapperParameters(entry);
    return "void " + name + "(" + ParameterList(parameters) + ") { new (" +
           parameters.back().m_name + ") " + cls.m_cppName + "(" + ArgumentList(entry) + "); }" +
           lineEnd;
  }
  if (entry.m_kind == PlanEntry::kConstructor)
    return cls.m_cppName + " *" + name + "(" + ParameterList(entry.m_call.m_parameters) +
           ") { return new " + cls.m_cppName + "(" + ArgumentList(entry) + "); }" + lineEnd;
  if (entry.m_kind != PlanEntry::kObjectFunction ||
      entry.m_object.m_wrapper == PlanObjectFunction::kNoWrapper)
    return {};
  if (entry.m_object.m_wrapper == PlanObjectFunction::kPostIncrement ||
      entry.m_object.m_wrapper == PlanObjectFunction::kPostDecrement) {
    const char* op = entry.m_object.m_wrapper == PlanObjectFunction::kPostIncrement ? "++" : "--";
    return entry.m_call.m_cppReturn + " " + name + "(" + cls.m_cppName + " &self) { return self" +
           op + "; }" + lineEnd;
  }
  if (entry.m_object.m_wrapper == PlanObjectFunction::kAssign)
    return Declarator(entry.m_call.m_cppReturn, name) + "(" + cls.m_cppName + " &self, " +
           ParameterList(entry.m_call.m_parameters) + ") { return self = " + ArgumentList(entry) +
           "; }" + lineEnd;
  // Equality first: it needs only one way of <, as C++'s std::less does not.
  if (entry.m_object.m_wrapper == PlanObjectFunction::kCompare)
    return "int " + name + "(const " + cls.m_cppName + " &self, " +
           ParameterList(entry.m_call.m_parameters) +
           ") { return self == other ? 0 : self < other ? -1 : 1; }" + lineEnd;
  // A cast gives the engine a handle, which for a counted type must hold a reference.
  const ClassPlan& target = plan.ClassOf(entry.m_object.m_castClass);
  bool counted = target.m_kind == ObjectKind::kCountedReference;
  std::string signature = target.m_cppName + " *" + name + "(" + cls.m_cppName + " *self) {";
  if (entry.m_object.m_wrapper == PlanObjectFunction::kUpcast)
    return signature + (counted ? " self->AddRef();" : "") + " return self; }" + lineEnd;
  return signature + " " + target.m_cppName + " *derived = dynamic_cast<" + target.m_cppName +
         " *>(self);" + (counted ? " if (derived) derived->AddRef();" : "") + " return derived; }" +
         lineEnd;
}

std::string DestructorWrapperText(const ClassPlan& cls, const std::string& name,
                                  const char* lineEnd) {
  bool decided = !cls.m_unshown.empty();
  return (decided ? "template <typename T> void " : "void ") + name + "(" +
         ParameterList(DestructWrapperParameters()) + ") { static_cast<" +
         (decided ? "T" : cls.m_cppName) + " *>(memory)->" + (decided ? "~T" : cls.m_destructor) +
         "(); }" + lineEnd;
}

std::string BranchWrapperText(const PlanEntry& entry, const BindingPlan& plan,
                              const std::string& name, const char* lineEnd) {
  std::vector<std::string> parameters = BranchParameters(entry);
  // The classes the wrapper reads, numbered anew in a plan of their own, where those
  // the entry needs as value types take their parameters' names.
  BindingPlan view;
  PlanEntry dependent = entry;
  for (ClassId* id : {&dependent.m_class, &dependent.m_object.m_castClass}) {
    if (!id->Valid()) continue;
    view.m_classes.push_back(plan.ClassOf(*id));
    *id = ClassId{static_cast<int>(view.m_classes.size() - 1)};
  }
  for (size_t i = 0; i < entry.m_onlyIf.size(); ++i) {
    if (!entry.m_onlyIf[i].m_value) continue;
    const std::string& decided = plan.ClassOf(entry.m_onlyIf[i].m_class).m_cppName;
    for (ClassPlan& cls : view.m_classes)
      if (cls.m_cppName == decided) {
        cls.m_cppName = parameters[i];
        cls.m_destructor = "~" + parameters[i];
      }
    for (PlanParameter& parameter : dependent.m_call.m_parameters)
      if (parameter.m_bareCpp == decided) parameter.m_bareCpp = parameters[i];
    if (dependent.m_call.m_returnBare == decided) dependent.m_call.m_returnBare = parameters[i];
  }
  std::string text = dependent.m_call.m_generic ? GenericWrapperText(dependent, view, name, lineEnd)
                                                : WrapperText(dependent, view, name, lineEnd);
  if (text.empty()) return text;
  std::string head;
  for (const std::string& parameter : parameters)
    head += (head.empty() ? "template <typename " : ", typename ") + parameter;
  return head + "> " + text;
}

}  // namespace tolvane
