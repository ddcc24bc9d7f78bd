#ifndef TOLVANE_CPP_DEFINITION_BRANCHES_H_
#define TOLVANE_CPP_DEFINITION_BRANCHES_H_

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// Universal Ctags reads every branch of #if, so a class or enum defined in both
// branches ("#if X class P { double x; }; #else class P { float x; }; #endif") comes
// with the members of each. No file can rely on a member that only some branches
// declare, or declare differently: which branch the compiler takes is not known here.
// This records where each definition lies, and at the end keeps what they all declare
// alike, once, and sets the rest aside.
class DefinitionBranches {
 public:
  // A definition of the class or enum |name| over the lines |line| to |end| of the
  // set's header |header| (0 for one header).
  void AddDefinition(const std::string& name, size_t header, size_t line, size_t end);

  // Which of |owner|'s definitions known so far holds |line| of |header|, counted from
  // 0; -1 for none (a member defined outside its class).
  int DefinitionOf(const std::string& owner, size_t header, size_t line) const;

  // Where the next enumerator of |owner| stands, as the model appends it.
  void AddEnumeratorLine(const std::string& owner, size_t header, size_t line);

  // Applies the above to |model|: for a class or enum defined more than once, each member
  // declared alike in every definition stays once and the others are set aside; a data
  // member or enumerator a single definition declares twice (in the two branches of an
  // #if inside it) is set aside, or for an enumerator kept once.
  void Reconcile(HeaderModel* model) const;

 private:
  struct Span {
    size_t m_header;
    size_t m_line;
    size_t m_end;
  };
  struct Place {
    size_t m_header;
    size_t m_line;
  };

  void ReconcileClass(const std::vector<Span>& spans, CppClass* cls,
                      std::vector<CppSetAside>* setAside) const;
  void ReconcileEnum(const std::vector<Span>& spans, CppEnum* e,
                     std::vector<CppSetAside>* setAside) const;

  std::unordered_map<std::string, std::vector<Span>> m_spans;  // by qualified name
  std::unordered_map<std::string, std::vector<Place>> m_enumeratorLines;
};

}  // namespace tolvane

#endif  // TOLVANE_CPP_DEFINITION_BRANCHES_H_
