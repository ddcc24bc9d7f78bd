#ifndef TOLVANE_SCAN_REGEX_H_
#define TOLVANE_SCAN_REGEX_H_

#include <cstddef>
#include <string_view>

typedef struct pcre2_real_code_8 pcre2_code_8;
typedef struct pcre2_real_match_data_8 pcre2_match_data_8;

namespace tolvane {

// A fixed Perl-compatible pattern, compiled once, searched many times.
// Matching is case-sensitive, "." stops at LF only, "\s", "\d" and "\w" are ASCII.
// An object is meant to be used by one thread at a time: it keeps its match data.
class Regex {
 public:
  // kAnchored tries the pattern at the first byte of the subject only.
  enum Options { kNone = 0, kMultiline = 1, kAnchored = 2 };
  enum Result { kMatch, kNoMatch, kError };

  // The pattern is a fixed literal of the program; a pattern that does not compile
  // is a programming error and aborts.
  explicit Regex(const char* pattern, Options options = kNone, bool useJit = true);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Searches |subject| for the leftmost match, treating its first byte as the start of
  // the text (so "^" matches there). On kMatch, Start() and Length() describe the
  // groups. kError means the engine gave up (a match or depth limit); no groups then.
  Result Search(std::string_view subject) const;

  // The number of capture groups in the pattern; groups are numbered 1 to this.
  int GroupCount() const;

  // Group 0 is the whole match. A group that did not take part has length 0 and
  // start npos.
  size_t Start(int group) const;
  size_t Length(int group) const;

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  pcre2_code_8* code_ = nullptr;
  pcre2_match_data_8* matchData_ = nullptr;
  bool jit_ = false;
};

}  // namespace tolvane

#endif  // TOLVANE_SCAN_REGEX_H_
