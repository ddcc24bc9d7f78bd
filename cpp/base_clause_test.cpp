/*
 * Runs the base clause reader on class heads held as strings, so no header file or parser is
 * needed. Each row gives a head, the default access and the expected number of bases.
 */
#include "cpp/base_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

struct BaseCase {
  const char* head;
  bool defaultPublic;
  size_t count;
  std::vector<Access> accesses;
};

constexpr Access kPublic = Access::kPublic;
constexpr Access kProtected = Access::kProtected;
constexpr Access kPrivate = Access::kPrivate;

TEST(ReadBaseAccess, ReadsHowEachBaseIsInherited) {
  // In the T2 row the '>' of (1 > 0) stands in parentheses and must not close the template's
  // brackets. The last three rows fail differently: two bases where one is expected, a ';' before
  // any ':', and no text.
  const BaseCase cases[] = {
      {"class SFML_AUDIO_API InputSoundFile : NonCopyable\n{\npublic:", false, 1, {kPrivate}},
      {"struct D : B {};", true, 1, {kPublic}},
      {"class Shape : public Drawable, public Transformable\n{", false, 2, {kPublic, kPublic}},
      {"class W\n  : GlResource,\n    protected virtual sf::NonCopyable {",
       false,
       2,
       {kPrivate, kProtected}},
      {"class E final : private Base<int, std::map<int, long>>, public ::ns::Other {",
       false,
       2,
       {kPrivate, kPublic}},
      {"template <typename T, int N = (1 > 0)> class T2 : public Base<T, N> {",
       false,
       1,
       {kPublic}},
      // What does not read as the tag generator's bases gives nothing.
      {"class A : B, C {", false, 1, {}},
      {"class A;\nclass B : public A {", false, 1, {}},
      {"", false, 1, {}},
  };
  for (const BaseCase& c : cases) {
    // Names the head in a failure's message, since all rows share one expectation.
    SCOPED_TRACE(c.head);
    EXPECT_EQ(ReadBaseAccess(c.head, c.defaultPublic, c.count), c.accesses);
  }
}

}  // namespace
}  // namespace tolvane
