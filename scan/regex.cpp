#include "scan/regex.h"

#include <cstdio>
#include <cstdlib>

#include <pcre2.h>

namespace tolvane {

namespace {

// The JIT's own default stack is small (32 KiB); declaration lines with long lazy runs
// can need more. A bigger stack keeps the fast path for them, and anything beyond it
// falls back to the interpreter, which gives the same matches.
pcre2_jit_stack_8* SharedJitStack() {
  static pcre2_jit_stack_8* stack = pcre2_jit_stack_create(64 * 1024, 8 * 1024 * 1024, nullptr);
  return stack;
}

}  // namespace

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
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, flags,
                        &errorCode, &errorOffset, context);
  pcre2_compile_context_free(context);
  if (!code_) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof message);
    std::fprintf(stderr, "bad pattern at %zu: %s\n", static_cast<size_t>(errorOffset),
                 reinterpret_cast<const char*>(message));
    std::abort();
  }
  jit_ = useJit && pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;
  matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

Regex::~Regex() {
  pcre2_match_data_free(matchData_);
  pcre2_code_free(code_);
}

Regex::Result Regex::Search(std::string_view subject) const {
  // An empty view may carry a null pointer, which PCRE2 accepts only with length 0
  // from 10.43 on; hand it a real empty text instead.
  PCRE2_SPTR text = reinterpret_cast<PCRE2_SPTR>(subject.data() ? subject.data() : "");
  int rc = PCRE2_ERROR_JIT_STACKLIMIT;
  if (jit_) {
    pcre2_match_context* context = nullptr;
    if (pcre2_jit_stack_8* stack = SharedJitStack()) {
      static pcre2_match_context* withStack = [stack] {
        pcre2_match_context* c = pcre2_match_context_create(nullptr);
        pcre2_jit_stack_assign(c, nullptr, stack);
        return c;
      }();
      context = withStack;
    }
    rc = pcre2_match(code_, text, subject.size(), 0, 0, matchData_, context);
  }
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
    rc = pcre2_match(code_, text, subject.size(), 0, PCRE2_NO_JIT, matchData_, nullptr);
  if (rc >= 0) return kMatch;
  if (rc == PCRE2_ERROR_NOMATCH) return kNoMatch;
  return kError;
}

int Regex::GroupCount() const {
  uint32_t count = 0;
  pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &count);
  return static_cast<int>(count);
}

size_t Regex::Start(int group) const {
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  PCRE2_SIZE start = ovector[2 * group];
  return start == PCRE2_UNSET ? npos : start;
}

size_t Regex::Length(int group) const {
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  if (ovector[2 * group] == PCRE2_UNSET) return 0;
  return ovector[2 * group + 1] - ovector[2 * group];
}

}  // namespace tolvane
