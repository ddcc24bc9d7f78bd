#ifndef TOLVANE_CPP_HEADER_MODEL_H_
#define TOLVANE_CPP_HEADER_MODEL_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tolvane {

// What a header declares, as Universal Ctags or clang reports it: the C++ facts the
// AngelScript 2 target decides from, private members included. Names are qualified
// with "::" from the global namespace ("geo::Point::Inner"); scopes are the qualified
// name of the enclosing namespace or class, empty at global scope. Types and signatures
// are spelled as the header writes them. The facts marked "compiler" only a compiler
// knows: the clang reader fills them, Universal Ctags leaves them unknown (empty).
enum class Access { kPublic, kProtected, kPrivate };

struct CppFunction {
  std::string m_name;        // "Length", "operator +=", "operator bool", "~Point", "Point"
  std::string m_scope;       // the class, or the namespace of a free function
  std::string m_returnType;  // empty for constructors, destructors and conversions
  std::string m_signature;   // "(float x,float y=2.0f) const"
  Access m_access = Access::kPublic;
  bool m_static = false;
  bool m_virtual = false;
  bool m_pure = false;
  bool m_deleted = false;
  bool m_defaulted = false;  // "= default"
  bool m_template = false;
  std::vector<std::string> m_templateParameters;  // a template's, by name: {"T"}
  bool m_explicit = false;
  bool m_deprecated = false;  // [[deprecated]], or a macro that stands for it
  size_t m_line = 0;          // where the header declares it
  size_t m_header = 0;        // which header of a set declares it: its place in the set
  // Compiler: m_returnType and m_signature with every type canonical (typedefs
  // resolved, names qualified in full: "(const sf::Vector2<float> & offset)"), where
  // that differs from the header's spelling.
  std::string m_canonicalReturnType;
  std::string m_canonicalSignature;
};

struct CppVariable {
  std::string m_name;
  std::string m_scope;  // the class, or the namespace of a variable outside classes
  std::string m_type;   // "float", "const char *", "int[4]", "int:3" for a bit-field
  Access m_access = Access::kPublic;
  bool m_static = false;
  size_t m_line = 0;            // where the header declares it
  size_t m_header = 0;          // which header of a set declares it: its place in the set
  std::string m_canonicalType;  // compiler: m_type canonical, where that differs
  // Compiler: where a data member lies, in bits from the start of its class's object,
  // as the compiler lays it out (offsetof times 8 for a member that is no bit-field).
  // Unknown for static members and members of templates.
  std::optional<size_t> m_bitOffset;
  bool m_deprecated = false;  // compiler
};

struct CppEnum {
  std::string m_name;
  std::string m_scope;
  std::string m_underlyingType;  // empty when the header names none
  bool m_scoped = false;         // "enum class"
  Access m_access = Access::kPublic;
  std::vector<std::string> m_enumerators;
  size_t m_header = 0;  // which header of a set declares it: its place in the set
  // Compiler: each enumerator's value, in the order of m_enumerators. A value of an
  // unsigned type above the largest long long keeps its 64 bits (it reads negative).
  std::vector<long long> m_values;
  std::string m_canonicalUnderlyingType;  // compiler: where it differs from the named one
  bool m_deprecated = false;              // compiler

  std::string QualifiedName() const;
};

// A name a class takes from a base with "using Base::f;", and the access it gives it there.
struct CppUsing {
  std::string m_name;
  Access m_access = Access::kPublic;
};

// Compiler: what the compiler answers about using a class from outside it, asked at
// global scope: available means declared or implicit, public and not deleted, bases
// and members taken into account.
struct CppClassTraits {
  bool m_copyConstructible = false;  // from a const reference
  bool m_copyAssignable = false;     // from a const reference
  bool m_destructible = false;
  bool m_polymorphic = false;  // virtual functions of its own or inherited
};

struct CppClass {
  std::string m_name;
  std::string m_scope;
  bool m_struct = false;  // default access public
  bool m_union = false;
  bool m_template = false;
  std::vector<std::string> m_templateParameters;  // a template's, by name: {"T"}
  bool m_scopeIsClass = false;                    // nested in another class
  bool m_typedefName = false;                     // a typedef's name: "typedef struct { ... } Pod;"
  Access m_access = Access::kPublic;              // within its enclosing class
  std::vector<std::string> m_bases;               // as the header names them
  // How each of m_bases is inherited, in their order; empty when unknown.
  std::vector<Access> m_baseAccess;
  std::vector<CppVariable> m_variables;  // data members in header order
  std::vector<CppFunction> m_functions;  // member functions in header order
  std::vector<CppUsing> m_usings;        // using-declarations of base members
  // Some data members were set aside (different in different branches of #if), so the
  // header does not show how the class is laid out.
  bool m_layoutUnknown = false;
  size_t m_line = 0;  // the lines of the header its body spans; 0 when unknown
  size_t m_end = 0;
  size_t m_header = 0;  // which header of a set declares it: its place in the set
  // Compiler: sizeof and alignof, in bytes; 0 for templates and when unknown.
  size_t m_size = 0;
  size_t m_alignment = 0;
  // Compiler: the object holds data that neither m_bases nor m_variables show: a virtual
  // base, or the members of an anonymous struct or union ("union { int i; float f; };").
  bool m_hiddenStorage = false;
  // Compiler: unknown for templates, for classes nested out of reach (in a class that
  // is not public) and where the compiler could not answer.
  std::optional<CppClassTraits> m_traits;
  bool m_deprecated = false;  // compiler

  std::string QualifiedName() const;
  // Whether base |index| is inherited publicly; unknown counts as public.
  bool InheritsPublicly(size_t index) const {
    return index >= m_baseAccess.size() || m_baseAccess[index] == Access::kPublic;
  }
};

struct CppTypedef {
  std::string m_name;
  std::string m_scope;
  std::string m_type;
  Access m_access = Access::kPublic;
  std::string m_canonicalType;  // compiler: the type it finally names, where that differs

  std::string QualifiedName() const;
};

// A declaration the reader leaves out of the model, as no file could rely on it: a
// member of a class or enum whose definitions in different branches of #if disagree on
// it, an enumerator or member of a type without a name.
struct CppSetAside {
  std::string m_what;   // "geo::Point::x", "geo::Point::Set(double v)"
  std::string m_owner;  // the class, enum or namespace it belongs to, qualified
  std::string m_reason;
  Access m_access = Access::kPublic;
  size_t m_header = 0;  // which header of a set declares it: its place in the set
};

struct HeaderModel {
  std::vector<CppClass> m_classes;       // header order, nested ones after their owner
  std::vector<CppEnum> m_enums;          // header order
  std::vector<CppFunction> m_functions;  // free functions, header order
  std::vector<CppVariable> m_variables;  // variables outside classes, header order
  std::vector<CppTypedef> m_typedefs;
  std::vector<std::string> m_namespaces;  // qualified names
  std::vector<CppSetAside> m_setAside;    // header order, within each kind of reason

  // Lookups by qualified name; null when the header declares no such thing.
  const CppClass* FindClass(const std::string& qualifiedName) const;
  const CppEnum* FindEnum(const std::string& qualifiedName) const;
  const CppTypedef* FindTypedef(const std::string& qualifiedName) const;
  bool IsNamespace(const std::string& qualifiedName) const;

  // What Resolve may find: a base class among the classes alone, a type among the
  // classes, enums and typedefs.
  enum class Names { kClasses, kTypes };

  // The qualified name of the declaration |name| names when written in |scope|: looked
  // up in |scope|, then in each enclosing scope outward to the global one, as C++ does;
  // "::Point" at global scope only. Empty when the header declares no such |names|.
  std::string Resolve(const std::string& name, const std::string& scope, Names names) const;

  // The class |name| names in |scope|, also through the header's typedefs and aliases
  // that name one plainly ("typedef Meter Gauge;"); empty for none.
  std::string ResolveClass(const std::string& name, const std::string& scope) const;

  // Indexes into the vectors above, by qualified name; ReadHeaderModel fills them.
  std::unordered_map<std::string, size_t> m_classIndex;
  std::unordered_map<std::string, size_t> m_enumIndex;
  std::unordered_map<std::string, size_t> m_typedefIndex;
};

// HeaderModel::Resolve for types, asked for thousands of names: the last parts of the
// names the model declares types by are remembered, and a name whose last part is none
// of them ("float", "std::string", as most are) resolves to nothing without a name
// built for each enclosing scope. |model| must outlive it, its types unchanged.
class TypeResolver {
 public:
  explicit TypeResolver(const HeaderModel& model);

  std::string Resolve(const std::string& name, const std::string& scope) const;

 private:
  const HeaderModel& m_model;
  std::unordered_set<std::string_view> m_lastNames;
};

// Builds the model from Universal Ctags output read up to its first NUL. Lines that are
// no tag lines, and tags of kinds it does not use, are skipped; members whose class is
// not in the output are dropped. A struct, union or enum without a name takes the name a
// typedef gives it ("typedef struct { int a; } Pod;"); the members of one that none
// names are set aside. A class or enum defined in several branches of #if keeps the
// members every definition declares alike, and sets the others aside.
HeaderModel ReadHeaderModel(std::string_view output);

// ReadHeaderModel for a set of headers read in one run, given in |headerPaths| in the
// order the generator read them: each declaration's m_header is the place of the header
// its tag line's file column names. The types of every header are known to all, and
// each class comes after its bases and the class it is nested in.
HeaderModel ReadHeaderSetModel(std::string_view output,
                               const std::vector<std::string>& headerPaths);

// "geo::Point" from scope "geo" and name "Point"; the name alone at global scope.
std::string QualifiedName(const std::string& scope, const std::string& name);

// The scope part of a qualified name: "geo" of "geo::Point"; empty for none.
std::string ScopeOf(const std::string& qualifiedName);

// The name without its scope: "Point" of "geo::Point".
std::string UnqualifiedName(const std::string& qualifiedName);

// The access an "access:" field of Universal Ctags gives; public when it gives none.
Access ReadAccess(const std::string& field);

// Whether a qualified name passes through a class or enum without a name, which
// Universal Ctags names "__anon" and a number: "V::__anon0b8855dc010a".
bool IsUnnamed(const std::string& qualifiedName);

}  // namespace tolvane

#endif  // TOLVANE_CPP_HEADER_MODEL_H_
