#include "cpp/clang_model_builder.h"

#include <type_traits>
#include <utility>

#include "cpp/clang_spelling.h"
#include "cpp/clang_string.h"

namespace tolvane {

struct ClangModelBuilder::Scope {
  std::string m_name;        // qualified; empty at global scope
  std::string m_namespace;   // the namespace around, the scope itself outside classes
  int m_class = -1;          // the class's index in the model; -1 outside classes
  bool m_reachable = true;   // named from global scope: in no class that is not public
  bool m_templated = false;  // in a template, where types depend on its parameters
};

namespace {

// Calls |visit| with each child of |parent|.
template <typename Visit>
void ForEachChild(CXCursor parent, Visit&& visit) {
  using Function = std::remove_reference_t<Visit>;
  clang_visitChildren(
      parent,
      [](CXCursor child, CXCursor, CXClientData data) {
        (*static_cast<Function*>(data))(child);
        return CXChildVisit_Continue;
      },
      &visit);
}

// |range| with both ends where the file shows them: a declaration that starts with a
// macro ("KIT_API int Version()") starts where the macro is used, not where it is defined.
CXSourceRange FileRange(CXTranslationUnit unit, CXSourceRange range) {
  auto inFile = [unit](CXSourceLocation location) {
    CXFile file = nullptr;
    unsigned offset = 0;
    clang_getExpansionLocation(location, &file, nullptr, nullptr, &offset);
    return clang_getLocationForOffset(unit, file, offset);
  };
  return clang_getRange(inFile(clang_getRangeStart(range)), inFile(clang_getRangeEnd(range)));
}

// The tokens of a range of the source, as written: macros are not expanded.
class Tokens {
 public:
  Tokens(CXTranslationUnit unit, CXSourceRange range) : m_unit(unit) {
    clang_tokenize(unit, FileRange(unit, range), &m_tokens, &m_count);
  }
  ~Tokens() { clang_disposeTokens(m_unit, m_tokens, m_count); }
  Tokens(const Tokens&) = delete;
  Tokens& operator=(const Tokens&) = delete;

  unsigned Count() const { return m_count; }
  std::string Spelling(unsigned i) const {
    return TakeString(clang_getTokenSpelling(m_unit, m_tokens[i]));
  }
  bool IsPunctuation(unsigned i) const {
    return clang_getTokenKind(m_tokens[i]) == CXToken_Punctuation;
  }
  unsigned Start(unsigned i) const { return Offset(clang_getRangeStart(Extent(i))); }
  unsigned End(unsigned i) const { return Offset(clang_getRangeEnd(Extent(i))); }

 private:
  CXSourceRange Extent(unsigned i) const { return clang_getTokenExtent(m_unit, m_tokens[i]); }
  static unsigned Offset(CXSourceLocation location) {
    unsigned offset = 0;
    clang_getSpellingLocation(location, nullptr, nullptr, nullptr, &offset);
    return offset;
  }

  CXTranslationUnit m_unit;
  CXToken* m_tokens = nullptr;
  unsigned m_count = 0;
};

size_t LineOf(CXSourceLocation location) {
  unsigned line = 0;
  clang_getExpansionLocation(location, nullptr, &line, nullptr, nullptr);
  return line;
}

std::string Spelling(CXCursor cursor) { return TakeString(clang_getCursorSpelling(cursor)); }

std::string TypeText(CXType type) {
  return WithoutUnnamedTypes(TakeString(clang_getTypeSpelling(type)));
}

// The canonical spelling of |type| where it differs from |written|; nothing in templates,
// where it names template parameters by number.
std::string CanonicalText(CXType type, const std::string& written, bool templated) {
  if (templated) return "";
  std::string canonical = TypeText(clang_getCanonicalType(type));
  return canonical == written ? "" : canonical;
}

bool IsDeprecated(CXCursor cursor) {
  return clang_getCursorAvailability(cursor) == CXAvailability_Deprecated;
}

Access AccessOf(CXCursor cursor) {
  switch (clang_getCXXAccessSpecifier(cursor)) {
    case CX_CXXProtected:
      return Access::kProtected;
    case CX_CXXPrivate:
      return Access::kPrivate;
    default:
      return Access::kPublic;
  }
}

bool IsUnsigned(CXType type) {
  switch (clang_getCanonicalType(type).kind) {
    case CXType_Bool:
    case CXType_Char_U:
    case CXType_UChar:
    case CXType_Char16:
    case CXType_Char32:
    case CXType_UShort:
    case CXType_UInt:
    case CXType_ULong:
    case CXType_ULongLong:
    case CXType_UInt128:
      return true;
    default:
      return false;
  }
}

// A declaration outside its scope: "int Point::Length() const {...}" or
// "void geo::Draw() {...}" after their declarations.
bool IsDeclaredElsewhere(CXCursor cursor) {
  return !clang_equalCursors(clang_getCursorSemanticParent(cursor),
                             clang_getCursorLexicalParent(cursor));
}

std::vector<CXCursor> Parameters(CXCursor function) {
  std::vector<CXCursor> parameters;
  ForEachChild(function, [&parameters](CXCursor child) {
    if (clang_getCursorKind(child) == CXCursor_ParmDecl) parameters.push_back(child);
  });
  return parameters;
}

// The names of a template's parameters, in order; none when one has no name.
std::vector<std::string> TemplateParameterNames(CXCursor cursor) {
  std::vector<std::string> names;
  bool unnamed = false;
  ForEachChild(cursor, [&](CXCursor child) {
    CXCursorKind kind = clang_getCursorKind(child);
    if (kind != CXCursor_TemplateTypeParameter && kind != CXCursor_NonTypeTemplateParameter &&
        kind != CXCursor_TemplateTemplateParameter)
      return;
    names.push_back(Spelling(child));
    unnamed = unnamed || names.back().empty();
  });
  return unnamed ? std::vector<std::string>() : names;
}

}  // namespace

ClangModelBuilder::ClangModelBuilder(CXTranslationUnit unit, std::vector<CXFile> setFiles)
    : m_unit(unit), m_setFiles(std::move(setFiles)) {}

void ClangModelBuilder::Build() { VisitScope(clang_getTranslationUnitCursor(m_unit), Scope()); }

size_t ClangModelBuilder::HeaderOf(CXCursor cursor) const {
  CXFile file = nullptr;
  clang_getExpansionLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
  for (size_t i = 0; file && i < m_setFiles.size(); ++i)
    if (clang_File_isEqual(file, m_setFiles[i])) return i;
  return m_setFiles.size();
}

bool ClangModelBuilder::FirstDeclaration(CXCursor cursor) {
  return m_seen.insert(TakeString(clang_getCursorUSR(cursor))).second;
}

void ClangModelBuilder::VisitScope(CXCursor parent, const Scope& scope) {
  ForEachChild(parent, [this, &scope](CXCursor child) { VisitDeclaration(child, scope); });
}

void ClangModelBuilder::VisitDeclaration(CXCursor cursor, const Scope& scope) {
  // A class's members lie in its body; outside classes each declaration is checked, and
  // what it declares is its header's.
  if (scope.m_class < 0) {
    m_header = HeaderOf(cursor);
    if (m_header == m_setFiles.size()) return;
  }
  // Where clang could not make sense of a declaration it stands in types of its own
  // ("int" for a type it does not know): the error reaches the user, the declaration is
  // left out.
  if (clang_isInvalidDeclaration(cursor)) return;
  switch (clang_getCursorKind(cursor)) {
    case CXCursor_Namespace:
      return AddNamespace(cursor, scope);
    case CXCursor_LinkageSpec:
    case CXCursor_UnexposedDecl:  // extern "C" { ... }
      if (scope.m_class < 0) VisitScope(cursor, scope);
      return;
    case CXCursor_StructDecl:
    case CXCursor_ClassDecl:
    case CXCursor_UnionDecl:
    case CXCursor_ClassTemplate:
    case CXCursor_ClassTemplatePartialSpecialization:
      return AddClass(cursor, scope);
    case CXCursor_EnumDecl:
      return AddEnum(cursor, scope);
    case CXCursor_FunctionDecl:
    case CXCursor_FunctionTemplate:
    case CXCursor_CXXMethod:
    case CXCursor_Constructor:
    case CXCursor_Destructor:
    case CXCursor_ConversionFunction:
      return AddFunction(cursor, scope);
    case CXCursor_FriendDecl:
      return AddFriend(cursor, scope);
    case CXCursor_FieldDecl:
    case CXCursor_VarDecl:
      return AddVariable(cursor, scope);
    case CXCursor_TypedefDecl:
    case CXCursor_TypeAliasDecl:
      return AddTypedef(cursor, scope);
    case CXCursor_UsingDeclaration:
      // "using Base::f;" gives the base's f the access of where it stands.
      if (scope.m_class >= 0)
        m_model.m_classes[static_cast<size_t>(scope.m_class)].m_usings.push_back(
            {Spelling(cursor), AccessOf(cursor)});
      return;
    default:
      return;
  }
}

void ClangModelBuilder::AddNamespace(CXCursor cursor, const Scope& scope) {
  Scope inner = scope;
  // What an unnamed namespace declares is named from the namespace around it.
  if (!clang_Cursor_isAnonymous(cursor)) {
    inner.m_name = QualifiedName(scope.m_name, Spelling(cursor));
    inner.m_namespace = inner.m_name;
    if (!m_model.IsNamespace(inner.m_name)) m_model.m_namespaces.push_back(inner.m_name);
  }
  VisitScope(cursor, inner);
}

// A specialization of a class template counts as the template itself, named as it is,
// as Universal Ctags reports it: no name reaches it but with template arguments.
void ClangModelBuilder::AddClass(CXCursor cursor, const Scope& scope) {
  if (!clang_isCursorDefinition(cursor) || clang_Cursor_isAnonymous(cursor) ||
      IsDeclaredElsewhere(cursor))
    return;
  CXCursorKind kind = clang_getCursorKind(cursor);
  bool templated =
      kind == CXCursor_ClassTemplate || kind == CXCursor_ClassTemplatePartialSpecialization;
  CXCursorKind classKind = templated ? clang_getTemplateCursorKind(cursor) : kind;
  CppClass cls;
  cls.m_header = m_header;
  cls.m_name = Spelling(cursor);
  cls.m_scope = scope.m_name;
  cls.m_struct = classKind == CXCursor_StructDecl;
  cls.m_union = classKind == CXCursor_UnionDecl;
  cls.m_template = templated || !clang_Cursor_isNull(clang_getSpecializedCursorTemplate(cursor));
  if (kind == CXCursor_ClassTemplate) cls.m_templateParameters = TemplateParameterNames(cursor);
  cls.m_deprecated = IsDeprecated(cursor);
  cls.m_scopeIsClass = scope.m_class >= 0;
  cls.m_access = AccessOf(cursor);
  cls.m_line = LineOf(clang_getCursorLocation(cursor));
  cls.m_end = LineOf(clang_getRangeEnd(clang_getCursorExtent(cursor)));
  ForEachChild(cursor, [&cls](CXCursor child) {
    if (clang_Cursor_isAnonymousRecordDecl(child)) cls.m_hiddenStorage = true;
    if (clang_getCursorKind(child) != CXCursor_CXXBaseSpecifier) return;
    cls.m_bases.push_back(TypeText(clang_getCursorType(child)));
    cls.m_baseAccess.push_back(AccessOf(child));
    if (clang_isVirtualBase(child)) cls.m_hiddenStorage = true;
  });
  Scope inner;
  inner.m_name = cls.QualifiedName();
  inner.m_namespace = scope.m_namespace;
  inner.m_reachable = scope.m_reachable && cls.m_access == Access::kPublic;
  inner.m_templated = scope.m_templated || cls.m_template;
  if (!inner.m_templated) {
    CXType type = clang_getCursorType(cursor);
    long long size = clang_Type_getSizeOf(type), alignment = clang_Type_getAlignOf(type);
    cls.m_size = size > 0 ? static_cast<size_t>(size) : 0;
    cls.m_alignment = alignment > 0 ? static_cast<size_t>(alignment) : 0;
  }
  // Specializations share their template's name: the first one met counts.
  if (!m_model.m_classIndex.emplace(inner.m_name, m_model.m_classes.size()).second) return;
  inner.m_class = static_cast<int>(m_model.m_classes.size());
  m_model.m_classes.push_back(std::move(cls));
  if (inner.m_reachable && !inner.m_templated) {
    const char* key = classKind == CXCursor_UnionDecl ? "union" : "struct";
    m_queries.push_back(
        {static_cast<size_t>(inner.m_class), std::string(key) + " ::" + inner.m_name});
  }
  VisitScope(cursor, inner);
}

void ClangModelBuilder::AddEnum(CXCursor cursor, const Scope& scope) {
  if (!clang_isCursorDefinition(cursor) || clang_Cursor_isAnonymous(cursor)) return;
  CppEnum e;
  e.m_header = m_header;
  e.m_name = Spelling(cursor);
  e.m_scope = scope.m_name;
  e.m_scoped = clang_EnumDecl_isScoped(cursor);
  e.m_access = AccessOf(cursor);
  e.m_deprecated = IsDeprecated(cursor);
  // The underlying type as the header names it: empty when it names none, as the
  // model's other reader has it.
  if (NamesUnderlyingType(cursor)) {
    CXType underlying = clang_getEnumDeclIntegerType(cursor);
    e.m_underlyingType = TypeText(underlying);
    e.m_canonicalUnderlyingType = CanonicalText(underlying, e.m_underlyingType, scope.m_templated);
  }
  bool isUnsigned = IsUnsigned(clang_getEnumDeclIntegerType(cursor));
  ForEachChild(cursor, [&e, &scope, isUnsigned](CXCursor child) {
    if (clang_getCursorKind(child) != CXCursor_EnumConstantDecl) return;
    e.m_enumerators.push_back(Spelling(child));
    if (scope.m_templated) return;
    e.m_values.push_back(isUnsigned
                             ? static_cast<long long>(clang_getEnumConstantDeclUnsignedValue(child))
                             : clang_getEnumConstantDeclValue(child));
  });
  if (m_model.m_enumIndex.emplace(e.QualifiedName(), m_model.m_enums.size()).second)
    m_model.m_enums.push_back(std::move(e));
}

void ClangModelBuilder::AddFunction(CXCursor cursor, const Scope& scope) {
  if (scope.m_class >= 0) {
    m_model.m_classes[static_cast<size_t>(scope.m_class)].m_functions.push_back(
        MakeFunction(cursor, scope, scope.m_name));
    return;
  }
  if (IsDeclaredElsewhere(cursor) || !FirstDeclaration(cursor)) return;
  m_model.m_functions.push_back(MakeFunction(cursor, scope, scope.m_name));
}

void ClangModelBuilder::AddFriend(CXCursor cursor, const Scope& scope) {
  ForEachChild(cursor, [this, &scope](CXCursor friendDeclaration) {
    CXCursorKind kind = clang_getCursorKind(friendDeclaration);
    // Declared only, a friend is no declaration of the namespace that a name reaches.
    if ((kind != CXCursor_FunctionDecl && kind != CXCursor_FunctionTemplate) ||
        !clang_isCursorDefinition(friendDeclaration) || !FirstDeclaration(friendDeclaration))
      return;
    CppFunction function = MakeFunction(friendDeclaration, scope, scope.m_namespace);
    function.m_access = Access::kPublic;
    m_model.m_functions.push_back(std::move(function));
  });
}

CppFunction ClangModelBuilder::MakeFunction(CXCursor cursor, const Scope& scope,
                                            const std::string& owner) {
  CXCursorKind kind = clang_getCursorKind(cursor);
  bool isTemplate = kind == CXCursor_FunctionTemplate;
  CXCursorKind functionKind = isTemplate ? clang_getTemplateCursorKind(cursor) : kind;
  bool special = functionKind == CXCursor_Constructor || functionKind == CXCursor_Destructor ||
                 functionKind == CXCursor_ConversionFunction;
  bool templated = scope.m_templated || isTemplate;
  CppFunction function;
  function.m_header = m_header;
  CXType result = clang_getCursorResultType(cursor);
  // A conversion is named by the type as the header writes it ("operator std::string"),
  // where clang names it by the type it finally is.
  function.m_name = functionKind == CXCursor_ConversionFunction
                        ? "operator " + TypeText(result)
                        : ModelOperatorName(Spelling(cursor));
  // clang names a class template's constructors "Vector2<T>", C++ and the model "Vector2".
  if (functionKind == CXCursor_Constructor || functionKind == CXCursor_Destructor)
    function.m_name = function.m_name.substr(0, function.m_name.find('<'));
  function.m_scope = owner;
  if (!special) {
    function.m_returnType = TypeText(result);
    function.m_canonicalReturnType = CanonicalText(result, function.m_returnType, templated);
  }
  FillSignature(cursor, templated, &function);
  function.m_access = AccessOf(cursor);
  bool member = functionKind != CXCursor_FunctionDecl;
  function.m_static = member ? clang_CXXMethod_isStatic(cursor)
                             : clang_Cursor_getStorageClass(cursor) == CX_SC_Static;
  function.m_virtual = clang_CXXMethod_isVirtual(cursor);
  function.m_pure = clang_CXXMethod_isPureVirtual(cursor);
  // libclang answers "= delete" of member functions only; a function that is not is
  // "not available".
  function.m_deleted = member ? clang_CXXMethod_isDeleted(cursor)
                              : clang_getCursorAvailability(cursor) == CXAvailability_NotAvailable;
  function.m_defaulted = clang_CXXMethod_isDefaulted(cursor);
  function.m_template = isTemplate;
  if (isTemplate) function.m_templateParameters = TemplateParameterNames(cursor);
  function.m_explicit =
      (functionKind == CXCursor_Constructor || functionKind == CXCursor_ConversionFunction) &&
      HasTokenBeforeName(cursor, "explicit");
  function.m_line = LineOf(clang_getCursorLocation(cursor));
  function.m_deprecated = IsDeprecated(cursor);
  return function;
}

// "(float x,float y=2.0f) const": the parameters as the header declares them, joined by
// commas without blanks, a default value after "=" as written; then const and a
// ref-qualifier. The canonical one where it differs.
void ClangModelBuilder::FillSignature(CXCursor cursor, bool templated, CppFunction* function) {
  std::string written, canonical;
  for (CXCursor parameter : Parameters(cursor)) {
    CXType type = clang_getCursorType(parameter);
    std::string name = Spelling(parameter);
    std::string defaultValue = DefaultValue(parameter);
    std::string typeText = TypeText(type);
    std::string canonicalType = CanonicalText(type, typeText, templated);
    std::string separator = written.empty() ? "" : ",";
    std::string tail = defaultValue.empty() ? "" : "=" + defaultValue;
    written += separator + DeclaratorText(typeText, name) + tail;
    canonical +=
        separator + DeclaratorText(canonicalType.empty() ? typeText : canonicalType, name) + tail;
  }
  CXType type = clang_getCursorType(cursor);
  if (clang_isFunctionTypeVariadic(type) == 1) {
    written += written.empty() ? "..." : ",...";
    canonical += canonical.empty() ? "..." : ",...";
  }
  std::string suffix = clang_CXXMethod_isConst(cursor) ? " const" : "";
  CXRefQualifierKind reference = clang_Type_getCXXRefQualifier(type);
  if (reference == CXRefQualifier_LValue) suffix += " &";
  if (reference == CXRefQualifier_RValue) suffix += " &&";
  function->m_signature = "(" + written + ")" + suffix;
  if (!templated && canonical != written)
    function->m_canonicalSignature = "(" + canonical + ")" + suffix;
}

// The default value of |parameter| as the header writes it, blanks between its tokens
// where the header has any: what follows the parameter's "=".
std::string ClangModelBuilder::DefaultValue(CXCursor parameter) {
  bool hasExpression = false;
  ForEachChild(parameter, [&hasExpression](CXCursor child) {
    hasExpression = hasExpression || clang_isExpression(clang_getCursorKind(child));
  });
  if (!hasExpression) return "";
  Tokens tokens(m_unit, clang_getCursorExtent(parameter));
  int depth = 0;
  unsigned equals = 0;
  for (; equals < tokens.Count(); ++equals) {
    if (!tokens.IsPunctuation(equals)) continue;
    std::string token = tokens.Spelling(equals);
    if (token == "(" || token == "[" || token == "{") ++depth;
    if (token == ")" || token == "]" || token == "}") --depth;
    if (token == "=" && depth == 0) break;
  }
  std::string value;
  for (unsigned i = equals + 1; i < tokens.Count(); ++i) {
    if (!value.empty() && tokens.Start(i) > tokens.End(i - 1)) value += ' ';
    value += tokens.Spelling(i);
  }
  return value;
}

// Whether |spelling| is among the tokens of the declaration before its name.
bool ClangModelBuilder::HasTokenBeforeName(CXCursor cursor, const char* spelling) {
  CXSourceRange before = clang_getRange(clang_getRangeStart(clang_getCursorExtent(cursor)),
                                        clang_getCursorLocation(cursor));
  Tokens tokens(m_unit, before);
  for (unsigned i = 0; i < tokens.Count(); ++i)
    if (tokens.Spelling(i) == spelling) return true;
  return false;
}

// "enum class Color : unsigned char {": a ":" before the body.
bool ClangModelBuilder::NamesUnderlyingType(CXCursor cursor) {
  Tokens tokens(m_unit, clang_getCursorExtent(cursor));
  for (unsigned i = 0; i < tokens.Count(); ++i) {
    std::string token = tokens.Spelling(i);
    if (token == "{") return false;
    if (token == ":") return true;
  }
  return false;
}

void ClangModelBuilder::AddVariable(CXCursor cursor, const Scope& scope) {
  bool field = clang_getCursorKind(cursor) == CXCursor_FieldDecl;
  bool member = scope.m_class >= 0;
  if (!member && (field || IsDeclaredElsewhere(cursor) || !FirstDeclaration(cursor))) return;
  CppVariable variable;
  variable.m_header = m_header;
  variable.m_name = Spelling(cursor);
  if (variable.m_name.empty()) return;  // an unnamed bit-field
  variable.m_scope = scope.m_name;
  CXType type = clang_getCursorType(cursor);
  variable.m_type = TypeText(type);
  variable.m_canonicalType = CanonicalText(type, variable.m_type, scope.m_templated);
  if (field && clang_Cursor_isBitField(cursor)) {
    std::string width = ":" + std::to_string(clang_getFieldDeclBitWidth(cursor));
    variable.m_type += width;
    if (!variable.m_canonicalType.empty()) variable.m_canonicalType += width;
  }
  variable.m_access = AccessOf(cursor);
  variable.m_static = member ? !field : clang_Cursor_getStorageClass(cursor) == CX_SC_Static;
  variable.m_deprecated = IsDeprecated(cursor);
  if (field && !scope.m_templated) {
    long long offset = clang_Cursor_getOffsetOfField(cursor);
    if (offset >= 0) variable.m_bitOffset = static_cast<size_t>(offset);
  }
  if (member)
    m_model.m_classes[static_cast<size_t>(scope.m_class)].m_variables.push_back(
        std::move(variable));
  else
    m_model.m_variables.push_back(std::move(variable));
}

void ClangModelBuilder::AddTypedef(CXCursor cursor, const Scope& scope) {
  CXType underlying = clang_getTypedefDeclUnderlyingType(cursor);
  std::string name = Spelling(cursor);
  // "typedef struct { ... } Point;": C++ names the class Point, which the model holds.
  CXCursor named = clang_getTypeDeclaration(underlying);
  if (Spelling(named) == name && clang_equalCursors(clang_getCursorSemanticParent(named),
                                                    clang_getCursorSemanticParent(cursor))) {
    // Without a name of its own (clang's USR marks it "SA"/"UA"), the class is found
    // only through the typedef: its destructor is named through it too.
    std::string usr = TakeString(clang_getCursorUSR(named));
    auto cls = m_model.m_classIndex.find(QualifiedName(scope.m_name, name));
    if (cls != m_model.m_classIndex.end() &&
        (usr.find("@SA@") != std::string::npos || usr.find("@UA@") != std::string::npos))
      m_model.m_classes[cls->second].m_typedefName = true;
    return;
  }
  CppTypedef alias;
  alias.m_name = name;
  alias.m_scope = scope.m_name;
  alias.m_type = TypeText(underlying);
  alias.m_access = AccessOf(cursor);
  alias.m_canonicalType = CanonicalText(underlying, alias.m_type, scope.m_templated);
  if (m_model.m_typedefIndex.emplace(alias.QualifiedName(), m_model.m_typedefs.size()).second)
    m_model.m_typedefs.push_back(std::move(alias));
}

}  // namespace tolvane
