/*
 * Checks, character for character, the C++ text that the source_text functions write: string
 * literals, comment text, declaration literals and wrapper functions. Most tests build a PlanEntry
 * by hand, pass it with the plan from SmallPlan() and a line end, and compare the returned string.
 * A ClassId in an entry is an index into the plan's m_classes, so the expected class names depend
 * on that order: 0 gives geo::Point, 1 geo::Shed and 2 a::Vec. The expected strings include blanks
 * and the line end, so a change of layout in the writer fails here even when the C++ means the
 * same.
 */
#include "as2/source_text.h"

#include <gtest/gtest.h>

#include <string>

#include "as2/test_plan.h"

namespace tolvane {
namespace {

TEST(CppStringLiteral, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(CppStringLiteral("float Length() const"), "\"float Length() const\"");
  // The text holds a, two backslashes and b. Each backslash is doubled to make four, which this
  // test's own literal has to spell as eight.
  EXPECT_EQ(CppStringLiteral("void Log(const string &in = \"a\\\\b\")"),
            "\"void Log(const string &in = \\\"a\\\\\\\\b\\\")\"");
  // Tab is 9, octal 011, and the line feed is 10, octal 012.
  EXPECT_EQ(CppStringLiteral("a\tb\n"), "\"a\\011b\\012\"");
  // Octal escapes take three digits, so a digit after one stays a digit.
  EXPECT_EQ(CppStringLiteral(std::string("\x01") + "7"), "\"\\0017\"");
  // DEL is 127, octal 177: a control character that lies above the printable ones, so a test for
  // codes below the blank alone would miss it.
  EXPECT_EQ(CppStringLiteral("\x7f"), "\"\\177\"");
  // Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text whole. Where char is signed
  // they are negative, so a plain "less than blank" comparison would wrongly escape them.
  EXPECT_EQ(CppStringLiteral("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
  EXPECT_EQ(CppStringLiteral(""), "\"\"");
}

// One row of the table: the text given to CommentText and what must come back. The pointers refer
// to string literals, which outlive the tests.
struct CommentCase {
  const char* text;
  const char* comment;
};

class CommentTextTable : public testing::TestWithParam<CommentCase> {};

TEST_P(CommentTextTable, StaysOnItsOwnLine) {
  EXPECT_EQ(CommentText(GetParam().text), GetParam().comment);
}

// The rows fix the order of the steps. In "a\\\n" the line feed becomes a blank, the blank is
// trimmed, and only then is the backslash last and gets its " ."; looking for the backslash first
// would miss it. A "\r\n" gives two blanks, one per character. A backslash in the middle of the
// text stays as it is. The trigraph is spelled with an escaped question mark so that it isn't
// replaced in this source too.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommentTextTable,
    testing::Values(CommentCase{"geo::Point::Set(int a=1)", "geo::Point::Set(int a=1)"},
                    CommentCase{"two\nlines\r\nhere", "two lines  here"},
                    // A backslash at the end of a line continues a // comment, even
                    // with blanks after it, and so does the trigraph for it.
                    CommentCase{"C:\\dir\\", "C:\\dir\\ ."}, CommentCase{"a\\  \t", "a\\ ."},
                    CommentCase{"a\\\n", "a\\ ."}, CommentCase{"what?\?/", "what?\?/ ."},
                    CommentCase{"x \\ y", "x \\ y"}, CommentCase{"trailing  ", "trailing"},
                    CommentCase{"", ""}));

// Builds an entry with just the two fields these tests need. The platform types stand in the order
// in which "int64" and "uint64" occur in the label, a return type before the parameters.
PlanEntry Entry(const std::string& label, std::vector<PlatformType> platformTypes) {
  PlanEntry entry;
  entry.m_label = label;
  entry.m_platformTypes = std::move(platformTypes);
  return entry;
}

TEST(DeclarationLiteral, TakesPlatformTypesFromTheFilesMacros) {
  PlanEntry resize = Entry("void Resize(uint64)", {PlatformType::kSize});
  // The result relies on the compiler joining adjacent string literals, so the macro has to expand
  // to a string literal itself.
  EXPECT_EQ(DeclarationLiteral(resize, resize.m_label), "\"void Resize(\" SCRIPT_SIZE_T \")\"");
  PlanEntry size = Entry("uint64 Size() const", {PlatformType::kSize});
  // A label that starts with the platform type starts with the macro; no empty literal is written
  // before it.
  EXPECT_EQ(DeclarationLiteral(size, size.m_label), "SCRIPT_SIZE_T \" Size() const\"");
  PlanEntry total = Entry("int64 total", {PlatformType::kLong});
  EXPECT_EQ(DeclarationLiteral(total, total.m_label), "SCRIPT_LONG \" total\"");
  // kNone keeps the place of a fixed-width type. Of the three wide types here the first stays in
  // the text, the second becomes SCRIPT_LONG and the third SCRIPT_ULONG. Without the placeholder
  // the macros would shift by one.
  PlanEntry mixed = Entry("int64 Pick(int64, uint64)",
                          {PlatformType::kNone, PlatformType::kLong, PlatformType::kUnsignedLong});
  EXPECT_EQ(DeclarationLiteral(mixed, mixed.m_label),
            "\"int64 Pick(\" SCRIPT_LONG \", \" SCRIPT_ULONG \")\"");
  // Here nothing is left on either side of the type, so the result has no quotes at all.
  PlanEntry whole = Entry("int64", {PlatformType::kLong});
  EXPECT_EQ(DeclarationLiteral(whole, whole.m_label), "SCRIPT_LONG");
}

TEST(DeclarationLiteral, KeepsFixedWidthTypesAsWritten) {
  // With kNone for both wide types the literal isn't split, although the counts of types match.
  PlanEntry entry = Entry("int64 Ticks(uint64)", {PlatformType::kNone, PlatformType::kNone});
  EXPECT_EQ(DeclarationLiteral(entry, entry.m_label), "\"int64 Ticks(uint64)\"");
  PlanEntry plain = Entry("void Log(const string &in = \"hi\")", {});
  EXPECT_EQ(DeclarationLiteral(plain, plain.m_label),
            "\"void Log(const string &in = \\\"hi\\\")\"");
}

TEST(DeclarationLiteral, SplicesIntoARenamedLabelThatKeepsItsWideTypes) {
  // Types are matched by their count, not by the text of the label: one wide type before and one
  // after, so the new function name and the added "&in" don't matter.
  PlanEntry entry = Entry("void Resize(uint64)", {PlatformType::kSize});
  EXPECT_EQ(DeclarationLiteral(entry, "void Grow(uint64 &in)"),
            "\"void Grow(\" SCRIPT_SIZE_T \" &in)\"");
}

TEST(DeclarationLiteral, LeavesALabelAloneWhoseWideTypesTheUserChanged) {
  // The entry has one platform type, while the edited labels have none and two wide types. Neither
  // count matches, so the text is taken as the user wrote it, without macros.
  PlanEntry entry = Entry("void Resize(uint64)", {PlatformType::kSize});
  EXPECT_EQ(DeclarationLiteral(entry, "void Resize(uint)"), "\"void Resize(uint)\"");
  EXPECT_EQ(DeclarationLiteral(entry, "void Resize(uint64, int64)"),
            "\"void Resize(uint64, int64)\"");
  EXPECT_TRUE(UsablePlatformTypes(entry, "void Resize(uint)").empty());
  // "uint64" has to count once, although "int64" is also part of it; counted twice, the label
  // would no longer match its single platform type.
  EXPECT_EQ(UsablePlatformTypes(entry, "void Resize(uint64)"),
            std::vector<PlatformType>{PlatformType::kSize});
}

// Builds a constructor entry for the class at index |owner|. The braces at the callers fill a
// PlanParameter in order: C++ type, name, how it is passed, and the bare type without const or
// reference, optionally followed by a conversion.
PlanEntry Constructor(int owner, std::vector<PlanParameter> parameters) {
  PlanEntry entry;
  entry.m_kind = PlanEntry::kConstructor;
  entry.m_class = ClassId{owner};
  entry.m_call.m_parameters = std::move(parameters);
  return entry;
}

TEST(WrapperText, ConstructsValueTypesInTheEnginesMemory) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry =
      Constructor(0, {{"float", "x", Passing::kPrimitive, "float"},
                      {"const geo::Point &", "other", Passing::kReference, "geo::Point"}});
  // The memory pointer comes after the constructor's own parameters, so the wrapper fits only a
  // calling convention that passes the object last. Placement new builds the object there and
  // allocates nothing.
  EXPECT_EQ(WrapperText(entry, plan, "ConstructPoint", "\n"),
            "void ConstructPoint(float x, const geo::Point &other, void *memory) { new (memory) "
            "geo::Point(x, other); }\n");
  // Without parameters no comma may precede the memory pointer. The line end is the caller's, here
  // "\r\n".
  EXPECT_EQ(WrapperText(Constructor(0, {}), plan, "ConstructPoint", "\r\n"),
            "void ConstructPoint(void *memory) { new (memory) geo::Point(); }\r\n");
}

TEST(WrapperText, CreatesCountedTypesOnTheHeap) {
  BindingPlan plan = SmallPlan();
  // The same kind of entry gives a factory for class 1: the wrapper takes no memory and returns
  // the new pointer. The class in the plan decides this, not the entry.
  EXPECT_EQ(WrapperText(Constructor(1, {{"int", "tools", Passing::kPrimitive, "int"}}), plan,
                        "CreateShed", "\n"),
            "geo::Shed *CreateShed(int tools) { return new geo::Shed(tools); }\n");
}

TEST(WrapperText, CallsPostfixOperatorsOnTheObject) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry;
  entry.m_kind = PlanEntry::kObjectFunction;
  entry.m_class = ClassId{2};
  // The postfix form yields the old value, so the wrapper returns a::Vec by value, while self is a
  // reference so that the script's object is the one changed.
  entry.m_object.m_wrapper = PlanObjectFunction::kPostDecrement;
  entry.m_call.m_cppReturn = "a::Vec";
  EXPECT_EQ(WrapperText(entry, plan, "PostDecrementa_Vec", "\n"),
            "a::Vec PostDecrementa_Vec(a::Vec &self) { return self--; }\n");
}

// Builds a copy assignment returning a reference. |passing| selects the parameter's C++ type as
// well: by value for kObject, otherwise a const reference, so that the two always agree.
PlanEntry Assignment(Passing passing) {
  PlanEntry entry;
  entry.m_kind = PlanEntry::kObjectFunction;
  entry.m_class = ClassId{0};
  entry.m_object.m_wrapper = PlanObjectFunction::kAssign;
  entry.m_call.m_cppReturn = "geo::Point &";
  entry.m_call.m_returnPassing = Passing::kReference;
  entry.m_call.m_returnBare = "geo::Point";
  entry.m_call.m_parameters = {{passing == Passing::kObject ? "geo::Point" : "const geo::Point &",
                                "other", passing, "geo::Point"}};
  return entry;
}

TEST(WrapperText, AssignsToTheObjectAsAnLvalue) {
  // A named reference is an lvalue, so this form also compiles for an assignment operator declared
  // with a trailing &, which rejects temporaries.
  EXPECT_EQ(WrapperText(Assignment(Passing::kReference), SmallPlan(), "AssignPoint", "\n"),
            "geo::Point &AssignPoint(geo::Point &self, const geo::Point &other) { return self = "
            "other; }\n");
}

TEST(GenericWrapperText, AssignsToTheObjectAsAnLvalue) {
  // The generic interface hands out untyped pointers, so the object is cast and dereferenced to
  // get the lvalue. The address of the assignment's result is then stored; const_cast is needed in
  // case the reference is to const, since the engine takes a plain void pointer.
  EXPECT_EQ(
      GenericWrapperText(Assignment(Passing::kObject), SmallPlan(), "OpAssignPointGeneric", "\n"),
      "void OpAssignPointGeneric(asIScriptGeneric *gen) { "
      "gen->SetReturnAddress(const_cast<geo::Point *>(&(*static_cast<geo::Point "
      "*>(gen->GetObject()) = *static_cast<geo::Point *>(gen->GetArgObject(0))))); }\n");
}

TEST(WrapperText, IsEmptyForWhatTheEngineCallsDirectly) {
  BindingPlan plan = SmallPlan();
  PlanEntry method;
  method.m_kind = PlanEntry::kMethod;
  method.m_class = ClassId{0};
  EXPECT_EQ(WrapperText(method, plan, "", "\n"), "");
  PlanEntry function;
  function.m_kind = PlanEntry::kFunction;
  EXPECT_EQ(WrapperText(function, plan, "", "\n"), "");
  // An object function with no m_wrapper set already takes its object as a parameter, so the
  // engine can call it as it is.
  PlanEntry freeOperator;
  freeOperator.m_kind = PlanEntry::kObjectFunction;
  freeOperator.m_class = ClassId{0};
  freeOperator.m_cppName = "geo::operator*";
  EXPECT_EQ(WrapperText(freeOperator, plan, "", "\n"), "");
}

TEST(DestructorWrapperText, CallsTheDestructorByItsOwnName) {
  // The class is written qualified in the cast but by its last name after the tilde, where C++
  // accepts no qualified name.
  EXPECT_EQ(DestructorWrapperText(SmallPlan().m_classes[0], "DestructPoint", "\n"),
            "void DestructPoint(void *memory) { static_cast<geo::Point *>(memory)->~Point(); }\n");
}

// A wrapper only a branch calls is a template, which writes a class it needs as a value
// type as the parameter standing for it: the compiler reads what copies, makes or
// destroys the class only where the branch is kept.
TEST(BranchWrapperText, WritesTheClassesAValueBranchNeedsAsItsParameters) {
  BindingPlan plan = SmallPlan();
  PlanEntry copy =
      Constructor(0, {{"const geo::Point &", "other", Passing::kReference, "geo::Point"}});
  // Each condition pairs a class with whether the entry needs it as a value type (true) or as a
  // reference type (false).
  copy.m_onlyIf = {{ClassId{0}, true}};
  // Only the constructed type becomes T. The parameter stays geo::Point, since a reference to it
  // copies nothing. T can't be deduced from the arguments, so whoever uses the wrapper has to name
  // it.
  EXPECT_EQ(BranchWrapperText(copy, plan, "ConstructPoint2", "\n"),
            "template <typename T> void ConstructPoint2(const geo::Point &other, void *memory) { "
            "new (memory) T(other); }\n");
  PlanEntry assign = Assignment(Passing::kReference);
  assign.m_onlyIf = {{ClassId{0}, true}};
  // With self as T & the assignment depends on the template parameter and is checked only when the
  // wrapper is instantiated.
  EXPECT_EQ(BranchWrapperText(assign, plan, "AssignPoint", "\n"),
            "template <typename T> geo::Point &AssignPoint(T &self, const geo::Point &other) { "
            "return self = other; }\n");
  PlanEntry mix;
  mix.m_kind = PlanEntry::kFunction;
  mix.m_cppName = "geo::Mix";
  // This flag makes BranchWrapperText write the generic form instead of the direct one.
  mix.m_call.m_generic = true;
  mix.m_call.m_parameters = {{"geo::Point", "p", Passing::kObject, "geo::Point"}};
  mix.m_call.m_returnPassing = Passing::kObject;
  mix.m_call.m_returnBare = "a::Vec";
  // Two conditions number the parameters T1 and T2, in the order of the conditions; a single one
  // is plain T. T1 covers the argument copied by value, T2 the result built in the return
  // location.
  mix.m_onlyIf = {{ClassId{0}, true}, {ClassId{2}, true}};
  EXPECT_EQ(BranchWrapperText(mix, plan, "MixGeneric", "\n"),
            "template <typename T1, typename T2> void MixGeneric(asIScriptGeneric *gen) { new "
            "(gen->GetAddressOfReturnLocation()) T2(geo::Mix(*static_cast<T1 "
            "*>(gen->GetArgObject(0)))); }\n");
}

// A reference branch's wrapper reads no copy: its classes keep their names.
TEST(BranchWrapperText, KeepsTheNamesOfClassesAReferenceBranchNeeds) {
  BindingPlan plan = SmallPlan();
  plan.m_classes[2].m_kind = ObjectKind::kUncountedReference;
  PlanEntry upcast;
  upcast.m_kind = PlanEntry::kObjectFunction;
  upcast.m_class = ClassId{2};
  upcast.m_object.m_wrapper = PlanObjectFunction::kUpcast;
  upcast.m_object.m_castClass = ClassId{0};
  upcast.m_onlyIf = {{ClassId{2}, false}};
  // Returning self relies on the implicit conversion from derived to base pointer. The wrapper is
  // still a template, although T isn't used in it.
  EXPECT_EQ(BranchWrapperText(upcast, plan, "a_VecToPoint", "\n"),
            "template <typename T> geo::Point *a_VecToPoint(a::Vec *self) { return self; }\n");
  PlanEntry method;
  method.m_kind = PlanEntry::kMethod;
  method.m_class = ClassId{2};
  method.m_onlyIf = {{ClassId{2}, false}};
  // Conditions alone don't call for a wrapper: a method the engine calls directly stays without
  // one.
  EXPECT_EQ(BranchWrapperText(method, plan, "", "\n"), "");
}

TEST(DestructorWrapperText, IsATemplateForAClassWhoseKindTheCompilerDecides) {
  ClassPlan cls = SmallPlan().m_classes[0];
  // Setting this text is the only difference from the plain destructor test. It switches the
  // wrapper to a template, and the text itself isn't written into the result.
  cls.m_unshown = "its base Base is declared in another header";
  EXPECT_EQ(
      DestructorWrapperText(cls, "DestructPoint", "\n"),
      "template <typename T> void DestructPoint(void *memory) { static_cast<T *>(memory)->~T(); "
      "}\n");
}

TEST(ParameterTypes, JoinsTheCppTypes) {
  PlanEntry entry =
      Constructor(0, {{"float", "x", Passing::kPrimitive, "float"},
                      {"const geo::Point &", "p", Passing::kReference, "geo::Point"}});
  EXPECT_EQ(ParameterTypes(entry.m_call.m_parameters), "float, const geo::Point &");
  EXPECT_EQ(ParameterTypes(Constructor(0, {}).m_call.m_parameters), "");
}

TEST(GenericWrapperText, TakesArgumentsFromTheGenericInterfaceByHowTheyArePassed) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry;
  entry.m_kind = PlanEntry::kMethod;
  entry.m_class = ClassId{0};
  entry.m_cppName = "Mix";
  // One parameter per way of passing: an object and a reference are fetched by different calls but
  // both dereferenced, a handle is passed on as a pointer, and a primitive is read from the
  // address of its argument slot.
  entry.m_call.m_parameters = {{"geo::Point", "p", Passing::kObject, "geo::Point"},
                               {"const geo::Point &", "q", Passing::kReference, "geo::Point"},
                               {"geo::Shed *", "s", Passing::kHandle, "geo::Shed"},
                               {"int", "n", Passing::kPrimitive, "int"}};
  entry.m_call.m_returnPassing = Passing::kObject;
  entry.m_call.m_returnBare = "geo::Point";
  // The return location is raw memory, so an object result is built there with placement new;
  // assigning to it would use an object that doesn't exist yet.
  EXPECT_EQ(GenericWrapperText(entry, plan, "MixPointGeneric", "\n"),
            "void MixPointGeneric(asIScriptGeneric *gen) { new (gen->GetAddressOfReturnLocation()) "
            "geo::Point(static_cast<geo::Point *>(gen->GetObject())->Mix("
            "*static_cast<geo::Point *>(gen->GetArgObject(0)), "
            "*static_cast<geo::Point *>(gen->GetArgAddress(1)), "
            "static_cast<geo::Shed *>(gen->GetArgObject(2)), "
            "*static_cast<int *>(gen->GetAddressOfArg(3)))); }\n");
}

TEST(GenericWrapperText, StoresEachKindOfResult) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry;
  entry.m_kind = PlanEntry::kFunction;
  entry.m_cppName = "geo::Pick";
  entry.m_call.m_returnPassing = Passing::kPrimitive;
  entry.m_call.m_returnBare = "float";
  // A primitive needs no construction, so it is simply assigned through the typed return address.
  EXPECT_EQ(GenericWrapperText(entry, plan, "PickGeneric", "\n"),
            "void PickGeneric(asIScriptGeneric *gen) { "
            "*static_cast<float *>(gen->GetAddressOfReturnLocation()) = geo::Pick(); }\n");
  entry.m_call.m_returnPassing = Passing::kReference;
  entry.m_call.m_returnBare = "geo::Point";
  EXPECT_EQ(GenericWrapperText(entry, plan, "PickGeneric", "\n"),
            "void PickGeneric(asIScriptGeneric *gen) { "
            "gen->SetReturnAddress(const_cast<geo::Point *>(&geo::Pick())); }\n");
  entry.m_call.m_returnPassing = Passing::kHandle;
  entry.m_call.m_returnBare = "geo::Shed";
  EXPECT_EQ(GenericWrapperText(entry, plan, "PickGeneric", "\n"),
            "void PickGeneric(asIScriptGeneric *gen) { "
            "gen->SetReturnObject(const_cast<geo::Shed *>(geo::Pick())); }\n");
  // m_returnBare still holds the class from the step before; a void return has to ignore it.
  entry.m_call.m_returnPassing = Passing::kVoid;
  EXPECT_EQ(GenericWrapperText(entry, plan, "PickGeneric", "\n"),
            "void PickGeneric(asIScriptGeneric *gen) { geo::Pick(); }\n");
}

TEST(GenericWrapperText, PassesTheObjectOfAFreeOperatorOnItsSide) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry;
  entry.m_kind = PlanEntry::kObjectFunction;
  entry.m_class = ClassId{0};
  entry.m_cppName = "geo::operator*";
  // The object is the right operand, as in 2 * point, so it goes after the argument. The engine
  // doesn't count the object among the arguments, which is why the float has index 0.
  entry.m_object.m_objectFirst = false;
  entry.m_call.m_parameters = {{"float", "s", Passing::kPrimitive, "float"}};
  entry.m_call.m_returnPassing = Passing::kObject;
  entry.m_call.m_returnBare = "geo::Point";
  EXPECT_EQ(GenericWrapperText(entry, plan, "OpMul_rPointGeneric", "\n"),
            "void OpMul_rPointGeneric(asIScriptGeneric *gen) { new "
            "(gen->GetAddressOfReturnLocation()) geo::Point(geo::operator*("
            "*static_cast<float *>(gen->GetAddressOfArg(0)), "
            "*static_cast<geo::Point *>(gen->GetObject()))); }\n");
}

TEST(GenericWrapperText, ConvertsCStringsAndAddresses) {
  BindingPlan plan = SmallPlan();
  PlanEntry entry;
  entry.m_kind = PlanEntry::kFunction;
  entry.m_cppName = "geo::Name";
  // Both parameters arrive as references to objects: the string is turned into a C string with
  // c_str(), and the address is passed on without being dereferenced.
  entry.m_call.m_parameters = {
      {"const char *", "text", Passing::kReference, "std::string", Conversion::kCString},
      {"const geo::Point *", "p", Passing::kReference, "geo::Point", Conversion::kAddress}};
  entry.m_call.m_returnPassing = Passing::kObject;
  entry.m_call.m_returnBare = "std::string";
  entry.m_call.m_returnConversion = Conversion::kCString;
  // The result is kept in a local because it is read twice, for the null test and for the string.
  // A null pointer must not reach the std::string constructor, so an empty string takes its place.
  EXPECT_EQ(GenericWrapperText(entry, plan, "NameGeneric", "\n"),
            "void NameGeneric(asIScriptGeneric *gen) { const char *returned = geo::Name("
            "static_cast<std::string *>(gen->GetArgAddress(0))->c_str(), "
            "static_cast<geo::Point *>(gen->GetArgAddress(1))); "
            "new (gen->GetAddressOfReturnLocation()) std::string(returned ? returned : \"\"); }\n");
}

TEST(WrapperText, ComparesWithEqualityFirstThenLessThan) {
  PlanEntry entry;
  entry.m_kind = PlanEntry::kObjectFunction;
  entry.m_class = ClassId{0};
  entry.m_object.m_wrapper = PlanObjectFunction::kCompare;
  entry.m_call.m_parameters = {{"const geo::Point &", "other", Passing::kReference, "geo::Point"}};
  // The wrapper needs both == and < on the class. Comparing 1 with 2 fails the equality and passes
  // the less-than, giving -1; 2 with 1 fails both and gives 1.
  EXPECT_EQ(WrapperText(entry, SmallPlan(), "ComparePoint", "\n"),
            "int ComparePoint(const geo::Point &self, const geo::Point &other) { return self == "
            "other ? 0 : self < other ? -1 : 1; }\n");
}

TEST(GenericWrapperText, ConstructsValueTypesAndCreatesCountedOnes) {
  BindingPlan plan = SmallPlan();
  // For a value type the generic interface's object is the memory to build in, and nothing is
  // returned.
  EXPECT_EQ(GenericWrapperText(Constructor(0, {{"float", "x", Passing::kPrimitive, "float"}}), plan,
                               "ConstructPointGeneric", "\n"),
            "void ConstructPointGeneric(asIScriptGeneric *gen) { new (gen->GetObject()) "
            "geo::Point(*static_cast<float *>(gen->GetAddressOfArg(0))); }\n");
  // For a counted type there is no object yet: the new pointer itself is stored in the return
  // location, hence the cast to a pointer to a pointer.
  EXPECT_EQ(GenericWrapperText(Constructor(1, {}), plan, "ConstructShedGeneric", "\n"),
            "void ConstructShedGeneric(asIScriptGeneric *gen) { *static_cast<geo::Shed "
            "**>(gen->GetAddressOfReturnLocation()) = new geo::Shed(); }\n");
}

}  // namespace
}  // namespace tolvane
