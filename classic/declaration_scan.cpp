#include "classic/declaration_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tolvane {

namespace {

constexpr size_t npos = std::string_view::npos;

// The character classes of the rules' patterns, ASCII as the engine reads them, as bits
// of one table: the scans test every character of a text several times.
enum CharacterClass : uint8_t {
  kBlank = 1,                      // "\s"
  kWord = 2,                       // "[_\d\w]"
  kName = kWord | 4,               // "[_\d\w:]"
  kMark = 8,                       // "[\*&]"
  kTypeCharacter = kName | kMark,  // "[_\d\w:\*&]"
  kQuoteOrEscape = 16,             // what comments and literals begin with
};

constexpr std::array<uint8_t, 256> kClasses = [] {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    bool word =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (c == ' ' || (c >= '\t' && c <= '\r')) classes[c] = kBlank;
    if (word) classes[c] = kName;
    if (c == ':') classes[c] = kName & ~kWord;
    if (c == '*' || c == '&') classes[c] = kMark;
    if (c == '\\' || c == '\'' || c == '"') classes[c] = kQuoteOrEscape;
  }
  return classes;
}();

bool IsIn(char c, uint8_t characterClass) {
  return (kClasses[static_cast<unsigned char>(c)] & characterClass) != 0;
}
bool IsBlank(char c) { return IsIn(c, kBlank); }

// The end of the run of characters of a class that begins at |at|.
size_t Skip(std::string_view text, size_t at, uint8_t characterClass) {
  while (at < text.size() && IsIn(text[at], characterClass)) ++at;
  return at;
}

// "\s*\\/\\/.*": from the blanks before the first escaped line comment to the end.
void DeleteEscapedLineComment(std::string& text) {
  size_t at = text.find("\\/\\/");
  if (at == npos) return;
  while (at > 0 && IsBlank(text[at - 1])) --at;
  text.erase(at);
}

// "\\/\*.*?\*\\/": an escaped block comment. A first opening with no end after it
// leaves none for a later one.
void DeleteEscapedBlockComments(std::string& text) {
  for (;;) {
    size_t open = text.find("\\/*");
    size_t close = open == npos ? npos : text.find("*\\/", open + 3);
    if (close == npos) return;
    text.erase(open, close + 3 - open);
  }
}

// Where the body of a literal opened by the quote at |open| ends: the next quote not
// escaped, each backslash taking the character after it. npos when the text ends first.
size_t LiteralClose(std::string_view text, size_t open) {
  char quote = text[open];
  for (size_t at = open + 1; at < text.size();) {
    if (text[at] == quote) return at;
    if (text[at] != '\\') {
      ++at;
    } else if (at + 1 < text.size()) {
      at += 2;
    } else {
      return npos;  // a backslash with nothing after it is no body character
    }
  }
  return npos;
}

// "L?'(\\.|[^\\'])+'" for |quote| "'", "L?\"(\\.|[^\\\"])*\"" for '"': the leftmost
// literal, an "L" before it included. False when there is none.
bool FindLiteral(std::string_view text, char quote, size_t* start, size_t* end) {
  bool emptyBody = quote == '"';
  for (size_t open = text.find(quote); open != npos; open = text.find(quote, open + 1)) {
    size_t close = LiteralClose(text, open);
    if (close == npos || (close == open + 1 && !emptyBody)) continue;
    *start = open > 0 && text[open - 1] == 'L' ? open - 1 : open;
    *end = close + 1;
    return true;
  }
  return false;
}

void DeleteLiterals(std::string& text, char quote) {
  size_t start = 0, end = 0;
  while (FindLiteral(text, quote, &start, &end)) text.erase(start, end - start);
}

// "\(.*?(\(.*?\))": the group from the second "(" to the first ")" after it.
void DeleteInnerParentheses(std::string& text) {
  for (;;) {
    size_t outer = text.find('(');
    size_t inner = outer == npos ? npos : text.find('(', outer + 1);
    size_t close = inner == npos ? npos : text.find(')', inner + 1);
    if (close == npos) return;
    text.erase(inner, close + 1 - inner);
  }
}

// What "\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)])" finds when a run of
// type characters begins at a place.
struct AfterType {
  size_t runEnd = 0;  // where the run of type characters ends
  bool found = false;
  // What the search deletes: from the end of the marks (of the blanks when there are
  // none, "\s+" taking them all) to the comma or parenthesis that ends the parameter,
  // the name and the default included.
  size_t from = 0;
  size_t to = 0;
};

AfterType ReadAfterType(std::string_view text, size_t run) {
  AfterType after;
  after.runEnd = Skip(text, run, kTypeCharacter);
  size_t marks = Skip(text, after.runEnd, kBlank);
  if (marks == after.runEnd) return after;
  after.from = Skip(text, marks, kMark);
  size_t name = Skip(text, after.from, kBlank);
  size_t nameEnd = Skip(text, name, kName);
  if (nameEnd == name) return after;
  after.to = Skip(text, nameEnd, kBlank);
  if (after.to == text.size()) return after;
  if (text[after.to] == '=') after.to = text.find_first_of(",)", after.to + 1);
  after.found = after.to != npos && (text[after.to] == ',' || text[after.to] == ')');
  return after;
}

// The start of the run of type characters before the one at |run|; |first| when none
// begins at or after it.
size_t PreviousRun(std::string_view text, size_t run, size_t first) {
  while (run > first && !IsIn(text[run - 1], kTypeCharacter)) --run;
  while (run > first && IsIn(text[run - 1], kTypeCharacter)) --run;
  return run;
}

// Deletes each leftmost match of the name search until there is none: every run of type
// characters after the first "(" is tried in order (one begun in its middle reads on as
// the whole run does, and a later "(" has no run the first one lacks). A run that found
// nothing looked no further than the first character of the third run after it, and a
// deletion begins after the first character of the run that matched: after one, only
// the two runs before that run may read differently, and the next search begins there.
void DeleteNamesAfterTypes(std::string& text) {
  size_t open = text.find('(');
  if (open == npos) return;
  for (size_t run = open + 1; run < text.size();) {
    if (!IsIn(text[run], kTypeCharacter)) {
      ++run;
      continue;
    }
    AfterType after = ReadAfterType(text, run);
    if (!after.found) {
      run = after.runEnd;
      continue;
    }
    text.erase(after.from, after.to - after.from);
    run = PreviousRun(text, PreviousRun(text, run, open + 1), open + 1);
  }
}

// "[\*&]*\s*([_\d\w]+)\s*\(" from |at|: where the name starts, npos when none follows.
size_t NameBeforeParenthesis(std::string_view text, size_t at) {
  size_t name = Skip(text, Skip(text, at, kMark), kBlank);
  size_t nameEnd = Skip(text, name, kWord);
  if (nameEnd == name) return npos;
  size_t after = Skip(text, nameEnd, kBlank);
  return after < text.size() && text[after] == '(' ? name : npos;
}

}  // namespace

void DeleteNamesAndDefaultsByScan(std::string& text) {
  // Most parameter lists hold no comment and no literal: one look spares four searches.
  if (std::any_of(text.begin(), text.end(), [](char c) { return IsIn(c, kQuoteOrEscape); })) {
    DeleteEscapedLineComment(text);
    DeleteEscapedBlockComments(text);
    DeleteLiterals(text, '\'');
    DeleteLiterals(text, '"');
  }
  DeleteInnerParentheses(text);
  DeleteNamesAfterTypes(text);
}

// "\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\(": the group starts after the leading blanks and
// ends at the first run of blanks that a name and "(" follow. Only when none does may it
// start on the last leading blank, that run then being the one before the name.
std::string ReturnTypeByScan(std::string_view text) {
  size_t lead = Skip(text, 0, kBlank);
  for (size_t at = lead; at < text.size(); ++at) {
    if (!IsBlank(text[at])) continue;
    at = Skip(text, at, kBlank);
    size_t name = NameBeforeParenthesis(text, at);
    if (name != npos) return std::string(text.substr(lead, name - lead));
  }
  size_t name = lead > 0 ? NameBeforeParenthesis(text, lead) : npos;
  return name == npos ? std::string() : std::string(text.substr(lead - 1, name - lead + 1));
}

}  // namespace tolvane
