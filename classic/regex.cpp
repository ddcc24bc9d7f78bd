#include "classic/regex.h"

#include <pcre2.h>

#include <cstdio>
#include <cstdlib>

namespace tolvane {

namespace {

[[noreturn]] void BadPattern(const char* pattern, const char* reason) {
  std::fprintf(stderr, "bad pattern %s: %s\n", pattern, reason);
  std::abort();
}

// The space searches work in, one for the process. Match data for the most groups a pattern
// may have. The JIT's own default stack is small (32 KiB); declaration lines with long
// lazy runs can need more. A bigger stack keeps the fast path for them, and anything
// beyond it falls back to the interpreter, which gives the same matches.
class SearchScratch {
 public:
  SearchScratch()
      : m_data(pcre2_match_data_create(Regex::kMaxGroups + 1, nullptr)),
        m_stack(pcre2_jit_stack_create(64 * 1024, 8 * 1024 * 1024, nullptr)),
        m_context(pcre2_match_context_create(nullptr)) {
    if (m_stack) pcre2_jit_stack_assign(m_context, nullptr, m_stack);
  }
  ~SearchScratch() {
    pcre2_match_context_free(m_context);
    pcre2_jit_stack_free(m_stack);
    pcre2_match_data_free(m_data);
  }
  SearchScratch(const SearchScratch&) = delete;
  SearchScratch& operator=(const SearchScratch&) = delete;

  pcre2_match_data* data() const { return m_data; }
  pcre2_match_context* jitContext() const { return m_context; }

 private:
  pcre2_match_data* m_data;
  pcre2_jit_stack* m_stack;
  pcre2_match_context* m_context;
};

// Objects of the process, not of each thread: MinGW's run time can crash while it
// destroys a thread's objects at the thread's end, and Tolvane searches from one
// thread only.
SearchScratch& TheScratch() {
  static SearchScratch scratch;
  return scratch;
}

}  // namespace

size_t Regex::Match::Length(int group) const {
  size_t start = Start(group);
  return start == npos ? 0 : m_bounds[2 * group + 1] - start;
}

std::string_view Regex::Match::Group(std::string_view subject, int group) const {
  size_t start = Start(group);
  return start == npos ? std::string_view() : subject.substr(start, Length(group));
}

Regex::Regex(const char* pattern, Options options, bool useJit) {
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  // Lines end at LF whatever the library's built-in default, so "^" in multi-line mode
  // and "." agree with the tag generator's output on every platform.
  pcre2_set_newline(context, PCRE2_NEWLINE_LF);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  // Anchoring is asked for when compiling: the JIT does not take it at match time.
  uint32_t flags =
      ((options & kMultiline) ? PCRE2_MULTILINE : 0) | ((options & kAnchored) ? PCRE2_ANCHORED : 0);
  m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, flags,
                         &errorCode, &errorOffset, context);
  pcre2_compile_context_free(context);
  if (!m_code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof message);
    BadPattern(pattern, reinterpret_cast<const char*>(message));
  }
  uint32_t groups = 0;
  pcre2_pattern_info(m_code, PCRE2_INFO_CAPTURECOUNT, &groups);
  if (groups > static_cast<uint32_t>(kMaxGroups)) BadPattern(pattern, "too many groups");
  m_groupCount = static_cast<int>(groups);
  m_jit = useJit && pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE) == 0;
}

Regex::~Regex() { pcre2_code_free(m_code); }

Regex::Match Regex::Search(std::string_view subject) const {
  // An empty view may carry a null pointer, which PCRE2 accepts only with length 0
  // from 10.43 on; hand it a real empty text instead.
  PCRE2_SPTR text = reinterpret_cast<PCRE2_SPTR>(subject.data() ? subject.data() : "");
  SearchScratch& scratch = TheScratch();
  int rc = PCRE2_ERROR_JIT_STACKLIMIT;
  if (m_jit)
    rc = pcre2_match(m_code, text, subject.size(), 0, 0, scratch.data(), scratch.jitContext());
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
    rc = pcre2_match(m_code, text, subject.size(), 0, PCRE2_NO_JIT, scratch.data(), nullptr);

  Match match;
  if (rc < 0) {
    match.m_result = rc == PCRE2_ERROR_NOMATCH ? kNoMatch : kError;
    return match;
  }
  match.m_result = kMatch;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(scratch.data());
  for (int i = 0; i < 2 * (m_groupCount + 1); ++i)
    match.m_bounds[i] = ovector[i] == PCRE2_UNSET ? npos : ovector[i];
  return match;
}

}  // namespace tolvane
