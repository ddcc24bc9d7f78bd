#ifndef TOLVANE_AS2_OPERATOR_TABLE_H_
#define TOLVANE_AS2_OPERATOR_TABLE_H_

#include <string_view>

namespace tolvane {

// How one C++ operator member function becomes one of the engine's operator methods.
struct OperatorRow {
  const char* m_cpp;     // as Universal Ctags names it: "operator +="
  int m_parameters;      // parameters of the member form; -1 for any number
  const char* m_script;  // "opAddAssign"; null when the engine has no such operator
  const char* m_reason;  // why it is left out, when m_script is null
};

// The row for member operator |name| with |parameters| parameters, or null when |name|
// names no operator the table knows ("operator bool" is a conversion, not in it).
const OperatorRow* FindOperator(std::string_view name, int parameters);

// Whether |name| is an operator function's name: "operator" and then a symbol or a
// keyword operator ("operator new"), as opposed to a conversion ("operator bool").
bool IsOperatorName(std::string_view name);

}  // namespace tolvane

#endif  // TOLVANE_AS2_OPERATOR_TABLE_H_
