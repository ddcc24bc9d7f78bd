#ifndef TOLVANE_AS2_UNSHOWN_PARTS_H_
#define TOLVANE_AS2_UNSHOWN_PARTS_H_

#include <string>
#include <unordered_map>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// Finds what of a class the header does not show though it decides whether the class
// can be copied: a base, or the type of a data member (by value), that another header
// declares, or a class of the header that has such a part. Whether such a class can be
// a value type is then left to the compiler.
class UnshownParts {
 public:
  explicit UnshownParts(const HeaderModel& model) : m_model(model), m_types(model) {}
  UnshownParts(const UnshownParts&) = delete;
  UnshownParts& operator=(const UnshownParts&) = delete;

  // What the header does not show of |cls|, as a reason says it: "its base
  // sf::NonCopyable is declared in another header"; empty when it shows the class whole.
  // Each class is searched once.
  const std::string& Of(const CppClass& cls);

 private:
  std::string Search(const CppClass& cls);
  // Why the member type |typeText|, written in |scope|, is not shown whole; empty if it is.
  std::string MemberType(const std::string& typeText, const std::string& scope, int depth);

  const HeaderModel& m_model;
  TypeResolver m_types;
  std::unordered_map<const CppClass*, std::string> m_answers;
  // The classes being searched around the current one: a class that a misread header
  // puts inside itself counts as shown there, so that the search ends.
  std::vector<const CppClass*> m_open;
};

}  // namespace tolvane

#endif  // TOLVANE_AS2_UNSHOWN_PARTS_H_
