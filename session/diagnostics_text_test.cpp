/*
 * Checks the text DiagnosticsText makes of a list of compiler errors: one line each up to
 * kShownLines, then a count of the rest, with the line end the caller passes. Two helpers build
 * the input and the matching text from a number, so a case needs little more than its count.
 */
#include "session/diagnostics_text.h"

#include <gtest/gtest.h>

#include "session/short_list.h"

namespace tolvane {
namespace {

std::vector<ClangDiagnostic> Diagnostics(size_t count) {
  std::vector<ClangDiagnostic> diagnostics;
  // Counts from 1 so that the line numbers match those Lines writes.
  for (size_t line = 1; line <= count; ++line)
    diagnostics.push_back({"a.h", line, 2, "expected ';'"});
  return diagnostics;
}

// The lines "a.h:1:2: error: expected ';'" to "a.h:|last|:2: ...", each ended by CR LF.
std::string Lines(size_t last) {
  std::string text;
  for (size_t line = 1; line <= last; ++line)
    text += "a.h:" + std::to_string(line) + ":2: error: expected ';'\r\n";
  return text;
}

TEST(DiagnosticsText, ListsUpToTenAndCountsTheRest) {
  // The last case, 250 with 240 more, pins kShownLines to 10; the cases written with the constant
  // would pass at another value.
  const struct {
    size_t count;
    std::string text;
  } cases[] = {
      {0, ""},
      {1, Lines(1)},
      {kShownLines, Lines(kShownLines)},
      {kShownLines + 1, Lines(kShownLines) + "and 1 more\r\n"},
      {250, Lines(kShownLines) + "and 240 more\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DiagnosticsText(Diagnostics(c.count), "\r\n"), c.text) << c.count;
}

TEST(DiagnosticsText, EndsEachLineAsAsked) {
  EXPECT_EQ(DiagnosticsText({{"b.h", 3, 4, "unknown type name 'X'"}}, "\n"),
            "b.h:3:4: error: unknown type name 'X'\n");
}

}  // namespace
}  // namespace tolvane
