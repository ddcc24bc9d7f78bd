#ifndef TOLVANE_CLASSIC_TAG_LINE_SCAN_H_
#define TOLVANE_CLASSIC_TAG_LINE_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "classic/tag_line_pattern.h"

namespace tolvane {

// The longest line read without the engine. The engine gives up on a search past its
// match limit, and the reader then skips the line; a line many literals long can reach
// that limit from about 27 KiB on. Below this length no line does, so the two ways read
// every line alike.
constexpr size_t kMaxScannedLine = size_t{8} << 10;

// What the three patterns share of one line, read once for all of them. A plain line
// is what the generator writes: no blank before the name, two tabs, "/^" after the
// second, a declaration on the line, at most kMaxScannedLine bytes.
struct TagLineHead {
  enum Kind : uint8_t {
    kPlain,    // the offsets below hold
    kNoHead,   // begins as a plain line does, but no pattern can match there
    kUnknown,  // not of the plain shape: the patterns decide
  };
  size_t start = 0;  // where the line begins in the text
  size_t end = 0;    // its line feed, or the end of the text
  Kind kind = kUnknown;
  // Offsets in the line: the two tabs, the declaration after "/^" and its blanks, and
  // the first "$/;\"\tkind:" after that (kNoLiteral when there is none).
  uint16_t firstTab = 0;
  uint16_t secondTab = 0;
  uint16_t declaration = 0;
  uint16_t literal = 0;
  bool moreLiterals = false;  // another "$/;\"\tkind:" follows the first

  static constexpr uint16_t kNoLiteral = UINT16_MAX;
};

// Reads the head of the line of |text| that begins at |lineStart|.
TagLineHead ReadTagLineHead(std::string_view text, size_t lineStart);

// The heads of every line of a text, in order, for the passes to share.
class TagLineIndex {
 public:
  // |text| must outlive the index.
  explicit TagLineIndex(std::string_view text);

  std::string_view text() const { return m_text; }
  // The head of the line that begins at |lineStart|, looked for from |*cursor| on and
  // leaving it there: a pass asks for lines in order. Null past the last line.
  const TagLineHead* Find(size_t lineStart, size_t* cursor) const;

 private:
  std::string_view m_text;
  std::vector<TagLineHead> m_lines;
};

// What reading one line without the engine found out.
enum class LineScan {
  kMatch,    // the pattern, anchored at the line's start, matches: groups as it gives them
  kNoMatch,  // it cannot match there
  kUnknown,  // the line is not plain, or a match could run on across its line feed
};

// Reads the line with |head| in |text| as |shape|'s pattern does when anchored at the
// line's start, without the engine. On kMatch fills |match| (views into |text|) and sets
// |*end| to where the match ends.
LineScan ScanTagLine(const TagLineShape& shape, std::string_view text, const TagLineHead& head,
                     TagLineMatch* match, size_t* end);

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_TAG_LINE_SCAN_H_
