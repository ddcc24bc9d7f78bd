#ifndef TOLVANE_CPP_UNNAMED_TYPES_H_
#define TOLVANE_CPP_UNNAMED_TYPES_H_

#include <string>
#include <unordered_map>
#include <vector>

#include "cpp/header_model.h"
#include "cpp/universal_tag_line.h"

namespace tolvane {

// Structs, unions and enums without a name. Universal Ctags gives them no tag of their
// own, and their members a made-up scope ("__anon0b8855dc0308"); a typedef that names
// one comes after its members ("typedef struct { int a; } Pod;": a tag "Pod" whose type
// is "struct:__anon0b8855dc0308"). Their members wait here for such a name.
class UnnamedTypes {
 public:
  // A member or enumerator whose scope IsUnnamed; |kind| is its scope's kind ("struct",
  // "union", "enum").
  void AddVariable(CppVariable variable, const std::string& kind);
  void AddFunction(CppFunction function, const std::string& kind);
  // |header|: the set's header the enumerator stands in.
  void AddEnumerator(const std::string& scope, std::string name, size_t header);

  // When |tag| is a typedef that names an unnamed struct, union or enum of the header
  // and |model| has no type of that name yet, adds the type to |model| under the
  // typedef's name with the members it holds, and returns true. |header|: the set's
  // header the typedef stands in.
  bool Name(const UniversalTagLine& tag, size_t header, HeaderModel* model);

  // Sets aside in |model| the members of those no typedef named, in header order.
  void SetAsideTheRest(HeaderModel* model) const;

 private:
  struct Members {
    std::string m_kind;
    std::vector<CppVariable> m_variables;
    std::vector<CppFunction> m_functions;
    std::vector<std::string> m_enumerators;
    size_t m_header;  // where its first member stands
  };

  Members& Of(const std::string& scope, const std::string& kind, size_t header);

  std::unordered_map<std::string, Members> m_members;  // by the made-up scope
  std::vector<std::string> m_order;                    // those scopes in header order
};

}  // namespace tolvane

#endif  // TOLVANE_CPP_UNNAMED_TYPES_H_
