#ifndef TOLVANE_AS2_PLAN_NAMES_H_
#define TOLVANE_AS2_PLAN_NAMES_H_

#include <string>
#include <unordered_set>

#include "cpp/header_model.h"

namespace tolvane {

// Words scripts reserve that C++ lets a member be named.
bool IsReservedInScripts(const std::string& name);

// Why a declaration named |name|, a word scripts reserve, is left out.
std::string ReservedReason(const std::string& name);

// The unqualified names of |model|'s namespaces, classes, enums and their enumerators,
// typedefs, free functions and variables, whatever their scope.
std::unordered_set<std::string> DeclaredNames(const HeaderModel& model);

// "operator +=" as C++ names it after "&Class::": "operator+="; "operator bool" stays.
std::string CppFunctionName(const std::string& name);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_NAMES_H_
