#ifndef TOLVANE_CPP_CLANG_MODEL_BUILDER_H_
#define TOLVANE_CPP_CLANG_MODEL_BUILDER_H_

#include <clang-c/Index.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "cpp/clang_class_traits.h"
#include "cpp/header_model.h"

namespace tolvane {

// Fills the declaration model from a parsed translation unit: what the set's headers
// declare, spelled as the model's other reader spells it (header_model.h), with the
// facts only the compiler knows. Declarations elsewhere (the headers the set includes)
// are left out, as are forward declarations, unnamed classes and enums (whose members
// Universal Ctags drops too), declarations clang found invalid (it reports why), and
// definitions outside their scope of what is declared in it. As Universal Ctags reports
// them, a specialization of a class template counts as the template, and a friend
// function defined in its class as a function of the namespace around the class.
class ClangModelBuilder {
 public:
  // |setFiles|: the set's headers as |unit| knows them.
  ClangModelBuilder(CXTranslationUnit unit, std::vector<CXFile> setFiles);

  void Build();

  HeaderModel& Model() { return m_model; }
  // The classes whose traits the compiler can be asked about: named from global scope,
  // and not templates.
  const std::vector<ClassTraitQuery>& TraitQueries() const { return m_queries; }

 private:
  struct Scope;

  void VisitScope(CXCursor parent, const Scope& scope);
  void VisitDeclaration(CXCursor cursor, const Scope& scope);
  void AddNamespace(CXCursor cursor, const Scope& scope);
  void AddClass(CXCursor cursor, const Scope& scope);
  void AddEnum(CXCursor cursor, const Scope& scope);
  void AddFunction(CXCursor cursor, const Scope& scope);
  void AddFriend(CXCursor cursor, const Scope& scope);
  void AddVariable(CXCursor cursor, const Scope& scope);
  void AddTypedef(CXCursor cursor, const Scope& scope);

  CppFunction MakeFunction(CXCursor cursor, const Scope& scope, const std::string& owner);
  void FillSignature(CXCursor cursor, bool templated, CppFunction* function);
  std::string DefaultValue(CXCursor parameter);
  bool HasTokenBeforeName(CXCursor cursor, const char* spelling);
  bool NamesUnderlyingType(CXCursor cursor);
  // The place in the set of the header that declares |cursor|; the set's size for none.
  size_t HeaderOf(CXCursor cursor) const;
  // Whether a declaration outside classes is met for the first time: a prototype and its
  // definition, or an extern variable and its definition, count once.
  bool FirstDeclaration(CXCursor cursor);

  CXTranslationUnit m_unit;
  std::vector<CXFile> m_setFiles;
  HeaderModel m_model;
  std::vector<ClassTraitQuery> m_queries;
  std::unordered_set<std::string> m_seen;  // USRs of declarations outside classes
  size_t m_header = 0;                     // the header of the declaration being read
};

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_MODEL_BUILDER_H_
