#include "classic/tag_line_scan.h"

#include <cstring>

namespace tolvane {

namespace {

constexpr size_t npos = std::string_view::npos;

// The line feeds in |text|, counted by memchr, which takes many bytes a step where a
// loop over the characters takes one.
size_t LineFeeds(std::string_view text) {
  size_t count = 0;
  for (const char *at = text.data(), *end = at + text.size();; ++count, ++at) {
    at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    if (!at) return count;
  }
}

// What every pattern's literal begins with.
constexpr std::string_view kLiteralStart = "$/;\"\tkind:";

// "\s" as the engine reads it: ASCII white space, vertical tab included.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "[\w\d_]": ASCII letters, digits and the underscore.
bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The start of the run of blanks that ends at |at|, going back no further than |floor|.
size_t BlanksBefore(std::string_view line, size_t at, size_t floor) {
  while (at > floor && IsBlank(line[at - 1])) --at;
  return at;
}

// Where "[^\r\n]*" from |from| stops in |line|.
size_t RestOfLine(std::string_view line, size_t from) {
  size_t stop = line.find('\r', from);
  return stop == npos ? line.size() : stop;
}

// Where the declaration group ends when the literal stands at |literal|: before the
// blanks in front of it and, for a pattern that allows one, before a ";" and its blanks
// (the lazy group tries the shorter end first, and both reach the same literal).
size_t DeclarationEnd(const TagLineShape& shape, std::string_view line, size_t literal,
                      size_t declaration) {
  size_t end = BlanksBefore(line, literal, declaration);
  if (shape.semicolon && end > declaration && line[end - 1] == ';')
    end = BlanksBefore(line, end - 1, declaration);
  return end;
}

// What follows the declaration on a line that matches, as offsets into the line.
struct LineRest {
  size_t declarationEnd = 0;
  size_t scopeStart = npos;  // the scope group, for patterns with a tail
  size_t scopeEnd = npos;
  size_t restStart = 0;  // "[^\r\n]*" after the literal or the tail: the signature group
  size_t matchEnd = 0;
};

// ".*?([\w\d_]+)" then the tail, from |from|: the first run of word characters right
// before an occurrence of the tail. False when there is none.
bool FindScope(std::string_view line, std::string_view tail, size_t from, LineRest* rest) {
  for (size_t at = line.find(tail, from); at != npos; at = line.find(tail, at + 1)) {
    if (at == from || !IsWordCharacter(line[at - 1])) continue;
    size_t start = at - 1;
    while (start > from && IsWordCharacter(line[start - 1])) --start;
    rest->scopeStart = start;
    rest->scopeEnd = at;
    rest->restStart = at + tail.size();
    return true;
  }
  return false;
}

// Reads the rest after the first literal of |shape| on the line; false when its tail does
// not follow. A later literal would not help: the group before the tail may run past it,
// so whatever tail follows a later literal follows the first one too, and the pattern
// stops the lazy declaration group at the first literal it can. Every literal begins
// with the one the head found first.
bool ReadRest(const TagLineShape& shape, std::string_view line, const TagLineHead& head,
              LineRest* rest) {
  if (head.literal == TagLineHead::kNoLiteral) return false;
  std::string_view literal = shape.literal;
  size_t at = head.literal;
  // Most lines have one literal, of another kind: its first letter tells.
  size_t kind = at + kLiteralStart.size();
  bool here = kind < line.size() && line[kind] == literal[kLiteralStart.size()] &&
              line.compare(at, literal.size(), literal) == 0;
  if (!here) at = head.moreLiterals ? line.find(literal, at + 1) : npos;
  if (at == npos) return false;
  rest->restStart = at + literal.size();
  std::string_view tail = shape.tail;
  if (!tail.empty() && !FindScope(line, tail, rest->restStart, rest)) return false;
  rest->declarationEnd = DeclarationEnd(shape, line, at, head.declaration);
  rest->matchEnd = RestOfLine(line, rest->restStart);
  return true;
}

// After a line that holds no match, a match could still begin on it: the declaration
// group may end at the line feed, or before blanks or a ";" at the line's end, and the
// blanks after it run on across the line feed to a literal (or a ";") further down.
bool MayRunOn(const TagLineShape& shape, std::string_view text, size_t lineEnd) {
  size_t next = lineEnd;
  while (next < text.size() && IsBlank(text[next])) ++next;
  return next < text.size() && (text[next] == '$' || (shape.semicolon && text[next] == ';'));
}

// The head of a line that begins with no blank: the name and the file are the runs
// before the first two tabs, whatever follows, so a line without "/^" after them has no
// match, and one without two tabs is read by the patterns.
void ReadPlainHead(std::string_view line, TagLineHead* head) {
  size_t firstTab = line.find('\t');
  size_t secondTab = firstTab == npos ? npos : line.find('\t', firstTab + 1);
  if (secondTab == npos) return;
  head->kind = TagLineHead::kNoHead;
  if (secondTab == firstTab + 1 || line.compare(secondTab + 1, 2, "/^") != 0) return;
  size_t declaration = secondTab + 3;
  while (declaration < line.size() && IsBlank(line[declaration])) ++declaration;
  // Blanks up to the line feed run on to the next line, where the declaration may go on.
  if (declaration == line.size()) {
    head->kind = TagLineHead::kUnknown;
    return;
  }
  size_t literal = line.find(kLiteralStart, declaration);
  head->kind = TagLineHead::kPlain;
  head->firstTab = static_cast<uint16_t>(firstTab);
  head->secondTab = static_cast<uint16_t>(secondTab);
  head->declaration = static_cast<uint16_t>(declaration);
  if (literal == npos) {
    head->literal = TagLineHead::kNoLiteral;
    return;
  }
  head->literal = static_cast<uint16_t>(literal);
  head->moreLiterals = line.find(kLiteralStart, literal + 1) != npos;
}

}  // namespace

TagLineHead ReadTagLineHead(std::string_view text, size_t lineStart) {
  TagLineHead head;
  head.start = lineStart;
  head.end = text.find('\n', lineStart);
  if (head.end == npos) head.end = text.size();
  std::string_view line = text.substr(lineStart, head.end - lineStart);
  if (!line.empty() && line.size() <= kMaxScannedLine && !IsBlank(line[0]))
    ReadPlainHead(line, &head);
  return head;
}

TagLineIndex::TagLineIndex(std::string_view text) : m_text(text) {
  // Counting the lines first is cheap beside moving the heads of a large header's
  // hundreds of thousands of lines at every growth.
  m_lines.reserve(LineFeeds(text) + 1);
  for (size_t start = 0; start < text.size();) {
    m_lines.push_back(ReadTagLineHead(text, start));
    start = m_lines.back().end + 1;
  }
}

const TagLineHead* TagLineIndex::Find(size_t lineStart, size_t* cursor) const {
  while (*cursor < m_lines.size() && m_lines[*cursor].start < lineStart) ++*cursor;
  return *cursor < m_lines.size() && m_lines[*cursor].start == lineStart ? &m_lines[*cursor]
                                                                         : nullptr;
}

LineScan ScanTagLine(const TagLineShape& shape, std::string_view text, const TagLineHead& head,
                     TagLineMatch* match, size_t* end) {
  if (head.kind == TagLineHead::kUnknown) return LineScan::kUnknown;
  if (head.kind == TagLineHead::kNoHead) return LineScan::kNoMatch;
  std::string_view line = text.substr(head.start, head.end - head.start);
  LineRest rest;
  if (!ReadRest(shape, line, head, &rest))
    return MayRunOn(shape, text, head.end) ? LineScan::kUnknown : LineScan::kNoMatch;
  *match = TagLineMatch();
  match->groups[kTagWhole] = line.substr(0, rest.matchEnd);
  match->groups[kTagName] = line.substr(0, head.firstTab);
  match->groups[kTagFile] = line.substr(head.firstTab + 1, head.secondTab - head.firstTab - 1);
  match->groups[kTagDeclaration] =
      line.substr(head.declaration, rest.declarationEnd - head.declaration);
  if (rest.scopeStart != npos)
    match->groups[kTagClass] = line.substr(rest.scopeStart, rest.scopeEnd - rest.scopeStart);
  if (shape.signature)
    match->groups[kTagSignature] = line.substr(rest.restStart, rest.matchEnd - rest.restStart);
  *end = head.start + rest.matchEnd;
  return LineScan::kMatch;
}

}  // namespace tolvane
