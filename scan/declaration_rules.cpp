#include "scan/declaration_rules.h"

#include "scan/regex.h"

namespace tolvane {

namespace {

// Deletes, until |pattern| no longer matches, the range from the start of group
// |firstGroup| up to the start of group |endGroup|, or group |firstGroup| itself when
// |endGroup| is 0. Every search starts again at the beginning of the text.
void DeleteWhileFound(const Regex& pattern, std::string& text, int firstGroup, int endGroup) {
  while (pattern.Search(text) == Regex::kMatch) {
    size_t from = pattern.Start(firstGroup);
    size_t to = endGroup ? pattern.Start(endGroup) : from + pattern.Length(firstGroup);
    // A range that deletes nothing would repeat the same match forever; none of the
    // patterns can produce one, but the loop must end whatever the text.
    if (from == Regex::npos || to == Regex::npos || to <= from) return;
    text.erase(from, to - from);
  }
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

  DeleteWhileFound(escapedLineComment, text, 0, 0);
  DeleteWhileFound(escapedBlockComment, text, 0, 0);
  DeleteWhileFound(charLiteral, text, 0, 0);
  DeleteWhileFound(stringLiteral, text, 0, 0);
  DeleteWhileFound(innerParentheses, text, 1, 0);
  DeleteWhileFound(nameAndDefault, text, 1, 3);
}

std::string ExtractReturnType(std::string_view declaration) {
  static const Regex returnTypeAndName(R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re");

  std::string_view text = declaration.substr(0, declaration.find('\0'));
  if (returnTypeAndName.Search(text) != Regex::kMatch) return std::string();
  size_t from = returnTypeAndName.Start(1);
  return std::string(text.substr(from, returnTypeAndName.Start(2) - from));
}

}  // namespace tolvane
