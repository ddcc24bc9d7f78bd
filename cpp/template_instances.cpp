#include "cpp/template_instances.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// |text| split at its commas outside brackets.
std::vector<std::string_view> SplitArguments(std::string_view text) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : ',';
    if (c == '<' || c == '(' || c == '[') ++depth;
    if ((c == '>' || c == ')' || c == ']') && depth > 0) --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return parts;
}

// One spelling for a template argument list, blanks kept only between words:
// "unsigned int,sf::Vector2<float>" of " unsigned  int , sf::Vector2< float > ".
std::string Normalized(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty() && IsIdentifierChar(out.back()) && IsIdentifierChar(c))
      out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
  return out;
}

// |text| with each identifier that |replace| gives a replacement for replaced by it.
// |replace| is asked with the identifier and the next character that is no blank ('\0'
// at the end); names after "::", ".", "->", numbers and literals are left as they are.
template <typename Replace>
std::string ReplaceIdentifiers(std::string_view text, Replace replace) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      size_t end = std::min(LiteralEnd(text, i) + 1, text.size());
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (!IsIdentifierChar(c)) {
      out.push_back(c);
      ++i;
      continue;
    }
    bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
    size_t end = i;
    while (end < text.size() && (IsIdentifierChar(text[end]) || (number && text[end] == '.')))
      ++end;
    std::string_view word = text.substr(i, end - i);
    size_t next = end;
    while (next < text.size() && IsBlank(text[next])) ++next;
    bool member = out.size() >= 2 && (out.compare(out.size() - 2, 2, "::") == 0 ||
                                      out.compare(out.size() - 2, 2, "->") == 0);
    member = member || (!out.empty() && out.back() == '.');
    const std::string* replacement =
        number || member ? nullptr : replace(word, next < text.size() ? text[next] : '\0');
    out.append(replacement ? std::string_view(*replacement) : word);
    i = end;
  }
  return out;
}

// "Vector2<float>" taken apart: the template's name as written and its arguments.
struct TemplateId {
  std::string m_name;  // "Vector2", "sf::Vector2", "::sf::Vector2"
  std::vector<std::string> m_arguments;
};

// |text| as a template-id and nothing else; none for any other type.
std::optional<TemplateId> ParseTemplateId(std::string_view text) {
  text = Trim(text);
  size_t open = text.find('<');
  if (open == std::string_view::npos || text.empty() || text.back() != '>') return std::nullopt;
  std::string_view name = Trim(text.substr(0, open));
  if (name.empty()) return std::nullopt;
  for (char c : name)
    if (!IsIdentifierChar(c) && c != ':') return std::nullopt;
  TemplateId id{std::string(name), {}};
  for (std::string_view argument : SplitArguments(text.substr(open + 1, text.size() - open - 2)))
    id.m_arguments.push_back(Normalized(argument));
  return id;
}

// Where the '>' that closes the '<' at |open| stands; npos when none does.
size_t ClosingAngle(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') {
      if (--depth == 0) return c == '>' ? i : std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// Where the qualified name that ends at |end| (one past its last character) begins.
size_t NameStart(std::string_view text, size_t end) {
  size_t start = end;
  while (start > 0) {
    if (IsIdentifierChar(text[start - 1])) {
      --start;
    } else if (start >= 2 && text.compare(start - 2, 2, "::") == 0) {
      start -= 2;
    } else {
      break;
    }
  }
  return start;
}

using Bindings = std::unordered_map<std::string, std::string>;

struct Instance {
  size_t m_template;                     // the class template's index in the model
  std::string m_name;                    // qualified: "sf::Vector2f"
  std::vector<std::string> m_arguments;  // normalized: {"float"}
};

class InstanceMaker {
 public:
  explicit InstanceMaker(HeaderModel* model) : m_model(*model) {}

  void Run() {
    FindInstances();
    if (m_instances.empty()) return;
    AddFunctionInstances();
    AddClassInstances();
    RemoveInstanceTypedefs();
    RenameInstancesEverywhere();
  }

 private:
  // The class template |name| names in |scope|; null for none.
  const CppClass* FindTemplate(const std::string& name, const std::string& scope) const {
    const CppClass* cls =
        m_model.FindClass(m_model.Resolve(name, scope, HeaderModel::Names::kClasses));
    return cls && cls->m_template && !cls->m_templateParameters.empty() ? cls : nullptr;
  }

  static std::string Key(const std::string& qualified, const std::vector<std::string>& arguments) {
    std::string key = qualified + "<";
    for (size_t i = 0; i < arguments.size(); ++i) key += (i ? "," : "") + arguments[i];
    return key + ">";
  }

  void FindInstances() {
    for (const CppTypedef& alias : m_model.m_typedefs) {
      std::optional<TemplateId> id = ParseTemplateId(alias.m_type);
      const CppClass* cls = id ? FindTemplate(id->m_name, alias.m_scope) : nullptr;
      // Members of an instance in another scope would name their types from the wrong
      // place; one nested in a class, or of a template in one, is out of reach of this.
      if (!cls || cls->m_scope != alias.m_scope || cls->m_scopeIsClass ||
          alias.m_access != Access::kPublic ||
          id->m_arguments.size() != cls->m_templateParameters.size())
        continue;
      std::string name = alias.QualifiedName();
      std::string key = Key(cls->QualifiedName(), id->m_arguments);
      if (m_model.FindClass(name) || m_byKey.count(key)) continue;
      m_byKey.emplace(key, m_instances.size());
      m_instances.push_back(
          {static_cast<size_t>(cls - m_model.m_classes.data()), name, id->m_arguments});
    }
  }

  // |text| with each parameter of |bindings| replaced by its value; within a class
  // template (|injected|: its name and the instance's), the template's own name alone,
  // the injected class name, stands for the instance.
  static std::string Substitute(const std::string& text, const Bindings& bindings,
                                const std::pair<std::string, std::string>* injected = nullptr) {
    if (text.empty()) return text;
    return ReplaceIdentifiers(text, [&](std::string_view word, char next) -> const std::string* {
      if (injected && word == injected->first) return next == '<' ? nullptr : &injected->second;
      auto found = bindings.find(std::string(word));
      return found == bindings.end() ? nullptr : &found->second;
    });
  }

  CppClass MakeClass(const Instance& instance) const {
    const CppClass& source = m_model.m_classes[instance.m_template];
    CppClass cls = source;
    cls.m_name = UnqualifiedName(instance.m_name);
    cls.m_template = false;
    cls.m_templateParameters.clear();
    cls.m_typedefName = true;
    Bindings bindings;
    for (size_t i = 0; i < source.m_templateParameters.size(); ++i)
      bindings.emplace(source.m_templateParameters[i], instance.m_arguments[i]);
    const std::pair<std::string, std::string> injected(source.m_name, instance.m_name);
    auto substitute = [&](const std::string& text) {
      return Substitute(text, bindings, &injected);
    };
    for (std::string& base : cls.m_bases) base = substitute(base);
    for (CppVariable& variable : cls.m_variables) {
      variable.m_scope = instance.m_name;
      variable.m_type = substitute(variable.m_type);
      variable.m_canonicalType.clear();
    }
    for (CppFunction& function : cls.m_functions) {
      function.m_scope = instance.m_name;
      if (function.m_name == source.m_name) function.m_name = cls.m_name;
      if (function.m_name == "~" + source.m_name) function.m_name = "~" + cls.m_name;
      function.m_returnType = substitute(function.m_returnType);
      function.m_signature = substitute(function.m_signature);
      function.m_canonicalReturnType.clear();
      function.m_canonicalSignature.clear();
    }
    return cls;
  }

  // Calls |visit| with each template-id in |text| whose name, written in |scope|, is a
  // class template of the model, and with where it starts and ends; an id |visit|
  // takes (returns true for) is not looked into for others in its arguments.
  template <typename Visit>
  void ForEachTemplateId(const std::string& text, const std::string& scope, Visit visit) const {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
      size_t close = ClosingAngle(text, open);
      size_t start = NameStart(text, open);
      if (close == std::string::npos || start == open) continue;
      const CppClass* cls = FindTemplate(text.substr(start, open - start), scope);
      if (!cls) continue;
      std::vector<std::string> arguments;
      for (std::string_view argument :
           SplitArguments(std::string_view(text).substr(open + 1, close - open - 1)))
        arguments.push_back(Normalized(argument));
      if (arguments.size() == cls->m_templateParameters.size() &&
          visit(*cls, arguments, start, close + 1))
        open = close;
    }
  }

  // What |parameters| stand for when a template-id with |arguments| is |instance|: each
  // argument that is a parameter takes the instance's argument, every other must be the
  // instance's own; none unless every parameter takes one value.
  static std::optional<Bindings> Bind(const std::vector<std::string>& parameters,
                                      const std::vector<std::string>& arguments,
                                      const Instance& instance) {
    Bindings bindings;
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string& value = instance.m_arguments[i];
      bool isParameter =
          std::find(parameters.begin(), parameters.end(), arguments[i]) != parameters.end();
      if (!isParameter && arguments[i] != value) return std::nullopt;
      if (isParameter && bindings.emplace(arguments[i], value).first->second != value)
        return std::nullopt;
    }
    if (bindings.size() != parameters.size()) return std::nullopt;
    return bindings;
  }

  // |function|, a function template, for each instance its types name with its
  // parameters as arguments ("const Vector2<T> &"), in the instances' order.
  std::vector<CppFunction> FunctionInstances(const CppFunction& function) const {
    // The class templates its types name, with their arguments, in the order written.
    std::vector<std::pair<const CppClass*, std::vector<std::string>>> ids;
    ForEachTemplateId(
        function.m_returnType + " " + function.m_signature, function.m_scope,
        [&](const CppClass& cls, const std::vector<std::string>& arguments, size_t, size_t) {
          ids.emplace_back(&cls, arguments);
          return false;
        });
    std::vector<CppFunction> made;
    for (const Instance& instance : m_instances) {
      // The first of the instance's template that gives every parameter a value.
      std::optional<Bindings> bindings;
      for (const auto& [cls, arguments] : ids)
        if (!bindings && cls == &m_model.m_classes[instance.m_template])
          bindings = Bind(function.m_templateParameters, arguments, instance);
      if (!bindings) continue;
      CppFunction copy = function;
      copy.m_template = false;
      copy.m_templateParameters.clear();
      copy.m_returnType = Substitute(function.m_returnType, *bindings);
      copy.m_signature = Substitute(function.m_signature, *bindings);
      made.push_back(std::move(copy));
    }
    return made;
  }

  void AddFunctionInstances() {
    std::vector<CppFunction> functions;
    for (CppFunction& function : m_model.m_functions) {
      std::vector<CppFunction> made;
      if (function.m_template && !function.m_templateParameters.empty())
        made = FunctionInstances(function);
      functions.push_back(std::move(function));
      for (CppFunction& copy : made) functions.push_back(std::move(copy));
    }
    m_model.m_functions = std::move(functions);
  }

  void AddClassInstances() {
    std::vector<std::vector<size_t>> after(m_model.m_classes.size());
    for (size_t i = 0; i < m_instances.size(); ++i) after[m_instances[i].m_template].push_back(i);
    std::vector<CppClass> classes;
    for (size_t i = 0; i < m_model.m_classes.size(); ++i) {
      std::vector<CppClass> made;
      for (size_t instance : after[i]) made.push_back(MakeClass(m_instances[instance]));
      classes.push_back(std::move(m_model.m_classes[i]));
      for (CppClass& cls : made) classes.push_back(std::move(cls));
    }
    m_model.m_classes = std::move(classes);
    m_model.m_classIndex.clear();
    for (size_t i = 0; i < m_model.m_classes.size(); ++i)
      m_model.m_classIndex.emplace(m_model.m_classes[i].QualifiedName(), i);
  }

  void RemoveInstanceTypedefs() {
    std::vector<CppTypedef> kept;
    m_model.m_typedefIndex.clear();
    for (CppTypedef& alias : m_model.m_typedefs) {
      if (m_model.FindClass(alias.QualifiedName())) continue;
      m_model.m_typedefIndex.emplace(alias.QualifiedName(), kept.size());
      kept.push_back(std::move(alias));
    }
    m_model.m_typedefs = std::move(kept);
  }

  // |text| with each template-id of an instance, as written in |scope|, replaced by the
  // instance's qualified name.
  std::string Renamed(const std::string& text, const std::string& scope) const {
    if (text.find('<') == std::string::npos) return text;
    std::vector<std::pair<size_t, size_t>> spans;
    std::vector<const std::string*> names;
    ForEachTemplateId(text, scope,
                      [&](const CppClass& cls, const std::vector<std::string>& arguments,
                          size_t start, size_t end) {
                        auto found = m_byKey.find(Key(cls.QualifiedName(), arguments));
                        if (found == m_byKey.end()) return false;
                        spans.emplace_back(start, end);
                        names.push_back(&m_instances[found->second].m_name);
                        return true;
                      });
    std::string out = text;
    for (size_t i = spans.size(); i-- > 0;)
      out.replace(spans[i].first, spans[i].second - spans[i].first, *names[i]);
    return out;
  }

  void RenameInstancesEverywhere() {
    auto renameFunction = [this](CppFunction& function) {
      function.m_returnType = Renamed(function.m_returnType, function.m_scope);
      function.m_signature = Renamed(function.m_signature, function.m_scope);
    };
    for (CppClass& cls : m_model.m_classes) {
      std::string scope = cls.QualifiedName();
      for (std::string& base : cls.m_bases) base = Renamed(base, cls.m_scope);
      for (CppVariable& variable : cls.m_variables)
        variable.m_type = Renamed(variable.m_type, scope);
      for (CppFunction& function : cls.m_functions) renameFunction(function);
    }
    for (CppFunction& function : m_model.m_functions) renameFunction(function);
    for (CppVariable& variable : m_model.m_variables)
      variable.m_type = Renamed(variable.m_type, variable.m_scope);
    for (CppTypedef& alias : m_model.m_typedefs)
      alias.m_type = Renamed(alias.m_type, alias.m_scope);
  }

  HeaderModel& m_model;
  std::vector<Instance> m_instances;                // in the order of the typedefs that name them
  std::unordered_map<std::string, size_t> m_byKey;  // "sf::Vector2<float>" to its place
};

}  // namespace

std::vector<std::string> ParseTemplateParameters(std::string_view head) {
  head = Trim(head);
  if (head.size() < 2 || head.front() != '<' || head.back() != '>') return {};
  std::vector<std::string> names;
  for (std::string_view parameter : SplitArguments(head.substr(1, head.size() - 2))) {
    size_t assign = parameter.find('=');
    parameter = Trim(parameter.substr(0, assign));
    size_t start = parameter.size();
    while (start > 0 && IsIdentifierChar(parameter[start - 1])) --start;
    std::string_view name = parameter.substr(start);
    bool keyword = name == "typename" || name == "class";
    if (parameter.find("...") != std::string_view::npos || name.empty() || keyword || start == 0)
      return {};
    names.emplace_back(name);
  }
  return names;
}

void AddTemplateInstances(HeaderModel* model) { InstanceMaker(model).Run(); }

}  // namespace tolvane
