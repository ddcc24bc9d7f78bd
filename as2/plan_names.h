#ifndef TOLVANE_AS2_PLAN_NAMES_H_
#define TOLVANE_AS2_PLAN_NAMES_H_

#include <string>

namespace tolvane {

// Words scripts reserve that C++ lets a member be named.
bool IsReservedInScripts(const std::string& name);

// "operator +=" as C++ names it after "&Class::": "operator+="; "operator bool" stays.
std::string CppFunctionName(const std::string& name);

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLAN_NAMES_H_
