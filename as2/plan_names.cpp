#include "as2/plan_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "as2/operator_table.h"

namespace tolvane {

bool IsReservedInScripts(const std::string& name) {
  static const char* const kWords[] = {
      "and",   "cast",  "funcdef",   "import", "in",     "inout",  "int8", "int16",
      "int32", "int64", "interface", "is",     "mixin",  "not",    "null", "or",
      "out",   "uint",  "uint8",     "uint16", "uint32", "uint64", "xor",  "function"};
  return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords);
}

std::string CppFunctionName(const std::string& name) {
  if (!IsOperatorName(name)) return name;
  std::string symbol = name.substr(8);
  while (!symbol.empty() && symbol.front() == ' ') symbol.erase(0, 1);
  bool word = std::isalpha(static_cast<unsigned char>(symbol[0])) != 0;
  return word ? "operator " + symbol : "operator" + symbol;
}

}  // namespace tolvane
