#ifndef TOLVANE_CLASSIC_TAG_LINE_PATTERN_H_
#define TOLVANE_CLASSIC_TAG_LINE_PATTERN_H_

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>

#include "classic/regex.h"

namespace tolvane {

// One of the tag reader's passes: a multi-line pattern, a literal that every match of
// it holds, and a text that every match holds after that literal on the same line
// (empty when there is none); then what a reader without the engine must know of the
// pattern's form (tag_line_scan.h).
struct TagLineShape {
  const char* pattern;
  const char* literal;
  const char* tail;
  bool semicolon;  // "(?:;\s*+)?" stands between the declaration's blanks and the literal
  bool signature;  // the rest of the line after the tail is the signature group
};

extern const TagLineShape kClassTagLines;
extern const TagLineShape kMemberTagLines;
extern const TagLineShape kFunctionTagLines;

// The groups of the three patterns. All three have the first three; the class pattern
// ends there, and only the function pattern has the signature.
enum TagLineGroup : int {
  kTagWhole = 0,        // the whole match
  kTagName = 1,         // the tag's name: the class or the member
  kTagFile = 2,         // the file the tag stands in
  kTagDeclaration = 3,  // the search pattern's text, trimmed: the declaration
  kTagClass = 4,        // the last name of the owning class's scope
  kTagSignature = 5,    // the parameter list and what follows it
};

// One match of a pass: each group's text within the output searched. A group that did
// not take part, or that the pattern does not have, is a null view.
struct TagLineMatch {
  std::string_view groups[Regex::kMaxGroups + 1];

  std::string_view Group(TagLineGroup group) const { return groups[group]; }
};

class TagLineIndex;

// Finds every match of a pass in captured generator output: the leftmost match, then
// the leftmost one from where it ended, and so on. Lines of the plain shape the
// generator writes are read without the engine (tag_line_scan.h), the others by the
// pattern, tried only where a match can begin, so a pass costs in proportion to the
// lines it keeps rather than to the whole output. Relies on the shape the passes share:
// a head of "^\s*([^\t]+)\t([^\t]+)\t/\^\s*+((?:.*?\S)??)\s*+", then an optional
// "(?:;\s*+)?", then the literal, which begins with "$"; nothing but those runs of "\s"
// and "[^\t]" crosses a line feed before the literal, and nothing after it does.
class TagLinePattern {
 public:
  explicit TagLinePattern(const TagLineShape& shape);

  // Calls onMatch(match) for every match in the text of |lines|, in order.
  template <typename OnMatch>
  void ForEachMatch(const TagLineIndex& lines, OnMatch onMatch) const {
    Cursor cursor;
    TagLineMatch match;
    while (NextMatch(lines, &cursor, &match)) onMatch(match);
  }

 private:
  // Where a pass stands: the position its next search begins at, and the line of the
  // index it last looked at.
  struct Cursor {
    size_t position = 0;
    size_t line = 0;
  };

  // Finds the leftmost match from the cursor on and moves the cursor to where it ends;
  // false when none is left.
  bool NextMatch(const TagLineIndex& lines, Cursor* cursor, TagLineMatch* match) const;
  // One search by the pattern where a match may begin: kFound, or kNotHere when the
  // next match may begin further on, or kNoMore. Moves |*position| on in every case.
  enum class Search { kFound, kNotHere, kNoMore };
  Search SearchByPattern(std::string_view text, size_t* position, TagLineMatch* match) const;
  // The first place at or after |position| where a match may begin: |position| itself
  // or a line start after it. npos when no match is left.
  size_t NextCandidate(std::string_view text, size_t position) const;
  // The first occurrence of the literal at or after |from| that has the tail after it
  // on its line; npos when none.
  size_t NextLiteral(std::string_view text, size_t from) const;

  // The pattern, compiled on its first use: most outputs are plain lines throughout.
  const Regex& Anchored() const;

  const TagLineShape& m_shape;
  mutable std::once_flag m_compiled;
  mutable std::unique_ptr<Regex> m_anchored;
  std::string_view m_literal;
  std::string_view m_tail;
};

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_TAG_LINE_PATTERN_H_
