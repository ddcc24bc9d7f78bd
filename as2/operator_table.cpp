/*
 * Maps C++ operators to the method names scripts use for them, or to the reason they have none.
 * FindOperator looks up a name together with its parameter count in one constant table.
 * IsOperatorName judges the spelling alone and does not consult the table, so it also accepts
 * operators without a row, such as operator new.
 */
#include "as2/operator_table.h"

#include <cctype>

namespace tolvane {

namespace {

constexpr char kNoOrder[] =
    "scripts compare through opCmp, which no single C++ comparison gives";

// Each row has either a script name or a reason, and the other is null. The count leaves out the
// object itself, so operator - with 1 is subtraction and with 0 negation, while ++ with 1 is the
// postfix form with its dummy int. A count of -1 matches any number of parameters.
const OperatorRow kOperators[] = {
    {"operator +", 1, "opAdd", nullptr},
    {"operator -", 1, "opSub", nullptr},
    {"operator *", 1, "opMul", nullptr},
    {"operator /", 1, "opDiv", nullptr},
    {"operator %", 1, "opMod", nullptr},
    {"operator &", 1, "opAnd", nullptr},
    {"operator |", 1, "opOr", nullptr},
    {"operator ^", 1, "opXor", nullptr},
    {"operator <<", 1, "opShl", nullptr},
    {"operator >>", 1, "opShr", nullptr},
    {"operator -", 0, "opNeg", nullptr},
    {"operator ~", 0, "opCom", nullptr},
    {"operator +=", 1, "opAddAssign", nullptr},
    {"operator -=", 1, "opSubAssign", nullptr},
    {"operator *=", 1, "opMulAssign", nullptr},
    {"operator /=", 1, "opDivAssign", nullptr},
    {"operator %=", 1, "opModAssign", nullptr},
    {"operator &=", 1, "opAndAssign", nullptr},
    {"operator |=", 1, "opOrAssign", nullptr},
    {"operator ^=", 1, "opXorAssign", nullptr},
    {"operator <<=", 1, "opShlAssign", nullptr},
    {"operator >>=", 1, "opShrAssign", nullptr},
    {"operator ==", 1, "opEquals", nullptr},
    {"operator =", 1, "opAssign", nullptr},
    {"operator []", 1, "opIndex", nullptr},
    {"operator ()", -1, "opCall", nullptr},
    {"operator ++", 0, "opPreInc", nullptr},
    {"operator --", 0, "opPreDec", nullptr},
    {"operator ++", 1, "opPostInc", nullptr},
    {"operator --", 1, "opPostDec", nullptr},
    {"operator !=", 1, nullptr, "scripts derive != from opEquals"},
    {"operator <", 1, nullptr, kNoOrder},
    {"operator >", 1, nullptr, kNoOrder},
    {"operator <=", 1, nullptr, kNoOrder},
    {"operator >=", 1, nullptr, kNoOrder},
    {"operator <=>", 1, nullptr, "scripts compare through opCmp, which returns an int"},
    {"operator +", 0, nullptr, "scripts have no unary + operator"},
    {"operator !", 0, nullptr, "scripts have no ! operator for objects"},
    {"operator &&", 1, nullptr, "scripts have no && operator for objects"},
    {"operator ||", 1, nullptr, "scripts have no || operator for objects"},
    {"operator *", 0, nullptr, "scripts have no dereference operator"},
    {"operator &", 0, nullptr, "scripts have no address-of operator"},
    {"operator ->", 0, nullptr, "scripts have no -> operator"},
    {"operator ->*", 1, nullptr, "scripts have no ->* operator"},
    {"operator ,", 1, nullptr, "scripts have no comma operator for objects"},
};

// The cast is needed because std::isalnum is undefined for negative char values. An underscore can
// continue an identifier, so it is no symbol.
bool IsSymbol(char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; }

}  // namespace

// Names must be spelled as in the table, with one space after the keyword. For operator - and 0
// the scan passes the subtraction row and returns opNeg's. The result points into the table, or is
// null when no row fits.
const OperatorRow* FindOperator(std::string_view name, int parameters) {
  for (const OperatorRow& row : kOperators)
    if (name == row.m_cpp && (row.m_parameters == parameters || row.m_parameters < 0))
      return &row;
  return nullptr;
}

bool IsOperatorName(std::string_view name) {
  constexpr std::string_view kPrefix = "operator";
  // The bare word is refused too, which makes reading the character after it valid further down.
  if (name.substr(0, kPrefix.size()) != kPrefix || name.size() == kPrefix.size()) return false;
  std::string_view rest = name.substr(kPrefix.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return false;
  // Accepts operator+ and operator () alike, while operator bool goes on to the keywords and is
  // refused.
  if (IsSymbol(rest.front())) return true;
  // "operator new[]", but neither "operatornew" nor a conversion to a type "newest".
  for (std::string_view keyword : {std::string_view("new"), std::string_view("delete")}) {
    if (rest.substr(0, keyword.size()) != keyword) continue;
    std::string_view after = rest.substr(keyword.size());
    // For operator delete[] the rest after the keyword is [], which starts with a symbol.
    if ((after.empty() || IsSymbol(after.front())) && name[kPrefix.size()] == ' ') return true;
  }
  return false;
}

}  // namespace tolvane
