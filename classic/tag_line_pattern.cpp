#include "classic/tag_line_pattern.h"

#include "classic/tag_line_scan.h"

namespace tolvane {

// The declaration run is written so that it costs time in proportion to the line: the
// plain "\s*(.*?)\s*;?\s*" tries every split of a run of blanks between its three
// white-space runs at every place the lazy run stops, which is cubic in the run's length
// (a declaration with a few thousand blanks took seconds per line and then hit the
// engine's match limit). The forms below find the same matches and groups: white space
// before a literal that is no white space cannot be given back usefully, so the runs
// are possessive; and the lazy run stops only after a character that is no white space
// (or nowhere), because the tail fails after a blank exactly where it failed before it.
// The run stays a repeat of single characters, which the engine keeps no state for.
const TagLineShape kClassTagLines = {
    R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*+((?:.*?\S)??)\s*+\$/;"\tkind:class[^\r\n]*)re",
    "$/;\"\tkind:class", "", false, false};
const TagLineShape kMemberTagLines = {
    R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*+((?:.*?\S)??)\s*+\$/;"\tkind:member\tclass:.*?([\w\d_]+)\taccess:public[^\r\n]*)re",
    "$/;\"\tkind:member\tclass:", "\taccess:public", false, false};
const TagLineShape kFunctionTagLines = {
    R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*+((?:.*?\S)??)\s*+(?:;\s*+)?\$/;"\tkind:function\tclass:.*?([\w\d_]+)\taccess:public\tsignature:([^\r\n]*))re",
    "$/;\"\tkind:function\tclass:", "\taccess:public\tsignature:", true, true};

namespace {

constexpr size_t npos = std::string_view::npos;

// What "\s" may match. Bytes above ASCII count too, which only ever keeps a line from
// being skipped.
bool MaybeSpace(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u == ' ' || (u >= '\t' && u <= '\r') || u >= 0x80;
}

size_t LineStart(std::string_view text, size_t at) {
  size_t lineFeed = at == 0 ? npos : text.rfind('\n', at - 1);
  return lineFeed == npos ? 0 : lineFeed + 1;
}

// Whether a match beginning before |lineStart| (at |position| or a line start after it)
// could run on past the line feed before |lineStart| and hold the literal found at
// |literalAt|. Only the head's "\s" and "[^\t]" runs cross a line feed, and only if
// the line before is blank, has fewer than two tabs after its first non-blank (the two
// "[^\t]+" runs), ends in "/^" (the "\s*" after it), or if blanks and at most ";" stand
// between |lineStart| and the literal (the runs before the literal).
bool MayRunAcross(std::string_view text, size_t position, size_t lineStart, size_t literalAt) {
  // Mostly |position| ends the line before; finding that forward is short, while the
  // line's start lies a whole line back.
  size_t firstFeed = text.find('\n', position);
  bool atLineStart = position == 0 || text[position - 1] == '\n';
  if (firstFeed == lineStart - 1 && !atLineStart) return true;
  size_t previousStart = LineStart(text, lineStart - 1);
  if (previousStart < position) return true;
  std::string_view previous = text.substr(previousStart, lineStart - 1 - previousStart);
  size_t first = 0;
  while (first < previous.size() && MaybeSpace(previous[first])) ++first;
  if (first == previous.size()) return true;
  int tabs = 0;
  for (size_t i = first; i < previous.size() && tabs < 2; ++i) tabs += previous[i] == '\t';
  if (tabs < 2) return true;
  size_t last = previous.size();
  while (MaybeSpace(previous[last - 1])) --last;
  if (last >= 2 && previous.compare(last - 2, 2, "/^") == 0) return true;
  for (size_t i = lineStart; i < literalAt; ++i) {
    if (!MaybeSpace(text[i]) && text[i] != ';') return false;
  }
  return true;
}

// Where a search from |position| reads as one from a line start: |position| itself when
// it begins a line, or the start of the next line when only its line end lies between
// ("\n" or "\r\n", which the head's "\s*" takes whole when the line begins with no
// blank, and which a name cannot begin with then). npos elsewhere.
size_t SearchLineStart(std::string_view text, size_t position) {
  if (position == 0 || text[position - 1] == '\n') return position;
  if (position < text.size() && text[position] == '\n') return position + 1;
  if (text.compare(position, 2, "\r\n") == 0) return position + 2;
  return npos;
}

}  // namespace

TagLinePattern::TagLinePattern(const TagLineShape& shape)
    : m_shape(shape), m_literal(shape.literal), m_tail(shape.tail) {}

const Regex& TagLinePattern::Anchored() const {
  std::call_once(m_compiled, [this] {
    m_anchored = std::make_unique<Regex>(m_shape.pattern,
                                         Regex::Options(Regex::kMultiline | Regex::kAnchored));
  });
  return *m_anchored;
}

size_t TagLinePattern::NextLiteral(std::string_view text, size_t from) const {
  size_t at = text.find(m_literal, from);
  while (at != npos && !m_tail.empty()) {
    size_t lineEnd = text.find('\n', at);
    std::string_view line = text.substr(at, lineEnd == npos ? npos : lineEnd - at);
    if (line.find(m_tail, m_literal.size()) != npos) return at;
    if (lineEnd == npos) return npos;
    at = text.find(m_literal, lineEnd);
  }
  return at;
}

size_t TagLinePattern::NextCandidate(std::string_view text, size_t position) const {
  size_t literalAt = NextLiteral(text, position);
  if (literalAt == npos) return npos;
  size_t lineStart = LineStart(text, literalAt);
  // Every match holds the literal, so a match beginning before the literal's line would
  // have to run across the line feed before it.
  if (lineStart <= position || MayRunAcross(text, position, lineStart, literalAt)) return position;
  return lineStart;
}

bool TagLinePattern::NextMatch(const TagLineIndex& lines, Cursor* cursor,
                               TagLineMatch* match) const {
  std::string_view text = lines.text();
  size_t& position = cursor->position;
  while (position <= text.size()) {
    size_t lineStart = SearchLineStart(text, position);
    const TagLineHead* head = lineStart == npos ? nullptr : lines.Find(lineStart, &cursor->line);
    if (head) {
      size_t end = 0;
      LineScan scan = ScanTagLine(m_shape, text, *head, match, &end);
      if (scan == LineScan::kMatch) {
        // The match begins where the search did: the line end before the line is part of
        // the head's blanks.
        match->groups[kTagWhole] = text.substr(position, end - position);
        position = end;
        return true;
      }
      if (scan == LineScan::kNoMatch) {
        // No match begins here: the next may begin after the line feed.
        if (head->end == text.size()) return false;
        position = head->end + 1;
        continue;
      }
    }
    Search search = SearchByPattern(text, &position, match);
    if (search != Search::kNotHere) return search == Search::kFound;
  }
  return false;
}

TagLinePattern::Search TagLinePattern::SearchByPattern(std::string_view text, size_t* position,
                                                       TagLineMatch* match) const {
  size_t start = NextCandidate(text, *position);
  if (start == npos) return Search::kNoMore;
  std::string_view rest = text.substr(start);
  const Regex& anchored = Anchored();
  Regex::Match found = anchored.Search(rest);
  Regex::Result result = found.result();
  if (result == Regex::kMatch) {
    *match = TagLineMatch();
    for (int group = 0; group <= anchored.GroupCount(); ++group)
      match->groups[group] = found.Group(rest, group);
    size_t end = found.Start(0) + found.Length(0);
    // Every pattern consumes at least a tab, so a match is never empty; the guard keeps
    // the loop finite whatever the text.
    *position = start + (end > 0 ? end : 1);
    return Search::kFound;
  }
  size_t lineEnd = rest.find('\n', result == Regex::kError ? 1 : 0);
  if (lineEnd == npos) return Search::kNoMore;
  // No match begins here: the next may begin after the line feed. When the engine gave
  // up on this stretch (a match limit on a pathological line), go on from the line feed
  // rather than lose the rest of the header.
  *position = start + lineEnd + (result == Regex::kError ? 0 : 1);
  return Search::kNotHere;
}

}  // namespace tolvane
