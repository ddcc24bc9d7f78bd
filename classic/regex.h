#ifndef TOLVANE_CLASSIC_REGEX_H_
#define TOLVANE_CLASSIC_REGEX_H_

#include <array>
#include <cstddef>
#include <string_view>

typedef struct pcre2_real_code_8 pcre2_code_8;

namespace tolvane {

// A fixed Perl-compatible pattern, compiled once, searched many times.
// Matching is case-sensitive, "." stops at LF only, "\s", "\d" and "\w" are ASCII.
// A Regex does not change after construction. Searches work in scratch space (match
// data, JIT stack) that the process's patterns share: search from one thread at a time,
// as Tolvane does.
class Regex {
 public:
  // kAnchored tries the pattern at the first byte of the subject only.
  enum Options { kNone = 0, kMultiline = 1, kAnchored = 2 };
  enum Result { kMatch, kNoMatch, kError };

  // The most capture groups a pattern may have.
  static constexpr int kMaxGroups = 5;
  static constexpr size_t npos = static_cast<size_t>(-1);

  // What one search found. Group 0 is the whole match; groups are numbered as the
  // pattern's opening parentheses. Positions count from the start of the subject.
  class Match {
   public:
    // kError means the engine gave up (a match or depth limit); no groups then.
    Result result() const { return m_result; }
    // Where the group starts; npos when it did not take part (or nothing matched).
    size_t Start(int group) const { return m_bounds[2 * group]; }
    // The group's length; 0 when it did not take part.
    size_t Length(int group) const;
    // The group's text in |subject|, the text that was searched; empty when the group
    // did not take part.
    std::string_view Group(std::string_view subject, int group) const;

   private:
    friend class Regex;
    using Bounds = std::array<size_t, 2 * (kMaxGroups + 1)>;
    static constexpr Bounds NoBounds() {
      Bounds bounds{};
      for (size_t& bound : bounds) bound = npos;
      return bounds;
    }

    Result m_result = kNoMatch;
    Bounds m_bounds = NoBounds();  // the start and the end of each group
  };

  // The pattern is a fixed literal of the program; a pattern that does not compile, or
  // has more than kMaxGroups groups, is a programming error and aborts.
  explicit Regex(const char* pattern, Options options = kNone, bool useJit = true);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Searches |subject| for the leftmost match, treating its first byte as the start of
  // the text (so "^" matches there).
  Match Search(std::string_view subject) const;

  // The number of capture groups in the pattern; groups are numbered 1 to this.
  int GroupCount() const { return m_groupCount; }

 private:
  pcre2_code_8* m_code = nullptr;
  int m_groupCount = 0;
  bool m_jit = false;
};

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_REGEX_H_
