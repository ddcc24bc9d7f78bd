/*
 * Checks the matching of file columns to headers, the reading of a model from several headers, and
 * the sorting of classes. The matching cases are a table run through the matcher directly. The
 * model tests build tag lines as text with one helper and share a three-header set in which the
 * derived class is read before its base, so that sorting has something to do.
 */
#include "cpp/header_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

struct ColumnsCase {
  const char* what;
  std::vector<std::string> paths;
  std::vector<std::string> columns;  // in the order the tag lines give them
  std::vector<size_t> headers;       // what each column is taken for
};

TEST(HeaderOfTags, TakesEachNewColumnForTheNextHeaderItNames) {
  const ColumnsCase cases[] = {
      {"as given, a header without tags passed over",
       {"a/x.h", "a/empty.h", "b/x.h"},
       {"a/x.h", "a/x.h", "b/x.h"},
       {0, 0, 2}},
      {"one file name in several folders: the whole path decides",
       {"SFML/Audio/Export.hpp", "SFML/Audio/Music.hpp", "SFML/Graphics/Export.hpp"},
       {"SFML/Audio/Music.hpp", "SFML/Graphics/Export.hpp"},
       {1, 2}},
      {"a Windows path of the generator's making",
       {"/src/set/a.h", "./set/b.h"},
       {"Z:/src/set/a.h", "Z:\\src\\set\\b.h"},
       {0, 1}},
      {"no whole path: the file name", {"lib/a.h", "lib/b.h"}, {"C:/elsewhere/b.h"}, {1}},
      {"a column naming no header stays with the current one",
       {"a.h", "b.h"},
       {"a.h", "zzz.h", "b.h"},
       {0, 0, 1}},
      {"the end of a name is no file name: 'xa.h' is not 'a.h'", {"xa.h", "a.h"}, {"a.h"}, {1}},
  };
  // Each case gets its own matcher, since an answer depends on the columns before it: in the
  // "zzz.h" case the place stays 0, and "b.h" is then found from place 1 on.
  for (const ColumnsCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeaderOfTags headers(c.paths);
    std::vector<size_t> taken;
    for (const std::string& column : c.columns) taken.push_back(headers.Of(column));
    EXPECT_EQ(taken, c.headers);
  }
}

// One tag line as ctags writes it: name, file and line number parted by tabs, then the ;" that
// ends the address, then the extension fields. The newline at the end lets calls be joined with +.
std::string Line(const std::string& name, const std::string& file, int line,
                 const std::string& fields) {
  return name + "\t" + file + "\t" + std::to_string(line) + ";\"\t" + fields + "\n";
}

// derived.h:
//   1 namespace kit {
//   2 class Derived : public Base { public: int d; Side side; };
//   3 }
// base.h:
//   1 namespace kit {
//   2 struct Base {
//   3   int b;
//   4 };
//   5 enum Side { kLeft };
//   6 }
// both.h: "struct Base" again, lines 2 to 4, alike: one class of two headers.
const std::string kSet =
    Line("Derived", "derived.h", 2, "kind:class\tnamespace:kit\tinherits:Base\tend:2") +
    Line("d", "derived.h", 2,
         "kind:member\tclass:kit::Derived\ttyperef:typename:int\taccess:public") +
    Line("side", "derived.h", 2,
         "kind:member\tclass:kit::Derived\ttyperef:typename:Side\taccess:public") +
    Line("Base", "base.h", 2, "kind:struct\tnamespace:kit\tend:4") +
    Line("b", "base.h", 3, "kind:member\tstruct:kit::Base\ttyperef:typename:int\taccess:public") +
    Line("Side", "base.h", 5, "kind:enum\tnamespace:kit\tend:5") +
    Line("kLeft", "base.h", 5, "kind:enumerator\tenum:kit::Side") +
    Line("Base", "both.h", 2, "kind:struct\tnamespace:kit\tend:4") +
    Line("b", "both.h", 3, "kind:member\tstruct:kit::Base\ttyperef:typename:int\taccess:public");

TEST(ReadHeaderSetModel, KnowsEachDeclarationsHeaderAndPutsBasesFirst) {
  HeaderModel model = ReadHeaderSetModel(kSet, {"derived.h", "base.h", "both.h"});
  ASSERT_EQ(model.m_classes.size(), 2u);
  EXPECT_EQ(model.m_classes[0].QualifiedName(), "kit::Base");
  // Base is defined in places 1 and 2 of the set; the first of them is the one kept.
  EXPECT_EQ(model.m_classes[0].m_header, 1u);
  EXPECT_EQ(model.m_classes[1].QualifiedName(), "kit::Derived");
  EXPECT_EQ(model.m_classes[1].m_header, 0u);
  // Comparing addresses shows that the lookup by name agrees with the sorted places.
  EXPECT_EQ(model.FindClass("kit::Derived"), &model.m_classes[1]);
  ASSERT_EQ(model.m_enums.size(), 1u);
  EXPECT_EQ(model.m_enums[0].m_header, 1u);
  // Variable 1 is side. Its type Side comes from base.h, place 1, but the member belongs to the
  // header that declares it, place 0.
  EXPECT_EQ(model.m_classes[1].m_variables.at(1).m_header, 0u);
  // Both headers' definitions of Base declare b alike, on the same line of each: it stays,
  // once, and nothing is set aside.
  ASSERT_EQ(model.m_classes[0].m_variables.size(), 1u);
  EXPECT_TRUE(model.m_setAside.empty());
}

TEST(ReadHeaderSetModel, SetsAsideWhatTheHeadersDefineDifferently) {
  // The added line follows the both.h lines that end kSet, so the columns still come in the set's
  // order. Only both.h declares extra, so the two definitions of Base no longer agree.
  std::string differing =
      kSet + Line("extra", "both.h", 3,
                  "kind:member\tstruct:kit::Base\ttyperef:typename:float\taccess:public");
  HeaderModel model = ReadHeaderSetModel(differing, {"derived.h", "base.h", "both.h"});
  ASSERT_EQ(model.m_setAside.size(), 1u);
  EXPECT_EQ(model.m_setAside[0].m_what, "kit::Base::extra");
  EXPECT_EQ(model.m_setAside[0].m_header, 2u);
}

// A and B derive from each other. Placing A opens it and goes on to B, B finds A open and is
// placed first, then A follows; C has no bases and stays last. The order found is 1, 0, 2.
TEST(PutBasesFirst, KeepsAnOrderThatHoldsAndEndsAtAClassThatReachesItself) {
  HeaderModel model = ReadHeaderModel(Line("A", "t.h", 1, "kind:class\tinherits:B\tend:1") +
                                      Line("B", "t.h", 2, "kind:class\tinherits:A\tend:2") +
                                      Line("C", "t.h", 3, "kind:class\tend:3"));
  PutBasesFirst(&model);
  ASSERT_EQ(model.m_classes.size(), 3u);
  EXPECT_EQ(model.m_classes[0].m_name, "B");
  EXPECT_EQ(model.m_classes[1].m_name, "A");
  EXPECT_EQ(model.m_classes[2].m_name, "C");
}

}  // namespace
}  // namespace tolvane
