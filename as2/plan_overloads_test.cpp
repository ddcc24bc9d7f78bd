/*
 * Runs the planner over small headers written as tag lines and checks which overloads it
 * registers, on which platforms, and what it reports left out. Function and Shed build the tags, a
 * ClashCase pairs them with the expected lists, and one parameterized test turns them into a
 * HeaderModel and a BindingPlan. Both lists are compared whole and in order, so a missing, extra
 * or moved entry fails the case. The order of declarations in the tags matters, because the first
 * of two clashing functions is the one kept.
 */
#include "as2/plan_overloads.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "cpp/test_tags.h"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;

// A free function "void |name||signature|".
std::string Function(const std::string& name, const std::string& signature,
                     const std::string& scope = "") {
  // The return type is always void here, so overloads built this way differ by parameters alone.
  // Without |scope| the namespace field is left out altogether, not written empty.
  return Tag(name, "kind:prototype\ttyperef:typename:void\tsignature:" + signature +
                       (scope.empty() ? "" : "\tnamespace:" + scope));
}

// A counted class Shed, which has no copy constructor or assignment for scripts.
std::string Shed(const std::string& members) {
  // AddRef and Release are what make Shed counted; neither shows up in the expected lists.
  // "Shed()" heads the registered functions of the cases that declare no constructor, and is
  // absent from the one that declares its own.
  return Tag("Shed", "kind:class") + Method("Shed", "AddRef", "()", "\ttyperef:typename:void") +
         Method("Shed", "Release", "()", "\ttyperef:typename:void") + members;
}

struct ClashCase {
  const char* what;
  std::string tags;
  Lines registered;  // each function entry's label, and its condition unless everywhere
  Lines leftOut;
};

// googletest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes, so it has to stay in the namespace of ClashCase.
void PrintTo(const ClashCase& c, std::ostream* out) { *out << c.what; }

class Clashes : public testing::TestWithParam<ClashCase> {};

TEST_P(Clashes, RegisterTheFirstAndLeaveOutTheRestWhereTheyClash) {
  const ClashCase& c = GetParam();
  HeaderModel model = ReadHeaderModel(c.tags);
  BindingPlan plan = PlanBindings(model, "t.h");
  Lines registered, leftOut;
  for (const PlanEntry& entry : plan.m_entries) {
    // Entries without a script function name, such as those of enums, are no functions and stay
    // out of the comparison.
    if (entry.m_call.m_scriptName.empty()) continue;
    bool everywhere = entry.m_platforms.IsEverywhere();
    // The condition follows two blanks, so one string checks both the declaration and its
    // platforms: "void F(int)  #if LONG_MAX > 2147483647L".
    registered.push_back(entry.m_label + (everywhere ? "" : "  #if " + entry.m_platforms.Condition()));
  }
  for (const LeftOutEntry& entry : plan.m_leftOut)
    leftOut.push_back(entry.m_what + ": " + entry.m_reason);
  EXPECT_EQ(registered, c.registered) << c.what;
  EXPECT_EQ(leftOut, c.leftOut) << c.what;
}

// In the first case F(long) meets F(long long) where long has 64 bits and keeps the platforms
// where it is shorter, whereas F(int) meets F(long) on those and keeps the 64-bit ones. The label
// of F(long) still reads int64, since it is not respelled by platform; the condition tells the
// difference. Labels carry no namespace either, so a::F and b::F both read "void F(int)". The free
// operator == becomes a method of Shed, its left operand the object, and so matches the member
// planned before it.
INSTANTIATE_TEST_SUITE_P(
    Table, Clashes,
    testing::Values(
        // long is int64 where it has 64 bits and int elsewhere: it clashes with long long
        // on the one and with int on the other.
        ClashCase{"long between long long and int",
                  Function("F", "(long long v)") + Function("F", "(long v)") +
                      Function("F", "(int v)"),
                  {"void F(int64)", "void F(int64)  #if !(LONG_MAX > 2147483647L)",
                   "void F(int)  #if LONG_MAX > 2147483647L"},
                  {"F(long v): skipped where its script declaration clashes with that of "
                   "F(long long v)",
                   "F(int v): skipped where its script declaration clashes with that of "
                   "F(long v)"}},
        ClashCase{"a value and a const reference to it",
                  Function("F", "(int v)") + Function("F", "(const int & v)"),
                  {"void F(int)"},
                  {"F(const int & v): its script declaration clashes with that of F(int v)"}},
        ClashCase{"references and handles, const or not",
                  Shed(Method("Shed", "Put", "(Shed & s)", "\ttyperef:typename:void") +
                       Method("Shed", "Put", "(const Shed & s)", "\ttyperef:typename:void") +
                       Method("Shed", "Hold", "(const Shed * s)", "\ttyperef:typename:void") +
                       Method("Shed", "Hold", "(Shed * s)", "\ttyperef:typename:void") +
                       Method("Shed", "Take", "(Shed * s)", "\ttyperef:typename:void") +
                       Method("Shed", "Take", "(Shed & s)", "\ttyperef:typename:void")),
                  {"Shed()", "void Put(Shed &)", "void Hold(const Shed@+)", "void Take(Shed@+)"},
                  {"Shed::Put(const Shed & s): its script declaration clashes with that of "
                   "Shed::Put(Shed & s)",
                   "Shed::Hold(Shed * s): its script declaration clashes with that of "
                   "Shed::Hold(const Shed * s)",
                   "Shed::Take(Shed & s): its script declaration clashes with that of "
                   "Shed::Take(Shed * s)"}},
        ClashCase{"const methods, other names, other namespaces",
                  Shed(Method("Shed", "Get", "()", "\ttyperef:typename:int") +
                       Method("Shed", "Get", "() const", "\ttyperef:typename:int\tproperties:const")) +
                      Tag("a", "kind:namespace") + Tag("b", "kind:namespace") +
                      Function("F", "(int v)", "a") + Function("F", "(int v)", "b") +
                      Function("G", "(int v)", "a"),
                  {"Shed()", "int Get()", "int Get() const", "void F(int)", "void F(int)",
                   "void G(int)"},
                  {}},
        ClashCase{"constructors",
                  Shed(Method("Shed", "Shed", "(long long n)") + Method("Shed", "Shed", "(long n)")),
                  {"Shed(int64)", "Shed(int64)  #if !(LONG_MAX > 2147483647L)"},
                  {"Shed::Shed(long n): skipped where its script declaration clashes with that "
                   "of Shed::Shed(long long n)"}},
        ClashCase{"a member operator and a free one",
                  Shed(Method("Shed", "operator ==", "(const Shed & o) const",
                              "\ttyperef:typename:bool\tproperties:const")) +
                      Tag("operator ==",
                          "kind:prototype\ttyperef:typename:bool\tsignature:(const Shed & a,const "
                          "Shed & b)"),
                  {"Shed()", "bool opEquals(const Shed &) const"},
                  {"operator ==(const Shed & a,const Shed & b): its script declaration clashes "
                   "with that of Shed::operator ==(const Shed & o) const"}},
        // Conversions differ by what they return: int, then long where it is not int,
        // then long long where long is not int64.
        ClashCase{"conversions",
                  Shed(Method("Shed", "operator int", "() const", "\tproperties:const") +
                       Method("Shed", "operator long", "() const", "\tproperties:const") +
                       Method("Shed", "operator long long", "() const", "\tproperties:const")),
                  {"Shed()", "int opImplConv() const",
                   "int64 opImplConv() const  #if LONG_MAX > 2147483647L",
                   "int64 opImplConv() const  #if !(LONG_MAX > 2147483647L)"},
                  {"Shed::operator long() const: skipped where its script declaration clashes "
                   "with that of Shed::operator int() const",
                   "Shed::operator long long() const: skipped where its script declaration "
                   "clashes with that of Shed::operator long() const"}}),
    [](const testing::TestParamInfo<ClashCase>& info) {
      // googletest allows only letters, digits and underscores in these names, so a start like
      // "const methods, other names" becomes "const_methods__other_names". Two cases whose |what|
      // differs in punctuation alone would get the same name, which googletest rejects.
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace tolvane
