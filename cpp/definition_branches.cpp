/*
 * Decides which members of a class or enum stay when the tags describe several definitions of it.
 * While tags are read, the line range of each definition is stored under its qualified name. At
 * the end Reconcile maps members back to those ranges by header and line, and compares them by a
 * key of name and type. What does not match goes to the model's set-aside list with a reason, and
 * dropping a data member also marks the class layout as unknown. All definitions and enumerator
 * lines must be recorded before Reconcile runs.
 */
#include "cpp/definition_branches.h"

#include <map>
#include <set>
#include <utility>

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

std::string NotInEveryBranch(const std::string& owner) {
  return "not declared alike in every branch of #if that defines " + owner;
}

// Members are alike when their keys are equal. "double x" and "float x" give "x|double" and
// "x|float", and a static member differs from a plain one of the same type.
std::string Key(const CppVariable& variable) {
  return variable.m_name + "|" + variable.m_type + (variable.m_static ? "|static" : "");
}

// The return type is part of the key, so a function that returns double in one branch and float in
// the other counts as two.
std::string Key(const CppFunction& function) {
  return function.m_name + OverloadTypes(function.m_signature) + "|" + function.m_returnType +
         (function.m_static ? "|static" : "");
}

std::string Describe(const CppVariable& variable) {
  return QualifiedName(variable.m_scope, variable.m_name);
}

// The signature is added so that overloads set aside can be told apart in the report.
std::string Describe(const CppFunction& function) {
  return QualifiedName(function.m_scope, function.m_name) + function.m_signature;
}

// Keeps of |members| those every one of |definitions| definitions declares alike, once
// each, and those outside all of them; sets aside the others, each once. Returns whether
// it set aside any.
template <typename Member, typename DefinitionOf>
bool KeepCommon(std::vector<Member>* members, size_t definitions, DefinitionOf definitionOf,
                const std::string& owner, std::vector<CppSetAside>* setAside) {
  // For each key, the indexes of the definitions that declare it, with -1 for a place outside them
  // all. It is filled in a full pass first, since a later member can still complete a set.
  std::map<std::string, std::set<int>> declaredIn;
  for (const Member& member : *members) declaredIn[Key(member)].insert(definitionOf(member));
  std::vector<Member> kept;
  std::set<std::string> done, reported;
  bool any = false;
  for (Member& member : *members) {
    std::string key = Key(member);
    // With two definitions, a member in both has {0, 1} and stays, while one in the first has {0}
    // and goes. The -1 is not counted, so a definition outside the class cannot stand in for a
    // missing branch.
    const std::set<int>& in = declaredIn[key];
    if (definitionOf(member) < 0) {
      kept.push_back(std::move(member));
    } else if (!done.insert(key).second) {
      continue;
    } else if (in.size() - in.count(-1) == definitions) {
      kept.push_back(std::move(member));
    } else {
      // "double x" and "float x" are reported once, as "P::x".
      if (reported.insert(Describe(member)).second)
        setAside->push_back(
            {Describe(member), owner, NotInEveryBranch(owner), member.m_access, member.m_header});
      any = true;
    }
  }
  *members = std::move(kept);
  return any;
}

}  // namespace

void DefinitionBranches::AddDefinition(const std::string& name, size_t header, size_t line,
                                       size_t end) {
  // An end of 0 becomes the start line; left at 0, the span would hold no line at all.
  m_spans[name].push_back({header, line, end == 0 ? line : end});
}

// Both ends of a span are inclusive and the first match wins. Spans are only appended, so an index
// handed out while tags are being read stays valid.
int DefinitionBranches::DefinitionOf(const std::string& owner, size_t header, size_t line) const {
  auto spans = m_spans.find(owner);
  if (spans == m_spans.end()) return -1;
  for (size_t i = 0; i < spans->second.size(); ++i) {
    const Span& span = spans->second[i];
    if (header == span.m_header && line >= span.m_line && line <= span.m_end)
      return static_cast<int>(i);
  }
  return -1;
}

void DefinitionBranches::AddEnumeratorLine(const std::string& owner, size_t header, size_t line) {
  m_enumeratorLines[owner].push_back({header, line});
}

void DefinitionBranches::ReconcileClass(const std::vector<Span>& spans, CppClass* cls,
                                        std::vector<CppSetAside>* setAside) const {
  std::string owner = cls->QualifiedName();
  if (spans.size() > 1) {
    auto definitionOf = [this, &owner](const auto& member) {
      return DefinitionOf(owner, member.m_header, member.m_line);
    };
    if (KeepCommon(&cls->m_variables, spans.size(), definitionOf, owner, setAside))
      cls->m_layoutUnknown = true;
    KeepCommon(&cls->m_functions, spans.size(), definitionOf, owner, setAside);
  }
  // C++ allows one data member of a name: two are the branches of an #if inside the class.
  // A static member defined after its class is met again outside it, and counts once.
  auto inside = [this, &owner](const CppVariable& variable) {
    return DefinitionOf(owner, variable.m_header, variable.m_line) >= 0;
  };
  // Counted by name alone, unlike Key. Members y of type double and float inside one definition
  // give 2, so both go, with one report. The bool adds 1 or 0.
  std::map<std::string, int> count;
  for (const CppVariable& variable : cls->m_variables) count[variable.m_name] += inside(variable);
  std::vector<CppVariable> kept;
  std::set<std::string> reported;
  for (CppVariable& variable : cls->m_variables) {
    if (count[variable.m_name] < 2) {
      kept.push_back(std::move(variable));
      continue;
    }
    if (reported.insert(variable.m_name).second)
      setAside->push_back({Describe(variable), owner,
                           "declared more than once in " + owner + ", in the branches of an #if",
                           variable.m_access, variable.m_header});
    cls->m_layoutUnknown = true;
  }
  cls->m_variables = std::move(kept);
}

void DefinitionBranches::ReconcileEnum(const std::vector<Span>& spans, CppEnum* e,
                                       std::vector<CppSetAside>* setAside) const {
  std::string owner = e->QualifiedName();
  auto lines = m_enumeratorLines.find(owner);
  std::map<std::string, std::set<int>> declaredIn;
  for (size_t i = 0; i < e->m_enumerators.size(); ++i) {
    // The i-th line belongs to the i-th enumerator. This holds as long as AddEnumeratorLine is
    // called once for each enumerator appended, in the same order.
    Place place = lines == m_enumeratorLines.end() ? Place{0, 0} : lines->second[i];
    declaredIn[e->m_enumerators[i]].insert(DefinitionOf(owner, place.m_header, place.m_line));
  }
  // An enumerator met twice is registered once, by its C++ name, whichever branch holds it.
  std::vector<std::string> kept;
  for (std::string& name : e->m_enumerators) {
    auto in = declaredIn.find(name);
    if (in == declaredIn.end()) continue;
    if (spans.size() < 2 || in->second.size() == spans.size())
      kept.push_back(std::move(name));
    else
      setAside->push_back(
          {QualifiedName(owner, name), owner, NotInEveryBranch(owner), e->m_access, e->m_header});
    // With the entry gone, a later repeat of the name is skipped above. Erasing by iterator
    // matters, as the name itself may have been moved from.
    declaredIn.erase(in);
  }
  e->m_enumerators = std::move(kept);
}

void DefinitionBranches::Reconcile(HeaderModel* model) const {
  // Stands in for a name with no recorded definition. Just its size is used, so such a type is
  // treated as defined once.
  static const std::vector<Span> kOnce(1);
  auto spansOf = [this](const std::string& name) -> const std::vector<Span>& {
    auto found = m_spans.find(name);
    return found == m_spans.end() ? kOnce : found->second;
  };
  for (CppClass& cls : model->m_classes)
    ReconcileClass(spansOf(cls.QualifiedName()), &cls, &model->m_setAside);
  for (CppEnum& e : model->m_enums)
    ReconcileEnum(spansOf(e.QualifiedName()), &e, &model->m_setAside);
}

}  // namespace tolvane
