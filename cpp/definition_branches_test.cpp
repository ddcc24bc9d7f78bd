/*
 * Runs ctags text through ReadHeaderModel, so the recording of definitions and the reconciling at
 * the end are tested together, as they work when a header is read. The first test has a class
 * defined in two branches, the second has repeats inside a single definition. What was set aside
 * is flattened into lines, which checks wording, owner and order in one comparison.
 */
#include "cpp/definition_branches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// ctags-universal 5.9 with UniversalCtagsArguments on this header, which it reads both
// branches of:
//   #if X
//   class P { public: double x; int n; double Value() const; int Count() const; enum Mode { kFast, kSlow, kPrecise }; };
//   #else
//   class P { public: float x; int n; float Value() const; int Count() const; enum Mode { kFast, kSlow }; };
//   #endif
//   int P::Count() const { return 1; }
const char kTwoBranches[] =
    "P\tbr.h\t2;\"\tkind:class\tend:2\n"
    "x\tbr.h\t2;\"\tkind:member\tclass:P\ttyperef:typename:double\taccess:public\tend:2\n"
    "n\tbr.h\t2;\"\tkind:member\tclass:P\ttyperef:typename:int\taccess:public\tend:2\n"
    "Value\tbr.h\t2;\"\tkind:prototype\tclass:P\ttyperef:typename:double\taccess:public\t"
    "signature:() const\tend:2\tproperties:const\n"
    "Count\tbr.h\t2;\"\tkind:prototype\tclass:P\ttyperef:typename:int\taccess:public\t"
    "signature:() const\tend:2\tproperties:const\n"
    "Mode\tbr.h\t2;\"\tkind:enum\tclass:P\taccess:public\tend:2\n"
    "kFast\tbr.h\t2;\"\tkind:enumerator\tenum:P::Mode\taccess:public\n"
    "kSlow\tbr.h\t2;\"\tkind:enumerator\tenum:P::Mode\taccess:public\n"
    "kPrecise\tbr.h\t2;\"\tkind:enumerator\tenum:P::Mode\taccess:public\n"
    "P\tbr.h\t4;\"\tkind:class\tend:4\n"
    "x\tbr.h\t4;\"\tkind:member\tclass:P\ttyperef:typename:float\taccess:public\tend:4\n"
    "n\tbr.h\t4;\"\tkind:member\tclass:P\ttyperef:typename:int\taccess:public\tend:4\n"
    "Value\tbr.h\t4;\"\tkind:prototype\tclass:P\ttyperef:typename:float\taccess:public\t"
    "signature:() const\tend:4\tproperties:const\n"
    "Count\tbr.h\t4;\"\tkind:prototype\tclass:P\ttyperef:typename:int\taccess:public\t"
    "signature:() const\tend:4\tproperties:const\n"
    "Mode\tbr.h\t4;\"\tkind:enum\tclass:P\taccess:public\tend:4\n"
    "kFast\tbr.h\t4;\"\tkind:enumerator\tenum:P::Mode\taccess:public\n"
    "kSlow\tbr.h\t4;\"\tkind:enumerator\tenum:P::Mode\taccess:public\n"
    "Count\tbr.h\t6;\"\tkind:function\tclass:P\ttyperef:typename:int\tsignature:() const\t"
    "end:6\n";

// Gives one line for each entry, as "what (owner): reason", in the order of the model's list.
std::vector<std::string> SetAside(const HeaderModel& model) {
  std::vector<std::string> lines;
  for (const CppSetAside& setAside : model.m_setAside)
    lines.push_back(setAside.m_what + " (" + setAside.m_owner + "): " + setAside.m_reason);
  return lines;
}

TEST(DefinitionBranches, KeepWhatEveryBranchDeclaresAlikeOnceAndSetTheRestAside) {
  HeaderModel model = ReadHeaderModel(kTwoBranches);
  ASSERT_EQ(model.m_classes.size(), 1u);
  const CppClass& p = model.m_classes[0];
  ASSERT_EQ(p.m_variables.size(), 1u);
  EXPECT_EQ(p.m_variables[0].m_name, "n");
  ASSERT_EQ(p.m_functions.size(), 1u) << "the definition after the class counts as its declaration";
  EXPECT_EQ(p.m_functions[0].m_name, "Count");
  EXPECT_TRUE(p.m_layoutUnknown) << "x is one of the data members, of a type not known";
  ASSERT_EQ(model.m_enums.size(), 1u);
  EXPECT_EQ(model.m_enums[0].m_enumerators, (std::vector<std::string>{"kFast", "kSlow"}));
  const std::string reason = "not declared alike in every branch of #if that defines ";
  // The order is fixed by Reconcile: classes before enums, and within a class variables before
  // functions. x and Value have two differing declarations each but are listed once.
  EXPECT_EQ(SetAside(model), (std::vector<std::string>{
                                 "P::x (P): " + reason + "P",
                                 "P::Value() const (P): " + reason + "P",
                                 "P::Mode::kPrecise (P::Mode): " + reason + "P::Mode",
                             }));
}

// A class defined once keeps all it declares, its layout known; the branches of an #if
// inside one definition that declare one data member twice leave it out.
TEST(DefinitionBranches, InsideOneDefinitionOnlyADataMemberDeclaredTwiceIsSetAside) {
  HeaderModel model = ReadHeaderModel(
      "Q\tq.h\t1;\"\tkind:struct\tend:9\n"
      "y\tq.h\t3;\"\tkind:member\tstruct:Q\ttyperef:typename:double\taccess:public\tend:3\n"
      "y\tq.h\t5;\"\tkind:member\tstruct:Q\ttyperef:typename:float\taccess:public\tend:5\n"
      "z\tq.h\t7;\"\tkind:member\tstruct:Q\ttyperef:typename:int\taccess:public\tend:7\n"
      "E\tq.h\t8;\"\tkind:enum\tstruct:Q\taccess:public\tend:8\n"
      "a\tq.h\t8;\"\tkind:enumerator\tenum:Q::E\taccess:public\n"
      "a\tq.h\t8;\"\tkind:enumerator\tenum:Q::E\taccess:public\n"
      "S\tq.h\t10;\"\tkind:struct\tend:10\n"
      "s\tq.h\t10;\"\tkind:member\tstruct:S\ttyperef:typename:int\taccess:public\tend:10\n");
  ASSERT_EQ(model.m_classes.size(), 2u);
  const CppClass& q = model.m_classes[0];
  ASSERT_EQ(q.m_variables.size(), 1u);
  EXPECT_EQ(q.m_variables[0].m_name, "z");
  EXPECT_TRUE(q.m_layoutUnknown);
  // The repeated enumerator is kept once, and the list checked next has no entry for it.
  EXPECT_EQ(model.m_enums[0].m_enumerators, std::vector<std::string>{"a"});
  EXPECT_EQ(SetAside(model), std::vector<std::string>{
                                 "Q::y (Q): declared more than once in Q, in the branches of an #if"});
  // S shows that dropping a member of Q leaves the other class and its layout mark alone.
  EXPECT_EQ(model.m_classes[1].m_variables.size(), 1u);
  EXPECT_FALSE(model.m_classes[1].m_layoutUnknown);
}

}  // namespace
}  // namespace tolvane
