#include "scan/declaration_rules.h"

#include "scan/regex.h"

namespace tolvane {

namespace {

// Deletes, until |pattern| no longer matches, the range from the start of group
// |firstGroup| up to the start of group |endGroup|, or group |firstGroup| itself when
// |endGroup| is 0. Every search starts again at the beginning of the text. |mayMatch|
// is a cheap test that fails only where the pattern cannot match; it spares most
// signatures most of the six searches.
template <typename MayMatch>
void DeleteWhileFound(const Regex& pattern, MayMatch mayMatch, std::string& text, int firstGroup,
                      int endGroup) {
  while (mayMatch(text) && pattern.Search(text) == Regex::kMatch) {
    size_t from = pattern.Start(firstGroup);
    size_t to = endGroup ? pattern.Start(endGroup) : from + pattern.Length(firstGroup);
    // A range that deletes nothing would repeat the same match forever; none of the
    // patterns can produce one, but the loop must end whatever the text.
    if (from == Regex::npos || to == Regex::npos || to <= from) return;
    text.erase(from, to - from);
  }
}

// A test that |text| holds |literal|, which every match of a pattern holds.
auto Holds(const char* literal) {
  return [literal](const std::string& text) { return text.find(literal) != std::string::npos; };
}

// Inner parentheses need "(", then "(", then ")".
bool HoldsInnerParentheses(const std::string& text) {
  size_t open = text.find('(');
  if (open != std::string::npos) open = text.find('(', open + 1);
  return open != std::string::npos && text.find(')', open + 1) != std::string::npos;
}

// A name needs "(" and, somewhere after it, the white space before the name.
bool HoldsNameAfterType(const std::string& text) {
  size_t open = text.find('(');
  return open != std::string::npos && text.find_first_of(" \t\n\v\f\r", open) != std::string::npos;
}

}  // namespace

void NormalizeParams(std::string& text) {
  static const Regex escapedLineComment(R"re(\s*\\/\\/.*)re");
  static const Regex escapedBlockComment(R"re(\\/\*.*?\*\\/)re");
  static const Regex charLiteral(R"re(L?'(\\.|[^\\'])+')re");
  static const Regex stringLiteral(R"re(L?"(\\.|[^\\"])*")re");
  static const Regex innerParentheses(R"re(\(.*?(\(.*?\)))re");
  static const Regex nameAndDefault(
      R"re(\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)]))re");

  DeleteWhileFound(escapedLineComment, Holds(R"(\/\/)"), text, 0, 0);
  DeleteWhileFound(escapedBlockComment, Holds(R"(\/*)"), text, 0, 0);
  DeleteWhileFound(charLiteral, Holds("'"), text, 0, 0);
  DeleteWhileFound(stringLiteral, Holds("\""), text, 0, 0);
  DeleteWhileFound(innerParentheses, HoldsInnerParentheses, text, 1, 0);
  DeleteWhileFound(nameAndDefault, HoldsNameAfterType, text, 1, 3);
}

std::string ExtractReturnType(std::string_view declaration) {
  static const Regex returnTypeAndName(R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re");

  std::string_view text = declaration.substr(0, declaration.find('\0'));
  if (returnTypeAndName.Search(text) != Regex::kMatch) return std::string();
  size_t from = returnTypeAndName.Start(1);
  return std::string(text.substr(from, returnTypeAndName.Start(2) - from));
}

}  // namespace tolvane
