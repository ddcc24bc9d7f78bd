/*
 * Answers questions about names for the planning steps: whether scripts reserve a word, which
 * unqualified names a header declares, and how C++ spells an operator. The functions keep no
 * state, so they can be called in any order. ReservedReason takes for granted that the caller has
 * already asked IsReservedInScripts; it checks nothing itself.
 */
#include "as2/plan_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "as2/operator_table.h"

namespace tolvane {

bool IsReservedInScripts(const std::string& name) {
  // Views, so that a name is compared by length first: every member's name is asked.
  static constexpr std::string_view kWords[] = {
      "and",   "cast",  "funcdef",   "import", "in",     "inout",  "int8", "int16",
      "int32", "int64", "interface", "is",     "mixin",  "not",    "null", "or",
      "out",   "uint",  "uint8",     "uint16", "uint32", "uint64", "xor"};
  return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords);
}

std::string ReservedReason(const std::string& name) {
  return "'" + name + "' is a reserved word in scripts";
}

std::unordered_set<std::string> DeclaredNames(const HeaderModel& model) {
  std::unordered_set<std::string> names;
  for (const std::string& space : model.m_namespaces) names.insert(UnqualifiedName(space));
  for (const CppClass& cls : model.m_classes) names.insert(cls.m_name);
  for (const CppEnum& e : model.m_enums) {
    names.insert(e.m_name);
    names.insert(e.m_enumerators.begin(), e.m_enumerators.end());
  }
  for (const CppTypedef& alias : model.m_typedefs) names.insert(alias.m_name);
  for (const CppFunction& function : model.m_functions) names.insert(function.m_name);
  for (const CppVariable& variable : model.m_variables) names.insert(variable.m_name);
  return names;
}

std::string CppFunctionName(const std::string& name) {
  if (!IsOperatorName(name)) return name;
  std::string symbol = name.substr(8);
  while (!symbol.empty() && symbol.front() == ' ') symbol.erase(0, 1);
  // The blank kept for a word stops "operator bool" from running together into one identifier,
  // while "operator  +=" loses both blanks and becomes "operator+=". The cast is needed because
  // std::isalpha is undefined for negative char values.
  bool word = std::isalpha(static_cast<unsigned char>(symbol[0])) != 0;
  return word ? "operator " + symbol : "operator" + symbol;
}

}  // namespace tolvane
