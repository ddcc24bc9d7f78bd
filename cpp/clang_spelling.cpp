/*
 * Turns clang's spelling of operators, declarators and unnamed types into the model's spelling. It
 * works on the text alone, by searching and cutting, without parsing the type. The functions
 * offered share no state and can be called in any order.
 */
#include "cpp/clang_spelling.h"

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// The first position of |type| outside template arguments where |found| holds.
template <typename Found>
size_t FindOutsideTemplateArguments(const std::string& type, Found found) {
  int depth = 0;
  for (size_t i = 0; i < type.size(); ++i) {
    if (type[i] == '<') ++depth;
    // The depth drops before the test, so the closing ">" itself counts as outside. In
    // "std::function<void (*)(int)>" the inner "*)" is passed over.
    if (type[i] == '>' && depth > 0) --depth;
    if (depth == 0 && found(i)) return i;
  }
  return std::string::npos;
}

}  // namespace

std::string ModelOperatorName(const std::string& spelling) {
  const std::string kOperator = "operator";
  if (spelling.compare(0, kOperator.size(), kOperator) != 0 || spelling.size() == kOperator.size())
    return spelling;
  char next = spelling[kOperator.size()];
  // A blank means a conversion such as "operator int"; an identifier character means a longer name
  // such as "operators".
  if (IsIdentifierChar(next) || next == ' ') return spelling;
  return kOperator + " " + spelling.substr(kOperator.size());
}

std::string DeclaratorText(const std::string& type, const std::string& name) {
  if (name.empty()) return type;
  // "(*)", "(&)", "(Point::*)": the declarator's place in a function or array type.
  size_t inner = FindOutsideTemplateArguments(type, [&type](size_t i) {
    return type[i] == ')' && i > 0 && (type[i - 1] == '*' || type[i - 1] == '&');
  });
  if (inner != std::string::npos) return type.substr(0, inner) + " " + name + type.substr(inner);
  // Has to come after the search above: "int (&)[3]" has bounds too, but its name belongs inside
  // the parentheses.
  size_t bounds = FindOutsideTemplateArguments(type, [&type](size_t i) { return type[i] == '['; });
  if (bounds != std::string::npos) return type.substr(0, bounds) + " " + name + type.substr(bounds);
  return type + " " + name;
}

std::string WithoutUnnamedTypes(const std::string& type) {
  std::string text = type;
  // What an unnamed namespace declares is named from the namespace around it.
  const std::string kUnnamedNamespace = "(anonymous namespace)::";
  // Has to run before the loop below, whose "(anonymous " would match here too and leave
  // "__anon::".
  for (size_t start = text.find(kUnnamedNamespace); start != std::string::npos;
       start = text.find(kUnnamedNamespace, start))
    text.erase(start, kUnnamedNamespace.size());
  for (const char* opening : {"(unnamed ", "(anonymous "}) {
    for (size_t start = text.find(opening); start != std::string::npos;
         start = text.find(opening, start)) {
      size_t end = text.find(')', start);
      // Without a closing parenthesis everything to the end is replaced.
      text.replace(start, end == std::string::npos ? std::string::npos : end + 1 - start, "__anon");
    }
  }
  return text;
}

}  // namespace tolvane
