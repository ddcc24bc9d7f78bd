/*
 * Holds FindOperator and IsOperatorName to tables of expected results. A spelling and a parameter
 * count go into FindOperator, and the row that comes back must carry either the script method's
 * name or the reason there is none; one parameterized body serves all the suites of such cases.
 * Names that must find no row have a plain test of their own, since that body needs a row to look
 * into. IsOperatorName takes only a spelling, so it has its own case type and fixture.
 */
#include "as2/operator_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

struct OperatorCase {
  const char* cpp;
  // Counts what the member form declares, without the object itself: a binary operator has 1 and a
  // unary one 0.
  int parameters;
  const char* script;  // null: left out
  const char* reason;  // null: registered, or not in the table
};

class OperatorTable : public testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorTable, GivesTheEnginesOperatorMethodOrWhyNone) {
  const OperatorCase& c = GetParam();
  const OperatorRow* row = FindOperator(c.cpp, c.parameters);
  // A fatal assertion leaves the test body here, so the checks below never read through a null
  // row.
  ASSERT_NE(row, nullptr) << c.cpp << " with " << c.parameters;
  if (c.script) {
    // Compares the characters, as EXPECT_EQ on two const char pointers would compare addresses. A
    // null m_script fails the check instead of crashing it.
    EXPECT_STREQ(row->m_script, c.script) << c.cpp;
  } else {
    // The null matters as much as the reason: PlanMemberFunction reads m_reason only when m_script
    // is null.
    EXPECT_EQ(row->m_script, nullptr) << c.cpp;
    EXPECT_STREQ(row->m_reason, c.reason) << c.cpp;
  }
}

// "operator -" stands here twice, as opSub with 1 parameter and opNeg with 0, so a lookup by
// spelling alone would fail one of the two.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, OperatorTable,
    testing::Values(OperatorCase{"operator +", 1, "opAdd", nullptr},
                    OperatorCase{"operator -", 1, "opSub", nullptr},
                    OperatorCase{"operator *", 1, "opMul", nullptr},
                    OperatorCase{"operator /", 1, "opDiv", nullptr},
                    OperatorCase{"operator %", 1, "opMod", nullptr},
                    OperatorCase{"operator &", 1, "opAnd", nullptr},
                    OperatorCase{"operator |", 1, "opOr", nullptr},
                    OperatorCase{"operator ^", 1, "opXor", nullptr},
                    OperatorCase{"operator <<", 1, "opShl", nullptr},
                    OperatorCase{"operator >>", 1, "opShr", nullptr},
                    // The member form's parameter count tells unary from binary.
                    OperatorCase{"operator -", 0, "opNeg", nullptr},
                    OperatorCase{"operator ~", 0, "opCom", nullptr}));

// The whole spelling has to match: "operator <<=" begins with "operator <<", and a lookup by
// prefix could answer opShl for it. A value type's own copy assignment goes to PlanAssignment,
// which names opAssign itself, while an "operator =" that reaches the lookup in PlanMemberFunction
// takes its script name from the row.
INSTANTIATE_TEST_SUITE_P(Assignments, OperatorTable,
                         testing::Values(OperatorCase{"operator =", 1, "opAssign", nullptr},
                                         OperatorCase{"operator +=", 1, "opAddAssign", nullptr},
                                         OperatorCase{"operator -=", 1, "opSubAssign", nullptr},
                                         OperatorCase{"operator *=", 1, "opMulAssign", nullptr},
                                         OperatorCase{"operator /=", 1, "opDivAssign", nullptr},
                                         OperatorCase{"operator %=", 1, "opModAssign", nullptr},
                                         OperatorCase{"operator &=", 1, "opAndAssign", nullptr},
                                         OperatorCase{"operator |=", 1, "opOrAssign", nullptr},
                                         OperatorCase{"operator ^=", 1, "opXorAssign", nullptr},
                                         OperatorCase{"operator <<=", 1, "opShlAssign", nullptr},
                                         OperatorCase{"operator >>=", 1, "opShrAssign", nullptr}));

// The counts 0 and 3 sample a call operator that takes any number of parameters.
// PlanMemberFunction compares the result with the texts "opPostInc" and "opPostDec" to choose the
// postfix wrapper, so a new spelling in the table must be changed there too.
INSTANTIATE_TEST_SUITE_P(AccessAndIncrement, OperatorTable,
                         testing::Values(OperatorCase{"operator ==", 1, "opEquals", nullptr},
                                         OperatorCase{"operator []", 1, "opIndex", nullptr},
                                         OperatorCase{"operator ()", 0, "opCall", nullptr},
                                         OperatorCase{"operator ()", 3, "opCall", nullptr},
                                         // C++ tells postfix from prefix by an int parameter.
                                         OperatorCase{"operator ++", 0, "opPreInc", nullptr},
                                         OperatorCase{"operator --", 0, "opPreDec", nullptr},
                                         OperatorCase{"operator ++", 1, "opPostInc", nullptr},
                                         OperatorCase{"operator --", 1, "opPostDec", nullptr}));

// These operators have a row, so the planner can report why a declaration is left out; without one
// it falls back on "scripts have no such operator". The count decides here too: "operator *" with
// 0 parameters is the dereference left out here, with 1 it is opMul.
INSTANTIATE_TEST_SUITE_P(
    WithoutEquivalent, OperatorTable,
    testing::Values(
        OperatorCase{"operator !=", 1, nullptr, "scripts derive != from opEquals"},
        OperatorCase{"operator <", 1, nullptr,
                     "scripts compare through opCmp, which no single C++ comparison gives"},
        OperatorCase{"operator >", 1, nullptr,
                     "scripts compare through opCmp, which no single C++ comparison gives"},
        OperatorCase{"operator <=", 1, nullptr,
                     "scripts compare through opCmp, which no single C++ comparison gives"},
        OperatorCase{"operator >=", 1, nullptr,
                     "scripts compare through opCmp, which no single C++ comparison gives"},
        OperatorCase{"operator <=>", 1, nullptr,
                     "scripts compare through opCmp, which returns an int"},
        OperatorCase{"operator +", 0, nullptr, "scripts have no unary + operator"},
        OperatorCase{"operator !", 0, nullptr, "scripts have no ! operator for objects"},
        OperatorCase{"operator &&", 1, nullptr, "scripts have no && operator for objects"},
        OperatorCase{"operator ||", 1, nullptr, "scripts have no || operator for objects"},
        OperatorCase{"operator *", 0, nullptr, "scripts have no dereference operator"},
        OperatorCase{"operator &", 0, nullptr, "scripts have no address-of operator"},
        OperatorCase{"operator ->", 0, nullptr, "scripts have no -> operator"},
        OperatorCase{"operator ->*", 1, nullptr, "scripts have no ->* operator"},
        OperatorCase{"operator ,", 1, nullptr, "scripts have no comma operator for objects"}));

TEST(FindOperator, KnowsNoOperatorByAWrongCountOrSpelling) {
  // One parameter finds opAdd and none finds the left-out unary row; two fit neither.
  EXPECT_EQ(FindOperator("operator +", 2), nullptr);
  EXPECT_EQ(FindOperator("operator []", 0), nullptr);
  // The table is keyed by the spelling with a space. IsOperatorName is more lenient and accepts
  // "operator+".
  EXPECT_EQ(FindOperator("operator=", 1), nullptr);
  EXPECT_EQ(FindOperator("operator new", 1), nullptr);
  // PlanMemberFunction plans a conversion as opConv or opImplConv without asking the table.
  EXPECT_EQ(FindOperator("operator bool", 0), nullptr);
  EXPECT_EQ(FindOperator("Add", 1), nullptr);
}

struct NameCase {
  const char* name;
  bool isOperator;
};

// A fixture of its own, because TestWithParam ties a fixture to one parameter type.
class OperatorNames : public testing::TestWithParam<NameCase> {};

TEST_P(OperatorNames, TellOperatorsFromConversionsAndOtherNames) {
  EXPECT_EQ(IsOperatorName(GetParam().name), GetParam().isOperator) << GetParam().name;
}

// WithConversionType relies on this distinction: when a name starts with "operator " and is no
// operator, the text after those nine characters becomes the missing return type. "operator bool"
// must therefore give false, to return bool, and "operator new" true, or "new" would be taken for
// a type. A symbol may follow "operator" directly, but a keyword needs the space and must end
// where the name does, give or take "[]".
INSTANTIATE_TEST_SUITE_P(
    Names, OperatorNames,
    testing::Values(NameCase{"operator +=", true}, NameCase{"operator+", true},
                    NameCase{"operator ()", true}, NameCase{"operator []", true},
                    NameCase{"operator new", true}, NameCase{"operator new[]", true},
                    NameCase{"operator delete", true}, NameCase{"operator ->*", true},
                    NameCase{"operator bool", false}, NameCase{"operator const char *", false},
                    NameCase{"operator Point", false}, NameCase{"operator", false},
                    NameCase{"operator ", false}, NameCase{"operator_", false},
                    NameCase{"operators", false}, NameCase{"operatorCount", false},
                    // An identifier that only starts like a keyword operator.
                    NameCase{"operatornew", false}, NameCase{"operator newest", false},
                    NameCase{"operator deleted", false}, NameCase{"Length", false},
                    NameCase{"", false}));

}  // namespace
}  // namespace tolvane
