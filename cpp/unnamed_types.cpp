/*
 * Holds the members of types without a name until a typedef names the type, or else reports them
 * as set aside. The Add methods file each member under its made-up scope; Name takes such a group
 * out and turns it into a class or enum of the model; SetAsideTheRest writes down the groups that
 * are left. The groups in m_members and the order of their scopes in m_order are the shared state,
 * and a scope that is in the order but no longer in the map is one that got its name.
 * SetAsideTheRest therefore belongs after the last typedef.
 */
#include "cpp/unnamed_types.h"

#include <utility>

namespace tolvane {

namespace {

// Looks at the start of a single part only, so a qualified name has to be split first:
// "V::__anon1" is not matched. A name shorter than six characters, or an empty one, simply
// compares unequal.
bool IsMadeUpName(const std::string& name) { return name.compare(0, 6, "__anon") == 0; }

// "V::(unnamed union)" for "V::__anon0b8855dc010a", the last part's |kind| named.
std::string Readable(const std::string& scope, const std::string& kind) {
  if (scope.empty()) return scope;
  std::string name = UnqualifiedName(scope);
  if (IsMadeUpName(name)) name = kind.empty() ? "(unnamed)" : "(unnamed " + kind + ")";
  // The kind is known for the last part only, so the parts around it are passed an empty one:
  // "__anon1::__anon2" with "struct" becomes "(unnamed)::(unnamed struct)". The recursion ends at
  // the empty scope.
  return QualifiedName(Readable(ScopeOf(scope), ""), name);
}

// The scope before the first part without a name: "V" of "V::__anon0b8855dc010a::x".
std::string NamedOwner(const std::string& scope) {
  std::string owner;
  for (std::string rest = scope; !rest.empty();) {
    size_t colons = rest.find("::");
    std::string part = rest.substr(0, colons);
    if (IsMadeUpName(part)) break;
    owner = QualifiedName(owner, part);
    // Without the test for npos the sum would wrap around to 1, and the loop would go on with the
    // tail of the last part.
    rest = colons == std::string::npos ? "" : rest.substr(colons + 2);
  }
  return owner;
}

}  // namespace

// The scope enters m_order only when its group is made, so it stands there once, at the place of
// its first member. Kind and header also come from that first member, and later calls don't change
// them. The reference stays good when the map grows, as an unordered_map does not move its
// elements.
UnnamedTypes::Members& UnnamedTypes::Of(const std::string& scope, const std::string& kind,
                                        size_t header) {
  auto found = m_members.find(scope);
  if (found == m_members.end()) {
    m_order.push_back(scope);
    found = m_members.emplace(scope, Members{kind, {}, {}, {}, header}).first;
  }
  return found->second;
}

void UnnamedTypes::AddVariable(CppVariable variable, const std::string& kind) {
  // std::move is only a cast here; the variable is emptied inside push_back, after Of has read its
  // scope and header.
  Of(variable.m_scope, kind, variable.m_header).m_variables.push_back(std::move(variable));
}

void UnnamedTypes::AddFunction(CppFunction function, const std::string& kind) {
  Of(function.m_scope, kind, function.m_header).m_functions.push_back(std::move(function));
}

void UnnamedTypes::AddEnumerator(const std::string& scope, std::string name, size_t header) {
  Of(scope, "enum", header).m_enumerators.push_back(std::move(name));
}

bool UnnamedTypes::Name(const UniversalTagLine& tag, size_t header, HeaderModel* model) {
  const std::string& kind = tag.m_typerefKind;
  bool isEnum = kind == "enum";
  if (!isEnum && kind != "struct" && kind != "union" && kind != "class") return false;
  // "typedef struct { ... } *PodPtr;" names a pointer, not the struct.
  const std::string& type = tag.m_typeref;
  // The characters have to be checked as well, since "__anon0b8895ab0108 *" starts like a made-up
  // name too. Pointers, references, arrays and function types all end here, and their struct's
  // members go on waiting.
  if (!IsMadeUpName(UnqualifiedName(type)) || type.find_first_of(" *&[(") != std::string::npos)
    return false;
  std::string name = QualifiedName(tag.m_scope, tag.m_name);
  // A name that is taken leaves both the model and the waiting members as they were, so
  // SetAsideTheRest still reports them.
  if (model->FindClass(name) || model->FindEnum(name) || model->FindTypedef(name)) return false;
  auto found = m_members.find(tag.m_typeref);
  // A type without members was never filed, yet its typedef still makes an empty class or enum.
  Members members =
      found == m_members.end() ? Members{kind, {}, {}, {}, header} : std::move(found->second);
  // Erasing the group is what marks it as named: its scope stays in m_order, and SetAsideTheRest
  // skips it for want of an entry.
  if (found != m_members.end()) m_members.erase(found);
  if (isEnum) {
    CppEnum e;
    e.m_name = tag.m_name;
    e.m_scope = tag.m_scope;
    e.m_access = ReadAccess(tag.m_access);
    e.m_enumerators = std::move(members.m_enumerators);
    e.m_header = header;
    // The index is the size before the push_back below, which is the place the new enum will get;
    // the two lines can't change places. The class further down is added the same way.
    model->m_enumIndex.emplace(name, model->m_enums.size());
    model->m_enums.push_back(std::move(e));
    return true;
  }
  CppClass cls;
  cls.m_name = tag.m_name;
  cls.m_scope = tag.m_scope;
  cls.m_struct = kind == "struct";
  cls.m_union = kind == "union";
  cls.m_typedefName = true;
  cls.m_scopeIsClass =
      tag.m_scopeKind == "class" || tag.m_scopeKind == "struct" || tag.m_scopeKind == "union";
  cls.m_access = ReadAccess(tag.m_access);
  cls.m_header = header;
  // The members still carry the made-up scope and must move to the new name along with their type.
  // A nested type without a name has a group of its own under its longer scope and is not touched
  // here.
  for (CppVariable& variable : members.m_variables) variable.m_scope = name;
  for (CppFunction& function : members.m_functions) function.m_scope = name;
  cls.m_variables = std::move(members.m_variables);
  cls.m_functions = std::move(members.m_functions);
  model->m_classIndex.emplace(name, model->m_classes.size());
  model->m_classes.push_back(std::move(cls));
  return true;
}

// Walks m_order because the map has no order of its own. Within one scope the variables come
// before the functions, whatever their order in the header.
void UnnamedTypes::SetAsideTheRest(HeaderModel* model) const {
  for (const std::string& scope : m_order) {
    auto found = m_members.find(scope);
    if (found == m_members.end()) continue;  // named by a typedef
    const Members& members = found->second;
    std::string owner = NamedOwner(scope);
    // An unnamed enum's enumerators belong to the scope around it.
    for (const std::string& name : members.m_enumerators)
      model->m_setAside.push_back(
          {QualifiedName(Readable(ScopeOf(scope), ""), name), owner,
           "an enumerator of an enum without a name: the engine registers enumerators only "
           "under their enum's name",
           Access::kPublic, members.m_header});
    std::string reason = "a member of a " + members.m_kind + " without a name";
    for (const CppVariable& variable : members.m_variables)
      model->m_setAside.push_back({QualifiedName(Readable(scope, members.m_kind), variable.m_name),
                                   owner, reason, variable.m_access, variable.m_header});
    // The signature is part of the text, so overloads of one name can be told apart.
    for (const CppFunction& function : members.m_functions)
      model->m_setAside.push_back(
          {QualifiedName(Readable(scope, members.m_kind), function.m_name) + function.m_signature,
           owner, reason, function.m_access, function.m_header});
  }
}

}  // namespace tolvane
