/*
 * Compares whole messages, line ends included, for a short list and for one past the limit.
 */
#include "session/unmatched_selection_text.h"

#include <gtest/gtest.h>

#include "session/short_list.h"

namespace tolvane {
namespace {

// Spelled out again here, so a change of wording in the message fails the test.
constexpr char kIntro[] =
    "These decisions of the selection name nothing in the headers; saving the selection keeps "
    "them:";

TEST(UnmatchedSelectionText, ListsTheKeysUpToTenAndCountsTheRest) {
  EXPECT_EQ(UnmatchedSelectionText({"geo::Point::Put(int)", "geo::Gone"}, "\r\n"),
            std::string(kIntro) + "\r\ngeo::Point::Put(int)\r\ngeo::Gone\r\n");
  std::vector<std::string> keys;
  std::string shown;
  // Thirteen keys: k0 to k9 are listed, k10 to k12 only counted.
  for (size_t i = 0; i < kShownLines + 3; ++i) {
    keys.push_back("k" + std::to_string(i));
    if (i < kShownLines) shown += keys.back() + "\n";
  }
  EXPECT_EQ(UnmatchedSelectionText(keys, "\n"), std::string(kIntro) + "\n" + shown + "and 3 more\n");
}

}  // namespace
}  // namespace tolvane
