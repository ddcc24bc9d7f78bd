#ifndef TOLVANE_CLASSIC_RANDOM_TAG_LINES_H_
#define TOLVANE_CLASSIC_RANDOM_TAG_LINES_H_

#include <random>
#include <string>

namespace tolvane {

// Texts for the tests that hold the tag line scan to the patterns.

// Appends |count| pieces drawn at random from |pieces|.
template <size_t N>
inline void AddPieces(std::mt19937& random, const char* const (&pieces)[N], int count,
                      std::string* to) {
  for (; count > 0; --count) *to += pieces[random() % N];
}

// Random lines in the generator's order, each part made of what may stand there and of
// what could mislead a reader: blanks of every kind, semicolons, words, bytes above ASCII
// and the other patterns' literals and tails.
inline std::string RandomTagLines(std::mt19937& random) {
  static const char* const kHeads[] = {"x\tf.h\t/^", "N::C\tf.h\t/^ ", "x\tf.h\t",  "\tx\tf.h\t/^",
                                       "x\t\t/^",    "x\tf.h\t/^\t",   "x y\tf\t/^"};
  static const char* const kDeclarations[] = {" ",
                                              "\t",
                                              "\v",
                                              "\f",
                                              "\r",
                                              ";",
                                              " ;",
                                              "a",
                                              "x",
                                              "int x",
                                              "\x85",
                                              "\xa0",
                                              "$",
                                              "$/;\"",
                                              "()",
                                              "{",
                                              "$/;\"\tkind:class"};
  static const char* const kLiterals[] = {"$/;\"\tkind:class", "$/;\"\tkind:member\tclass:",
                                          "$/;\"\tkind:function\tclass:", "$/;\"\tkind:struct", ""};
  static const char* const kFields[] = {"A",
                                        "N::A",
                                        "_9",
                                        ":",
                                        " ",
                                        "\t",
                                        "\r",
                                        "\taccess:public",
                                        "\taccess:private",
                                        "\taccess:public\tsignature:",
                                        "(int a)",
                                        "$/;\"\tkind:member\tclass:B"};
  static const char* const kEnds[] = {"\n", "\r\n", " \n", ";\n", "\n\n", "\n \n", "\n$", "\n;"};
  std::string text;
  for (int lines = random() % 4 + 1; lines > 0; --lines) {
    AddPieces(random, kHeads, 1, &text);
    AddPieces(random, kDeclarations, random() % 6, &text);
    AddPieces(random, kLiterals, 1, &text);
    AddPieces(random, kFields, random() % 5, &text);
    AddPieces(random, kEnds, 1, &text);
  }
  return text;
}

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_RANDOM_TAG_LINES_H_
