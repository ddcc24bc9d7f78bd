/*
 * Runs one captured listing of structs, unions and enums without names through ReadHeaderModel and
 * checks both outcomes: types that took a typedef's name, and members set aside because none came.
 * The tests see UnnamedTypes only through the finished model, so they also cover the order in
 * which the reader calls it. IsUnnamed is checked on its own at the end.
 */
#include "cpp/unnamed_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// ctags-universal 5.9 with UniversalCtagsArguments on this header:
//   struct V { union { float f; int i; }; struct { int a, b; } pair; int z; };
//   typedef struct { int a; struct { int q; } inner; } Pod;
//   typedef enum { kRed, kGreen } Colors;
//   namespace sf { enum { kX = 1 }; typedef union { int w; } Size; }
//   typedef struct { int g; } *GPtr;
const char kUnnamed[] =
    "V\ta.h\t1;\"\tkind:struct\tend:1\n"
    "f\ta.h\t1;\"\tkind:member\tunion:V::__anon0b8855dc010a\ttyperef:typename:float\t"
    "access:public\tend:1\n"
    "i\ta.h\t1;\"\tkind:member\tunion:V::__anon0b8855dc010a\ttyperef:typename:int\t"
    "access:public\tend:1\n"
    "a\ta.h\t1;\"\tkind:member\tstruct:V::__anon0b8855dc0208\ttyperef:typename:int\t"
    "access:public\tend:1\n"
    "b\ta.h\t1;\"\tkind:member\tstruct:V::__anon0b8855dc0208\ttyperef:typename:int\t"
    "access:public\tend:1\n"
    "pair\ta.h\t1;\"\tkind:member\tstruct:V\ttyperef:struct:V::__anon0b8855dc0208\t"
    "access:public\tend:1\n"
    "z\ta.h\t1;\"\tkind:member\tstruct:V\ttyperef:typename:int\taccess:public\tend:1\n"
    "a\ta.h\t2;\"\tkind:member\tstruct:__anon0b8855dc0308\ttyperef:typename:int\t"
    "access:public\tend:2\n"
    "q\ta.h\t2;\"\tkind:member\tstruct:__anon0b8855dc0308::__anon0b8855dc0408\t"
    "typeref:typename:int\taccess:public\tend:2\n"
    "inner\ta.h\t2;\"\tkind:member\tstruct:__anon0b8855dc0308\t"
    "typeref:struct:__anon0b8855dc0308::__anon0b8855dc0408\taccess:public\tend:2\n"
    "Pod\ta.h\t2;\"\tkind:typedef\ttyperef:struct:__anon0b8855dc0308\n"
    "kRed\ta.h\t3;\"\tkind:enumerator\tenum:__anon0b8855dc0503\taccess:public\n"
    "kGreen\ta.h\t3;\"\tkind:enumerator\tenum:__anon0b8855dc0503\taccess:public\n"
    "Colors\ta.h\t3;\"\tkind:typedef\ttyperef:enum:__anon0b8855dc0503\n"
    "sf\ta.h\t4;\"\tkind:namespace\tend:4\n"
    "kX\ta.h\t4;\"\tkind:enumerator\tenum:sf::__anon0b8855dc0603\taccess:public\n"
    "w\ta.h\t4;\"\tkind:member\tunion:sf::__anon0b8855dc0708\ttyperef:typename:int\t"
    "access:public\tend:4\n"
    "Size\ta.h\t4;\"\tkind:typedef\tnamespace:sf\ttyperef:union:sf::__anon0b8855dc0708\n"
    "g\ta.h\t5;\"\tkind:member\tstruct:__anon0b8895ab0108\ttyperef:typename:int\t"
    "access:public\tend:5\n"
    "GPtr\ta.h\t5;\"\tkind:typedef\ttyperef:struct:__anon0b8895ab0108 *\n";

// Pod, Colors and sf::Size are the three typedefs that name a type directly, one for each of
// struct, enum and union. The scope of "a" must read "Pod" afterwards, since the made-up one means
// nothing to users of the model.
TEST(UnnamedTypes, TakeTheNameATypedefGivesThem) {
  HeaderModel model = ReadHeaderModel(kUnnamed);
  const CppClass* pod = model.FindClass("Pod");
  ASSERT_NE(pod, nullptr);
  EXPECT_TRUE(pod->m_struct);
  EXPECT_TRUE(pod->m_typedefName);
  ASSERT_EQ(pod->m_variables.size(), 2u);
  EXPECT_EQ(pod->m_variables[0].m_name, "a");
  EXPECT_EQ(pod->m_variables[0].m_scope, "Pod");
  // The second variable is "inner". Its type is a struct nested in Pod that no typedef names, so
  // the made-up name stays in the type even though Pod has its own now.
  EXPECT_TRUE(IsUnnamed(pod->m_variables[1].m_type)) << pod->m_variables[1].m_type;
  const CppClass* size = model.FindClass("sf::Size");
  ASSERT_NE(size, nullptr);
  EXPECT_TRUE(size->m_union);
  ASSERT_NE(model.FindEnum("Colors"), nullptr);
  EXPECT_EQ(model.FindEnum("Colors")->m_enumerators, (std::vector<std::string>{"kRed", "kGreen"}));
  EXPECT_EQ(model.FindTypedef("Pod"), nullptr) << "the struct is the name, not an alias of it";
}

// Each set-aside entry is flattened to its text and, in brackets, its owner, so that a single
// comparison covers the wording, the owners and the order.
TEST(UnnamedTypes, ThatNoTypedefNamesAreSetAsideWithTheirOwner) {
  HeaderModel model = ReadHeaderModel(kUnnamed);
  std::vector<std::string> lines;
  for (const CppSetAside& setAside : model.m_setAside)
    lines.push_back(setAside.m_what + " (" + setAside.m_owner + ")");
  // The order is that in which the scopes first appear. The entry for q keeps "(unnamed)" for its
  // outer struct although that became Pod, because the text is made from the scope alone; its
  // owner is empty as the very first part has no name. For kX the enum's own part is dropped,
  // which leaves "sf::kX".
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "V::(unnamed union)::f (V)",
                       "V::(unnamed union)::i (V)",
                       "V::(unnamed struct)::a (V)",
                       "V::(unnamed struct)::b (V)",
                       "(unnamed)::(unnamed struct)::q ()",
                       "sf::kX (sf)",
                       "(unnamed struct)::g ()",
                   }));
  EXPECT_EQ(model.FindClass("GPtr"), nullptr) << "a pointer's typedef names no struct";
  // Entry 5 is sf::kX, the only enumerator in the list, and the first entry is f of the union in
  // V; together they check both forms of the reason.
  EXPECT_EQ(model.m_setAside[5].m_reason,
            "an enumerator of an enum without a name: the engine registers enumerators only "
            "under their enum's name");
  EXPECT_EQ(model.m_setAside.front().m_reason, "a member of a union without a name");
  ASSERT_NE(model.FindClass("V"), nullptr);
  // f, i, a and b don't count as members of V, though f and i can be reached through it in C++.
  // "pair" does, as it has a name even if its type has none.
  EXPECT_EQ(model.FindClass("V")->m_variables.size(), 2u) << "pair and z";
}

// One made-up part is enough, wherever it stands: "__anon1::Inner" counts although its last part
// has a name. The prefix must begin a part, so "my__anon" is an ordinary name.
TEST(IsUnnamed, FindsAMadeUpNameAnywhereInAQualifiedName) {
  EXPECT_TRUE(IsUnnamed("__anon0b8855dc0308"));
  EXPECT_TRUE(IsUnnamed("V::__anon0b8855dc010a"));
  EXPECT_TRUE(IsUnnamed("__anon1::Inner"));
  EXPECT_FALSE(IsUnnamed("my__anon"));
  EXPECT_FALSE(IsUnnamed("a__anon"));
  EXPECT_FALSE(IsUnnamed("geo::Point"));
}

}  // namespace
}  // namespace tolvane
