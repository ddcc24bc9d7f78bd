/*
 * Turns Universal Ctags output into a HeaderModel and looks names up in it. The text is cut into
 * lines, each parsed tag is filed by its kind in ModelBuilder, and Take then runs the steps that
 * need the whole output. Tags are handled in the order they come, and a member finds its owner
 * through an index filled by the owner's own tag, so a class or enum has to be listed before its
 * contents. The indexes map qualified names to positions in the model's vectors; code that
 * reorders or removes entries must keep them in step.
 */
#include "cpp/header_model.h"

#include <algorithm>
#include <unordered_set>

#include "cpp/base_clause.h"
#include "cpp/cpp_declaration.h"
#include "cpp/definition_branches.h"
#include "cpp/header_set.h"
#include "cpp/template_instances.h"
#include "cpp/universal_tag_line.h"
#include "cpp/unnamed_types.h"

namespace tolvane {

namespace {

// Compares whole items between commas, so a name that is merely part of a longer item does not
// match. In "const,static" the first turn looks at characters 0 to 4 and the second starts at 6.
bool HasProperty(const std::string& properties, std::string_view name) {
  size_t start = 0;
  while (start <= properties.size()) {
    size_t comma = properties.find(',', start);
    if (comma == std::string::npos) comma = properties.size();
    if (std::string_view(properties).substr(start, comma - start) == name) return true;
    start = comma + 1;
  }
  return false;
}

bool IsClassScope(std::string_view scopeKind) {
  return scopeKind == "class" || scopeKind == "struct" || scopeKind == "union";
}

// Empty items are dropped: "A,,B" gives A and B, and an empty text gives no items.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) items.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

// Takes each tag line's texts over: they are the model's, and a header has tens of
// thousands of them.
class ModelBuilder {
 public:
  // The kind is a view into the tag, so m_kind must not be moved from while the comparisons run.
  // The other texts may be, which leaves the tag used up after the call. A kind with no branch
  // here is ignored.
  void Add(UniversalTagLine&& tag) {
    // A view compares its length before its characters: most kinds differ in length.
    std::string_view kind = tag.m_kind;
    if (kind == "namespace") {
      // A namespace opened several times is listed several times; IsNamespace merely searches the
      // list.
      m_model.m_namespaces.push_back(QualifiedName(tag.m_scope, tag.m_name));
    } else if (kind == "class" || kind == "struct" || kind == "union") {
      AddClass(tag);
    } else if (kind == "prototype" || kind == "function") {
      AddFunction(tag);
    } else if (kind == "member" || kind == "variable" || kind == "externvar") {
      AddVariable(tag);
    } else if (kind == "enum") {
      AddEnum(tag);
    } else if (kind == "enumerator") {
      auto owner = m_model.m_enumIndex.find(tag.m_scope);
      if (owner != m_model.m_enumIndex.end()) {
        // Recorded together with the append below, so that the n-th line stays that of the n-th
        // enumerator. Reconcile pairs them by position.
        m_branches.AddEnumeratorLine(tag.m_scope, m_header, tag.m_line);
        m_model.m_enums[owner->second].m_enumerators.push_back(std::move(tag.m_name));
      } else if (IsUnnamed(tag.m_scope)) {
        m_unnamed.AddEnumerator(tag.m_scope, tag.m_name, m_header);
      }
    } else if (kind == "name") {
      AddUsing(tag);
    } else if (kind == "typedef") {
      // Asked before the texts are moved out below. A typedef that m_unnamed takes is not recorded
      // as an alias as well.
      if (m_unnamed.Name(tag, m_header, &m_model)) return;
      CppTypedef alias;
      alias.m_name = std::move(tag.m_name);
      alias.m_scope = std::move(tag.m_scope);
      alias.m_type = std::move(tag.m_typeref);
      alias.m_access = ReadAccess(tag.m_access);
      // The size before the append is the position the alias will get. A repeated name keeps its
      // first position in the index.
      m_model.m_typedefIndex.emplace(alias.QualifiedName(), m_model.m_typedefs.size());
      m_model.m_typedefs.push_back(std::move(alias));
    }
  }

  // The set's header the tags that follow come from.
  void StartHeader(size_t header) { m_header = header; }

  // Reconcile comes first because it matches enumerators to their lines by position, which a step
  // that changed the lists before it would upset. The model is moved out, so the builder is done
  // after this call.
  HeaderModel Take() {
    m_branches.Reconcile(&m_model);
    m_unnamed.SetAsideTheRest(&m_model);
    ReadBaseAccesses(&m_model, m_classFiles);
    AddTemplateInstances(&m_model);
    return std::move(m_model);
  }

 private:
  void AddClass(UniversalTagLine& tag) {
    CppClass cls;
    cls.m_name = std::move(tag.m_name);
    cls.m_scope = std::move(tag.m_scope);
    cls.m_struct = tag.m_kind == "struct";
    cls.m_union = tag.m_kind == "union";
    cls.m_template = !tag.m_template.empty();
    cls.m_templateParameters = ParseTemplateParameters(tag.m_template);
    cls.m_scopeIsClass = IsClassScope(tag.m_scopeKind);
    cls.m_access = ReadAccess(tag.m_access);
    cls.m_bases = SplitList(tag.m_inherits);
    cls.m_line = tag.m_line;
    cls.m_end = tag.m_end;
    cls.m_header = m_header;
    std::string name = cls.QualifiedName();
    // Recorded even when the class is already known: this is how the definition in a second branch
    // gets its span. The members of both branches then collect in the one class entry, where
    // Reconcile compares them.
    m_branches.AddDefinition(name, m_header, tag.m_line, tag.m_end);
    // A class declared twice (a forward declaration is no tag; a redefinition in
    // another preprocessor branch is) keeps its first tag.
    if (m_model.m_classIndex.emplace(name, m_model.m_classes.size()).second) {
      m_classFiles.emplace(name, std::move(tag.m_file));
      m_model.m_classes.push_back(std::move(cls));
    }
  }

  // Moves the name, scope and signature out of the tag, so callers must look up the owner before
  // calling it. The scope kind is left in place, which is why it can be passed beside the result.
  CppFunction MakeFunction(UniversalTagLine& tag) {
    CppFunction function;
    function.m_name = std::move(tag.m_name);
    function.m_scope = std::move(tag.m_scope);
    function.m_returnType = std::move(tag.m_typeref);
    function.m_signature = std::move(tag.m_signature);
    function.m_access = ReadAccess(tag.m_access);
    function.m_static = HasProperty(tag.m_properties, "static");
    function.m_virtual = HasProperty(tag.m_properties, "virtual");
    function.m_pure = HasProperty(tag.m_properties, "pure");
    function.m_deleted = HasProperty(tag.m_properties, "delete");
    function.m_defaulted = HasProperty(tag.m_properties, "default");
    function.m_explicit = HasProperty(tag.m_properties, "explicit");
    function.m_deprecated = HasProperty(tag.m_properties, "deprecated");
    function.m_template = !tag.m_template.empty();
    function.m_templateParameters = ParseTemplateParameters(tag.m_template);
    function.m_line = tag.m_line;
    function.m_header = m_header;
    return function;
  }

  void AddFunction(UniversalTagLine& tag) {
    if (tag.m_scopeKind == "enum") return;
    auto types = m_overloadTypes.find(tag.m_signature);
    if (types == m_overloadTypes.end())
      types = m_overloadTypes.emplace(tag.m_signature, OverloadTypes(tag.m_signature)).first;
    // Each definition of a class (in the branches of an #if) counts apart; a definition
    // outside the class counts as its declaration inside.
    std::string key = tag.m_scope + "::" + tag.m_name + types->second + "#";
    int definition = m_branches.DefinitionOf(tag.m_scope, m_header, tag.m_line);
    if (!m_seenFunctions.insert(key + std::to_string(definition)).second) return;
    if (definition >= 0) m_seenFunctions.insert(key + "-1");
    if (IsClassScope(tag.m_scopeKind)) {
      auto owner = m_model.m_classIndex.find(tag.m_scope);
      if (owner != m_model.m_classIndex.end())
        m_model.m_classes[owner->second].m_functions.push_back(MakeFunction(tag));
      else if (IsUnnamed(tag.m_scope))
        m_unnamed.AddFunction(MakeFunction(tag), tag.m_scopeKind);
    } else {
      m_model.m_functions.push_back(MakeFunction(tag));
    }
  }

  void AddVariable(UniversalTagLine& tag) {
    CppVariable variable;
    // Name and scope are copied, not moved, because the owner lookup and the key below still read
    // them from the tag.
    variable.m_name = tag.m_name;
    variable.m_scope = tag.m_scope;
    variable.m_type = std::move(tag.m_typeref);
    variable.m_access = ReadAccess(tag.m_access);
    variable.m_static = HasProperty(tag.m_properties, "static");
    variable.m_line = tag.m_line;
    variable.m_header = m_header;
    // Repeats within a class are stored without a check, since Reconcile needs the copies from
    // each definition to compare them. A member whose owner is neither indexed nor unnamed is
    // dropped.
    if (IsClassScope(tag.m_scopeKind)) {
      auto owner = m_model.m_classIndex.find(tag.m_scope);
      if (owner != m_model.m_classIndex.end())
        m_model.m_classes[owner->second].m_variables.push_back(std::move(variable));
      else if (IsUnnamed(tag.m_scope))
        m_unnamed.AddVariable(std::move(variable), tag.m_scopeKind);
    } else if (tag.m_scopeKind.empty() || tag.m_scopeKind == "namespace") {
      // A variable defined in the header and declared extern before counts once.
      std::string key = QualifiedName(tag.m_scope, tag.m_name);
      if (m_seenVariables.insert(key).second) m_model.m_variables.push_back(std::move(variable));
    }
  }

  void AddEnum(UniversalTagLine& tag) {
    CppEnum e;
    e.m_name = std::move(tag.m_name);
    e.m_scope = std::move(tag.m_scope);
    e.m_underlyingType = std::move(tag.m_typeref);
    e.m_scoped = HasProperty(tag.m_properties, "scopedenum");
    e.m_access = ReadAccess(tag.m_access);
    e.m_header = m_header;
    // Must precede the move of e below, which would leave the name empty or unspecified. As with
    // classes, a second definition adds its span but no second entry.
    m_branches.AddDefinition(e.QualifiedName(), m_header, tag.m_line, tag.m_end);
    if (m_model.m_enumIndex.emplace(e.QualifiedName(), m_model.m_enums.size()).second)
      m_model.m_enums.push_back(std::move(e));
  }

  // "using Base::f;" in a class: the base's f is the class's own, with this access.
  void AddUsing(const UniversalTagLine& tag) {
    // A using declaration outside a class gives no class a member, so it is skipped.
    if (!IsClassScope(tag.m_scopeKind)) return;
    auto owner = m_model.m_classIndex.find(tag.m_scope);
    if (owner != m_model.m_classIndex.end())
      m_model.m_classes[owner->second].m_usings.push_back({tag.m_name, ReadAccess(tag.m_access)});
  }

  HeaderModel m_model;
  size_t m_header = 0;
  std::unordered_map<std::string, std::string> m_classFiles;  // by qualified name
  DefinitionBranches m_branches;
  UnnamedTypes m_unnamed;
  // OverloadTypes by signature: a header repeats its parameter lists from class to class.
  std::unordered_map<std::string, std::string> m_overloadTypes;
  std::unordered_set<std::string> m_seenFunctions;
  std::unordered_set<std::string> m_seenVariables;
};

// Null when the name is not in the index. The pointer leads into the vector, so it is not to be
// kept across a change that adds or reorders entries.
template <typename T>
const T* Find(const std::vector<T>& items, const std::unordered_map<std::string, size_t>& index,
              const std::string& name) {
  auto found = index.find(name);
  return found == index.end() ? nullptr : &items[found->second];
}

}  // namespace

// An empty scope is the global one and adds no leading "::". Index keys therefore have none, and
// Resolve has to strip it from a name before looking it up.
std::string QualifiedName(const std::string& scope, const std::string& name) {
  return scope.empty() ? name : scope + "::" + name;
}

// "geo::Shed::Door" gives "geo::Shed", and a name without "::" gives the empty global scope, which
// is what ends the walk in Resolve.
std::string ScopeOf(const std::string& qualifiedName) {
  size_t colons = qualifiedName.rfind("::");
  return colons == std::string::npos ? std::string() : qualifiedName.substr(0, colons);
}

std::string UnqualifiedName(const std::string& qualifiedName) {
  size_t colons = qualifiedName.rfind("::");
  return colons == std::string::npos ? qualifiedName : qualifiedName.substr(colons + 2);
}

// Other texts, an empty one included, read as public.
Access ReadAccess(const std::string& access) {
  if (access == "private") return Access::kPrivate;
  if (access == "protected") return Access::kProtected;
  return Access::kPublic;
}

// The mark counts only where a part of the name begins. In "geo::__anon1" it is found at 5 and
// preceded by "::", so it matches; in "my__anon" it is not, and the search goes on. Testing for at
// least 2 keeps the subtraction from wrapping.
bool IsUnnamed(const std::string& qualifiedName) {
  for (size_t at = qualifiedName.find("__anon"); at != std::string::npos;
       at = qualifiedName.find("__anon", at + 1))
    if (at == 0 || (at >= 2 && qualifiedName.compare(at - 2, 2, "::") == 0)) return true;
  return false;
}

std::string CppEnum::QualifiedName() const { return tolvane::QualifiedName(m_scope, m_name); }
std::string CppClass::QualifiedName() const { return tolvane::QualifiedName(m_scope, m_name); }
std::string CppTypedef::QualifiedName() const { return tolvane::QualifiedName(m_scope, m_name); }

const CppClass* HeaderModel::FindClass(const std::string& name) const {
  return Find(m_classes, m_classIndex, name);
}
const CppEnum* HeaderModel::FindEnum(const std::string& name) const {
  return Find(m_enums, m_enumIndex, name);
}
const CppTypedef* HeaderModel::FindTypedef(const std::string& name) const {
  return Find(m_typedefs, m_typedefIndex, name);
}
bool HeaderModel::IsNamespace(const std::string& name) const {
  return std::find(m_namespaces.begin(), m_namespaces.end(), name) != m_namespaces.end();
}

// Tries the innermost scope first, as C++ lookup does. "Point" used in "geo::Shed" is tried as
// "geo::Shed::Point", "geo::Point" and "Point", and the first one declared wins. The result is
// empty when none is.
std::string HeaderModel::Resolve(const std::string& name, const std::string& scope,
                                 Names names) const {
  auto declares = [this, names](const std::string& qualified) {
    return FindClass(qualified) ||
           (names == Names::kTypes && (FindEnum(qualified) || FindTypedef(qualified)));
  };
  // A leading "::" rules out the walk: the global name either exists or the result is empty.
  if (name.compare(0, 2, "::") == 0) return declares(name.substr(2)) ? name.substr(2) : "";
  for (std::string s = scope;; s = ScopeOf(s)) {
    std::string candidate = QualifiedName(s, name);
    if (declares(candidate)) return candidate;
    if (s.empty()) return "";
  }
}

namespace {

// "Point" of "geo::Point", as UnqualifiedName reads it.
std::string_view LastName(std::string_view name) {
  size_t colons = name.rfind("::");
  return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

}  // namespace

// The last parts of the names are gathered once, here. A type added to the model later may be
// missed by Resolve, so the resolver is to be built when the model is complete.
TypeResolver::TypeResolver(const HeaderModel& model) : m_model(model) {
  for (const auto* index : {&model.m_classIndex, &model.m_enumIndex, &model.m_typedefIndex})
    for (const auto& [qualified, place] : *index) m_lastNames.insert(LastName(qualified));
}

std::string TypeResolver::Resolve(const std::string& name, const std::string& scope) const {
  // Every name Resolve tries ends in |name|'s last part.
  if (!m_lastNames.count(LastName(name))) return std::string();
  // The check above spares this walk for unknown names. For a name used in "a::b::c" that is four
  // candidates, each looked up in three indexes.
  return m_model.Resolve(name, scope, HeaderModel::Names::kTypes);
}

// Follows typedefs until a class is reached, and returns an empty name when the chain ends
// elsewhere.
std::string HeaderModel::ResolveClass(const std::string& name, const std::string& scope) const {
  std::string qualified = Resolve(name, scope, Names::kTypes);
  // Looks at no more than eight names, so typedefs that lead back to each other cannot loop
  // without end. Seven aliases in a row still reach their class.
  for (int depth = 0; depth < 8 && !qualified.empty(); ++depth) {
    if (FindClass(qualified)) return qualified;
    const CppTypedef* alias = FindTypedef(qualified);
    // A resolved name that is neither class nor typedef is an enum, which is no answer here.
    if (!alias) return "";
    CppType target = ParseCppType(alias->m_type);
    // An alias for "const Point" or "Point *" does not name the class itself, so it is not
    // followed.
    if (target.m_unsupported != CppType::kSupported || target.m_const || target.m_pointer ||
        target.m_reference != CppType::kNoReference)
      return "";
    // The target is looked up from the scope of the alias, where it was written, not from the
    // scope of the first use.
    qualified = Resolve(target.m_name, alias->m_scope, Names::kTypes);
  }
  return "";
}

namespace {

// Calls |add| with each tag line of |output|, read up to its first NUL.
template <typename Add>
void ForEachTag(std::string_view output, Add add) {
  std::string_view text = output.substr(0, output.find('\0'));
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Output with CRLF line ends would otherwise leave a "\r" in the last field of the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Lines the parser gives no tag for are passed over.
    if (std::optional<UniversalTagLine> tag = ParseUniversalTagLine(line)) add(std::move(*tag));
  }
}

}  // namespace

HeaderModel ReadHeaderModel(std::string_view output) {
  ModelBuilder builder;
  ForEachTag(output, [&builder](UniversalTagLine&& tag) { builder.Add(std::move(tag)); });
  return builder.Take();
}

HeaderModel ReadHeaderSetModel(std::string_view output,
                               const std::vector<std::string>& headerPaths) {
  ModelBuilder builder;
  HeaderOfTags headers(headerPaths);
  ForEachTag(output, [&](UniversalTagLine&& tag) {
    // Must come before Add, which stamps the builder's current header on what it stores and moves
    // the tag's texts away.
    builder.StartHeader(headers.Of(tag.m_file));
    builder.Add(std::move(tag));
  });
  HeaderModel model = builder.Take();
  PutBasesFirst(&model);
  return model;
}

}  // namespace tolvane
