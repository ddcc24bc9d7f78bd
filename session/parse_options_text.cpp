/*
 * Turns read options into the text of the dialog's boxes and back. ParseOptionsTextOf joins
 * folders and defines into one string each, and ApplyParseOptionsText splits such strings with
 * Lines, checks the defines and the standard, and then stores all three. Since the checks come
 * before the first store, a refusal never leaves the options half changed.
 */
#include "session/parse_options_text.h"

#include <utility>

namespace tolvane {

namespace {

// The lines of |text| without the spaces around them, blank ones dropped: what users
// paste into a box often ends in a blank line or carries a stray space.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t first = text.find_first_not_of(" \t\r", start);
    // The newline is not among the skipped characters, so on a blank line |first| stops at |end|
    // or finds nothing. In "A\n\nB" the second line has first == end == 2 and is dropped.
    if (first != std::string::npos && first < end) {
      size_t last = text.find_last_not_of(" \t\r", end - 1);
      lines.push_back(text.substr(first, last + 1 - first));
    }
    start = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const char* lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

}  // namespace

const char* const kDefaultStandard = "c++17";

const std::vector<std::string>& OfferedStandards() {
  static const std::vector<std::string> standards = {"c++11", "c++14", "c++17", "c++20", "c++2b"};
  return standards;
}

ParseOptionsText ParseOptionsTextOf(const ReadOptions& read, const char* lineEnd) {
  ParseOptionsText text;
  text.m_includeDirs = Joined(read.m_preprocessor.m_includeFolders, lineEnd);
  text.m_defines = Joined(read.m_preprocessor.m_defines, lineEnd);
  // An empty standard is shown as "c++17", and applying that text stores "c++17" in place of the
  // empty string.
  text.m_standard = read.m_standard.empty() ? kDefaultStandard : read.m_standard;
  return text;
}

std::string ApplyParseOptionsText(const ParseOptionsText& text, ReadOptions* read) {
  std::vector<std::string> defines = Lines(text.m_defines);
  // Folders are taken unchecked; the first unfit define ends the call.
  for (const std::string& define : defines)
    if (std::string error = CheckDefine(define); !error.empty()) return error;
  if (std::string error = CheckStandard(text.m_standard); !error.empty()) return error;
  read->m_preprocessor.m_includeFolders = Lines(text.m_includeDirs);
  read->m_preprocessor.m_defines = std::move(defines);
  read->m_standard = text.m_standard;
  return std::string();
}

}  // namespace tolvane
