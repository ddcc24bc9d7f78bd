#include "as2/wrapper_names.h"

#include <gtest/gtest.h>

#include <string>

#include "as2/test_plan.h"

namespace tolvane {
namespace {

PlanEntry ObjectFunction(int owner, PlanObjectFunction::Wrapper wrapper) {
  PlanEntry entry;
  entry.m_kind = PlanEntry::kObjectFunction;
  entry.m_class = ClassId{owner};
  entry.m_object.m_wrapper = wrapper;
  return entry;
}

TEST(ObjectFunctionName, NamesPostfixWrappersAfterTheClass) {
  EXPECT_EQ(ObjectFunctionName(ObjectFunction(2, PlanObjectFunction::kPostDecrement), SmallPlan()),
            "PostDecrementa_Vec");
}

TEST(ObjectFunctionName, NamesCastsAfterBothClasses) {
  PlanEntry cast = ObjectFunction(2, PlanObjectFunction::kUpcast);
  cast.m_object.m_castClass = ClassId{0};
  EXPECT_EQ(ObjectFunctionName(cast, SmallPlan()), "a_VecToPoint");
}

TEST(ObjectFunctionName, IsTheFreeOperatorItselfWithoutAWrapper) {
  PlanEntry freeOperator = ObjectFunction(0, PlanObjectFunction::kNoWrapper);
  freeOperator.m_cppName = "geo::operator*";
  EXPECT_EQ(ObjectFunctionName(freeOperator, SmallPlan()), "geo::operator*");
}

TEST(ConstructWrapperParameters, PutsTheMemoryAfterTheConstructorsParameters) {
  PlanEntry constructor;
  constructor.m_call.m_parameters = {{"float", "x", Passing::kPrimitive, "float"}};
  std::vector<PlanParameter> parameters = ConstructWrapperParameters(constructor);
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0].m_name, "x");
  EXPECT_EQ(parameters[1].m_cppType, "void *");
}

PlanEntry Generic(PlanEntry::Kind kind, int owner, const std::string& scriptName) {
  PlanEntry entry;
  entry.m_kind = kind;
  entry.m_class = ClassId{owner};
  entry.m_call.m_scriptName = scriptName;
  entry.m_call.m_generic = true;
  return entry;
}

TEST(GenericWrapperNames, NamesEachAfterWhatItWrapsNumberedWhenTaken) {
  BindingPlan plan = SmallPlan();
  PlanEntry scaled = Generic(PlanEntry::kMethod, 0, "scaled");
  PlanEntry scaledAgain = Generic(PlanEntry::kMethod, 0, "scaled");
  PlanEntry add = Generic(PlanEntry::kObjectFunction, 2, "opAdd");
  PlanEntry constructor = Generic(PlanEntry::kConstructor, 0, "Point");
  PlanEntry function = Generic(PlanEntry::kFunction, -1, "Mix");
  PlanEntry native = Generic(PlanEntry::kFunction, -1, "Plain");
  native.m_call.m_generic = false;
  std::vector<SelectedEntry> entries = {{&scaled, ""},      {&scaledAgain, ""}, {&add, ""},
                                        {&constructor, ""}, {&function, ""},    {&native, ""}};
  std::map<const PlanEntry*, std::string> names = GenericWrapperNames(entries, plan);
  EXPECT_EQ(names[&scaled], "ScaledPointGeneric");
  EXPECT_EQ(names[&scaledAgain], "ScaledPointGeneric2");
  EXPECT_EQ(names[&add], "OpAdda_VecGeneric");
  EXPECT_EQ(names[&constructor], "ConstructPointGeneric");
  EXPECT_EQ(names[&function], "MixGeneric");
  EXPECT_EQ(names.count(&native), 0u);
}

}  // namespace
}  // namespace tolvane
