#ifndef TOLVANE_SCAN_TAG_LINE_PATTERN_H_
#define TOLVANE_SCAN_TAG_LINE_PATTERN_H_

#include <cstddef>
#include <string_view>

#include "scan/regex.h"

namespace tolvane {

// One of the tag reader's passes: a multi-line pattern, a literal that every match of
// it holds, and a text that every match holds after that literal on the same line
// (empty when there is none).
struct TagLineShape {
  const char* pattern;
  const char* literal;
  const char* tail;
};

extern const TagLineShape kClassTagLines;
extern const TagLineShape kMemberTagLines;
extern const TagLineShape kFunctionTagLines;

// The groups of the three patterns. All three have the first three; the class pattern
// ends there, and only the function pattern has the signature.
enum TagLineGroup : int {
  kTagName = 1,         // the tag's name: the class or the member
  kTagFile = 2,         // the file the tag stands in
  kTagDeclaration = 3,  // the search pattern's text, trimmed: the declaration
  kTagClass = 4,        // the last name of the owning class's scope
  kTagSignature = 5,    // the parameter list and what follows it
};

// Finds every match of a pass in captured generator output: the leftmost match, then
// the leftmost one from where it ended, and so on. The pattern is tried only where a
// match can begin, so a pass costs in proportion to the lines it keeps rather than to
// the whole output. Relies on the shape the passes share: a head of
// "^\s*([^\t]+)\t([^\t]+)\t/\^\s*+((?:.*?\S)??)\s*+", then an optional "(?:;\s*+)?",
// then the literal,
// which begins with "$"; nothing but those runs of "\s" and "[^\t]" crosses a line feed
// before the literal, and nothing after it does.
class TagLinePattern {
 public:
  explicit TagLinePattern(const TagLineShape& shape);

  // Calls onMatch(subject, match) for every match, where |subject| is the tail of
  // |text| that was searched and |match| counts from its start.
  template <typename OnMatch>
  void ForEachMatch(std::string_view text, OnMatch onMatch) const;

 private:
  // The first place at or after |position| where a match may begin: |position| itself
  // or a line start after it. npos when no match is left.
  size_t NextCandidate(std::string_view text, size_t position) const;
  // The first occurrence of the literal at or after |from| that has the tail after it
  // on its line; npos when none.
  size_t NextLiteral(std::string_view text, size_t from) const;

  Regex m_anchored;
  std::string_view m_literal;
  std::string_view m_tail;
};

template <typename OnMatch>
void TagLinePattern::ForEachMatch(std::string_view text, OnMatch onMatch) const {
  size_t position = 0;
  while (position <= text.size()) {
    size_t start = NextCandidate(text, position);
    if (start == std::string_view::npos) return;
    std::string_view rest = text.substr(start);
    Regex::Match match = m_anchored.Search(rest);
    Regex::Result result = match.result();
    if (result == Regex::kMatch) {
      onMatch(rest, match);
      size_t end = match.Start(0) + match.Length(0);
      // Every pattern consumes at least a tab, so a match is never empty; the guard
      // keeps the loop finite whatever the text.
      position = start + (end > 0 ? end : 1);
      continue;
    }
    size_t lineEnd = rest.find('\n', result == Regex::kError ? 1 : 0);
    if (lineEnd == std::string_view::npos) return;
    // No match begins here: the next may begin after the line feed. When the engine gave
    // up on this stretch (a match limit on a pathological line), go on from the line
    // feed rather than lose the rest of the header.
    position = start + lineEnd + (result == Regex::kError ? 0 : 1);
  }
}

}  // namespace tolvane

#endif  // TOLVANE_SCAN_TAG_LINE_PATTERN_H_
