/*
 * Builds plan entries by hand, runs them through WrapperNames over the plan from SmallPlan, and
 * compares the resulting names. The expectations rely on that plan's classes: index 0 has the stem
 * "Point" and is a value type, 1 has "Shed" and is not, and 2 has "a_Vec". Each test keeps its
 * entries as locals and passes their addresses through Select, because names are looked up by the
 * entry's address. The last test checks the constructor wrapper's parameter list alone.
 */
#include "as2/wrapper_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "as2/test_plan.h"

namespace tolvane {
namespace {

// An |owner| of -1 makes an entry that belongs to no class, as the "Mix" functions below do.
PlanEntry Member(PlanEntry::Kind kind, int owner, const std::string& scriptName = "") {
  PlanEntry entry;
  entry.m_kind = kind;
  entry.m_class = ClassId{owner};
  entry.m_call.m_scriptName = scriptName;
  return entry;
}

// |castClass| matters only for a cast, whose name joins two stems; the other wrappers leave it at
// -1.
PlanEntry ObjectFunction(int owner, PlanObjectFunction::Wrapper wrapper, int castClass = -1) {
  PlanEntry entry = Member(PlanEntry::kObjectFunction, owner);
  entry.m_object.m_wrapper = wrapper;
  entry.m_object.m_castClass = ClassId{castClass};
  return entry;
}

PlanEntry Generic(PlanEntry::Kind kind, int owner, const std::string& scriptName) {
  PlanEntry entry = Member(kind, owner, scriptName);
  entry.m_call.m_generic = true;
  return entry;
}

// Passes the pointers on without copying the entries, so the caller's entries must stay alive and
// in place while the names are queried.
std::vector<SelectedEntry> Select(const std::vector<const PlanEntry*>& entries) {
  std::vector<SelectedEntry> selected;
  for (const PlanEntry* entry : entries) selected.push_back({entry, entry->m_label});
  return selected;
}

TEST(WrapperNames, NamesEachWrapperAfterWhatItWrapsAndItsClass) {
  BindingPlan plan = SmallPlan();
  PlanEntry point = Member(PlanEntry::kClass, 0), shed = Member(PlanEntry::kClass, 1);
  PlanEntry construct = Member(PlanEntry::kConstructor, 0);
  PlanEntry copy = Member(PlanEntry::kConstructor, 0);
  PlanEntry create = Member(PlanEntry::kConstructor, 1);
  PlanEntry decrement = ObjectFunction(2, PlanObjectFunction::kPostDecrement);
  PlanEntry cast = ObjectFunction(2, PlanObjectFunction::kUpcast, 0);
  // With kNoWrapper the entry matches no case of NameOf, so its name is empty, like that of the
  // plain method below.
  PlanEntry freeOperator = ObjectFunction(0, PlanObjectFunction::kNoWrapper);
  PlanEntry method = Member(PlanEntry::kMethod, 0, "Length");
  WrapperNames names(plan, Select({&point, &shed, &construct, &copy, &create, &decrement, &cast,
                                   &freeOperator, &method}));
  EXPECT_EQ(names.Destructor(ClassId{0}), "DestructPoint");
  EXPECT_EQ(names.Of(construct), "ConstructPoint");
  EXPECT_EQ(names.Of(copy), "ConstructPoint") << "overloads of one name";
  EXPECT_EQ(names.Of(create), "CreateShed");
  // Stems are used as they stand; only script names are capitalised, so "a_Vec" keeps its small
  // letter here, while "opAdd" becomes "OpAdd" in the next test.
  EXPECT_EQ(names.Of(decrement), "PostDecrementa_Vec");
  EXPECT_EQ(names.Of(cast), "a_VecToPoint");
  EXPECT_EQ(names.Of(freeOperator), "");
  EXPECT_EQ(names.Of(method), "");
}

TEST(WrapperNames, NamesEachGenericWrapperOnItsOwnNumberedWhenTaken) {
  BindingPlan plan = SmallPlan();
  PlanEntry scaled = Generic(PlanEntry::kMethod, 0, "scaled");
  // Same class and script name as the entry above, as two overloads would have. It comes second in
  // the selection, so it is the one numbered.
  PlanEntry scaledAgain = Generic(PlanEntry::kMethod, 0, "scaled");
  PlanEntry add = Generic(PlanEntry::kObjectFunction, 2, "opAdd");
  // The script name "Point" plays no part in the result: a generic constructor is named from
  // "Construct" and the stem.
  PlanEntry constructor = Generic(PlanEntry::kConstructor, 0, "Point");
  PlanEntry function = Generic(PlanEntry::kFunction, -1, "Mix");
  WrapperNames names(plan, Select({&scaled, &scaledAgain, &add, &constructor, &function}));
  EXPECT_EQ(names.Of(scaled), "ScaledPointGeneric");
  EXPECT_EQ(names.Of(scaledAgain), "ScaledPointGeneric2");
  EXPECT_EQ(names.Of(add), "OpAdda_VecGeneric");
  EXPECT_EQ(names.Of(constructor), "ConstructPointGeneric");
  EXPECT_EQ(names.Of(function), "MixGeneric");
}

// The wrappers live beside the header's names: "Shed *CreateShed();" in the header would
// make the factory's name ambiguous where it is registered.
TEST(WrapperNames, LeavesTheNamesTheHeaderDeclaresToIt) {
  BindingPlan plan = SmallPlan();
  // Replaces the plan's declared names, and must do so before WrapperNames is built, since the
  // names are chosen in its constructor. Declaring both "ConstructPoint" and "ConstructPoint2"
  // makes the search go past its first number, to 3.
  plan.m_declaredNames = {"CreateShed",      "DestructPoint", "ConstructPoint",
                          "ConstructPoint2", "MixGeneric",    "a_VecToPoint"};
  PlanEntry point = Member(PlanEntry::kClass, 0);
  PlanEntry construct = Member(PlanEntry::kConstructor, 0);
  PlanEntry create = Member(PlanEntry::kConstructor, 1);
  PlanEntry function = Generic(PlanEntry::kFunction, -1, "Mix");
  PlanEntry cast = ObjectFunction(2, PlanObjectFunction::kUpcast, 0);
  WrapperNames names(plan, Select({&point, &construct, &create, &function, &cast}));
  EXPECT_EQ(names.Destructor(ClassId{0}), "DestructPoint2");
  EXPECT_EQ(names.Of(construct), "ConstructPoint3");
  EXPECT_EQ(names.Of(create), "CreateShed2");
  EXPECT_EQ(names.Of(function), "MixGeneric2");
  EXPECT_EQ(names.Of(cast), "a_VecToPoint2");
}

TEST(ConstructWrapperParameters, PutsTheMemoryAfterTheConstructorsParameters) {
  PlanEntry constructor;
  constructor.m_call.m_parameters = {{"float", "x", Passing::kPrimitive, "float"}};
  std::vector<PlanParameter> parameters = ConstructWrapperParameters(constructor);
  // ASSERT ends the test on a wrong size, before the indexing below could read past the end.
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0].m_name, "x");
  EXPECT_EQ(parameters[1].m_cppType, "void *");
}

}  // namespace
}  // namespace tolvane
