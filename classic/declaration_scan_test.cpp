// The declaration rules are read without the engine; these tests hold the scans to the
// rules' patterns, searched the plain way (straightforward_reader.h).
#include "classic/declaration_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "classic/straightforward_reader.h"

namespace tolvane {
namespace {

// Random texts of up to 24 of |pieces|.
template <size_t N>
std::string RandomText(std::mt19937& random, const char* const (&pieces)[N]) {
  std::string text;
  for (int n = random() % 24; n > 0; --n) text += pieces[random() % N];
  return text;
}

// What the deletions turn on: brackets, separators, blanks of every kind, marks, names,
// quotes, escapes and the escaped comment marks the generator writes.
const char* const kParameterPieces[] = {"(",
                                        ")",
                                        ",",
                                        " ",
                                        "\t",
                                        "\r",
                                        "\v",
                                        "=",
                                        "*",
                                        "&",
                                        "a",
                                        "int",
                                        "::",
                                        "'",
                                        "\"",
                                        "\\",
                                        "L",
                                        "0",
                                        "_",
                                        "x y",
                                        "\\/\\/",
                                        "\\/*",
                                        "*\\/",
                                        "\xa0",
                                        "<",
                                        ">",
                                        ";",
                                        "{",
                                        "const char *s = \"a,b\"",
                                        "int (*f)(int)",
                                        " = 1.0f"};

// What the return-type search turns on: names, blanks, marks and parentheses.
const char* const kDeclarationPieces[] = {
    "int", " ",    "  ",  "\t",  "\r",        "*",           "&",  "f",     "(",
    ")",   "::",   "~",   ":",   "<",         ">",           ", ", "const", "{}",
    ";",   "\xa0", " f(", "g (", " *& h\t (", "operator==(", "\v"};

TEST(DeclarationScan, DeletesWhatTheSearchesDeleteOnRandomTexts) {
  std::mt19937 random(5);
  size_t changed = 0;
  for (int round = 0; round < 50000; ++round) {
    std::string text = RandomText(random, kParameterPieces);
    std::string scanned = text;
    DeleteNamesAndDefaultsByScan(scanned);
    ASSERT_EQ(scanned, DeleteNamesAndDefaultsBySearches(text)) << "input: " << text;
    changed += scanned != text;
  }
  // Most texts must lose something, or the test shows little.
  EXPECT_GT(changed, 25000u);
}

TEST(DeclarationScan, FindsTheReturnTypeTheSearchFindsOnRandomTexts) {
  std::mt19937 random(6);
  size_t found = 0;
  for (int round = 0; round < 50000; ++round) {
    std::string text = RandomText(random, kDeclarationPieces);
    std::string scanned = ReturnTypeByScan(text);
    ASSERT_EQ(scanned, ReturnTypeBySearch(text)) << "declaration: " << text;
    found += !scanned.empty();
  }
  EXPECT_GT(found, 10000u);
}

}  // namespace
}  // namespace tolvane
