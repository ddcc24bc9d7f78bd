#include "classic/declaration_rules.h"

#include "classic/declaration_scan.h"
#include "classic/regex.h"

namespace tolvane {

namespace {

constexpr int kWholeMatch = 0;

// A search whose matches |text| loses, one after the other: from the start of group
// |first| up to the start of group |end|, or group |first| itself when |end| is 0.
struct Deletion {
  const Regex& pattern;
  int first;
  int end;
};

// Deletes, until the pattern no longer matches, what |deletion| names. Every search
// starts again at the beginning of the text. |mayMatch| is a cheap test that fails only
// where the pattern cannot match; it spares most signatures most of the six searches.
// Returns false when the engine gave up on a search.
template <typename MayMatch>
bool DeleteWhileFound(const Deletion& deletion, MayMatch mayMatch, std::string& text) {
  while (mayMatch(text)) {
    Regex::Match match = deletion.pattern.Search(text);
    if (match.result() != Regex::kMatch) return match.result() == Regex::kNoMatch;
    size_t from = match.Start(deletion.first);
    size_t to = deletion.end ? match.Start(deletion.end) : from + match.Length(deletion.first);
    // A range that deletes nothing would repeat the same match forever; none of the
    // patterns can produce one, but the loop must end whatever the text.
    if (from == Regex::npos || to == Regex::npos || to <= from) return true;
    text.erase(from, to - from);
  }
  return true;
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

// Runs the six deletions in order; false as soon as the engine gives up on one.
bool DeleteNamesAndDefaults(std::string& text) {
  static const Regex escapedLineComment(R"re(\s*\\/\\/.*)re");
  static const Regex escapedBlockComment(R"re(\\/\*.*?\*\\/)re");
  static const Regex charLiteral(R"re(L?'(\\.|[^\\'])+')re");
  static const Regex stringLiteral(R"re(L?"(\\.|[^\\"])*")re");
  static const Regex innerParentheses(R"re(\(.*?(\(.*?\)))re");
  constexpr int kInnermost = 1;  // a parenthesised group inside the list
  static const Regex nameAndDefault(
      R"re(\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)]))re");
  constexpr int kName = 1;  // a parameter's name after its type
  // The comma or parenthesis that ends the parameter: the default value before it goes
  // with the name.
  constexpr int kEndOfParameter = 3;

  return DeleteWhileFound({escapedLineComment, kWholeMatch, 0}, Holds(R"(\/\/)"), text) &&
         DeleteWhileFound({escapedBlockComment, kWholeMatch, 0}, Holds(R"(\/*)"), text) &&
         DeleteWhileFound({charLiteral, kWholeMatch, 0}, Holds("'"), text) &&
         DeleteWhileFound({stringLiteral, kWholeMatch, 0}, Holds("\""), text) &&
         DeleteWhileFound({innerParentheses, kInnermost, 0}, HoldsInnerParentheses, text) &&
         DeleteWhileFound({nameAndDefault, kName, kEndOfParameter}, HoldsNameAfterType, text);
}

// Whether the scans read |text| as the searches would: one line, and short enough that
// no search reaches the engine's limit.
bool Scannable(std::string_view text) {
  return text.size() <= kMaxScannedDeclaration && text.find('\n') == std::string_view::npos;
}

}  // namespace

bool NormalizeParams(std::string& text) {
  if (Scannable(text)) {
    DeleteNamesAndDefaultsByScan(text);
    return true;
  }
  std::string normalized = text;
  if (!DeleteNamesAndDefaults(normalized)) return false;
  text = std::move(normalized);
  return true;
}

std::optional<std::string> ExtractReturnType(std::string_view declaration) {
  static const Regex returnTypeAndName(R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re");
  constexpr int kReturnType = 1;  // what stands before the name
  constexpr int kName = 2;        // the name before "("

  std::string_view text = declaration.substr(0, declaration.find('\0'));
  if (Scannable(text)) return ReturnTypeByScan(text);
  Regex::Match match = returnTypeAndName.Search(text);
  if (match.result() == Regex::kError) return std::nullopt;
  if (match.result() == Regex::kNoMatch) return std::string();
  size_t from = match.Start(kReturnType);
  return std::string(text.substr(from, match.Start(kName) - from));
}

}  // namespace tolvane
