/*
 * Checks the size and register hint worked out for a struct T, and whether copying it runs code.
 * LayoutOf describes T by its member types alone, so sizes come from the types' names;
 * CompilerLayoutOf also writes sizes, alignments and bit offsets into the model, as if a compiler
 * had told them. Both then call ComputeValueLayout, and each serves one parameterized test with
 * its tables of rows. Single tests at the end cover static members, bases, classes that hold each
 * other and the flag names.
 */
#include "as2/value_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "as2/script_type_mapping.h"
#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// What the members of the class under test may name:
//   struct Vec2 { float x, y; };
//   enum Color { kRed };
//   enum class Small : char { kTiny };
//   typedef float Real;
//   struct Derived : Vec2 { float z; };
const char kTypes[] =
    "Vec2\tt.h\t1;\"\tkind:struct\n"
    "x\tt.h\t1;\"\tkind:member\tstruct:Vec2\ttyperef:typename:float\taccess:public\n"
    "y\tt.h\t1;\"\tkind:member\tstruct:Vec2\ttyperef:typename:float\taccess:public\n"
    "Color\tt.h\t2;\"\tkind:enum\n"
    "Small\tt.h\t3;\"\tkind:enum\ttyperef:typename:char\tproperties:scopedenum\n"
    "Real\tt.h\t4;\"\tkind:typedef\ttyperef:typename:float\n"
    "Derived\tt.h\t5;\"\tkind:struct\tinherits:Vec2\n"
    "z\tt.h\t5;\"\tkind:member\tstruct:Derived\ttyperef:typename:float\taccess:public\n";

// The layout of struct T whose data members have |types|, in order.
ValueLayout LayoutOf(const std::vector<std::string>& types) {
  std::string header = std::string(kTypes) + Tag("T", "kind:struct");
  for (size_t i = 0; i < types.size(); ++i)
    header += Tag("m" + std::to_string(i),
                  "kind:member\tstruct:T\ttyperef:typename:" + types[i] + "\taccess:private");
  HeaderModel model = ReadHeaderModel(header);
  TypeMapper mapper(model, {});
  return ComputeValueLayout(mapper, *model.FindClass("T"));
}

// The member types of T and what is expected of them. A |size| of 0 goes with kUnknown, since a
// layout that fails leaves the default ValueLayout.
struct LayoutCase {
  const char* what;
  std::vector<std::string> members;
  RegisterHint hint;
  size_t size;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class ValueLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(ValueLayoutTable, TellsTheRegistersOfTheSystemVConvention) {
  ValueLayout layout = LayoutOf(GetParam().members);
  EXPECT_EQ(layout.m_hint, GetParam().hint);
  EXPECT_EQ(layout.m_size, GetParam().size);
}

constexpr RegisterHint kInts = RegisterHint::kAllInts;
constexpr RegisterHint kFloats = RegisterHint::kAllFloats;
constexpr RegisterHint kMixed = RegisterHint::kMixed;
constexpr RegisterHint kNone = RegisterHint::kNone;
constexpr RegisterHint kUnknown = RegisterHint::kUnknown;

// Padding takes no side: in a char and an int, bytes 1 to 3 are empty and the hint stays all
// integers. The three-dimensional array holds 2 * 2 * 3 = 12 chars, and the short after it ends at
// 14. The fixed-width members lie at 0, 2 and 4, which makes 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    OneKind, ValueLayoutTable,
    testing::Values(
        LayoutCase{"two floats", {"float", "float"}, kFloats, 8},
        LayoutCase{"three floats", {"float", "float", "float"}, kFloats, 12},
        LayoutCase{"two doubles", {"double", "double"}, kFloats, 16},
        LayoutCase{"a float array", {"float[4]"}, kFloats, 16},
        LayoutCase{"a float array of two dimensions", {"float[2][2]"}, kFloats, 16},
        LayoutCase{"a char array of three dimensions", {"char[2][2][3]", "short"}, kInts, 14},
        LayoutCase{"two ints", {"int", "int"}, kInts, 8},
        LayoutCase{"a char and an int", {"char", "int"}, kInts, 8},
        LayoutCase{"a bool", {"bool"}, kInts, 1}, LayoutCase{"a pointer", {"Vec2 *"}, kInts, 8},
        LayoutCase{"fixed-width names", {"std::uint8_t", "std::int16_t", "uint32_t"}, kInts, 8},
        LayoutCase{"an unsigned long long", {"long long unsigned int"}, kInts, 8}));

// An int[2] and a float fill 12 bytes, integer in 0 to 7 and float in 8 to 11, so the halves
// differ and the hint is mixed. An int and a float share bytes 0 to 7, and at a size of 8 there is
// no second half to differ.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, ValueLayoutTable,
    testing::Values(
        // Within one eight-byte half an integer makes the whole half integer.
        LayoutCase{"an int and a float", {"int", "float"}, kInts, 8},
        LayoutCase{"a float and an int", {"float", "int"}, kInts, 8},
        LayoutCase{"a double and an int", {"double", "int"}, kMixed, 16},
        LayoutCase{"an int and a double", {"int", "double"}, kMixed, 16},
        LayoutCase{"a float, an int and a double", {"float", "int", "double"}, kMixed, 16},
        LayoutCase{"two ints then a float", {"int[2]", "float"}, kMixed, 12},
        LayoutCase{"two floats and two ints", {"float", "float", "int", "int"}, kMixed, 16}));

// The size is rounded up to the alignment: a double and three ints end at byte 20, and the
// double's alignment of 8 makes that 24. Five floats, aligned to 4, stay at 20.
INSTANTIATE_TEST_SUITE_P(
    InMemory, ValueLayoutTable,
    testing::Values(
        // Over 16 bytes the convention passes a class in memory: no hint applies.
        LayoutCase{"three doubles", {"double", "double", "double"}, kNone, 24},
        LayoutCase{"three 64-bit ints", {"int64_t", "int64_t", "int64_t"}, kNone, 24},
        LayoutCase{"five floats", {"float[5]"}, kNone, 20},
        LayoutCase{"two by three ints", {"int[2][3]"}, kNone, 24},
        LayoutCase{"a double and three ints", {"double", "int", "int", "int"}, kNone, 24}));

// A nested class counts by its members: Vec2 gives eight float bytes, so an int after it makes the
// second half integer and the hint mixed. Color has no underlying type in its tag and is laid out
// as an int, Small as the char it names.
INSTANTIATE_TEST_SUITE_P(
    HeaderTypes, ValueLayoutTable,
    testing::Values(LayoutCase{"a nested value class and a float", {"Vec2", "float"}, kFloats, 12},
                    LayoutCase{"a nested value class and an int", {"Vec2", "int"}, kMixed, 12},
                    LayoutCase{"an array of a nested value class", {"Vec2[2]"}, kFloats, 16},
                    LayoutCase{"an enum and a float", {"Color", "float"}, kInts, 8},
                    LayoutCase{"an enum of chars", {"Small", "Small"}, kInts, 2},
                    LayoutCase{"a typedef of float", {"Real", "Real"}, kFloats, 8}));

// One member without a layout leaves the whole class unknown, as Widget does after an int. In
// char[65536][65536] the first dimension passes, but the product, 2^32, exceeds the 2^20 elements
// that are counted. A bit-field has no place without the compiler's offset, and Derived is refused
// for its base.
INSTANTIATE_TEST_SUITE_P(
    Unknown, ValueLayoutTable,
    testing::Values(
        LayoutCase{"a standard string", {"std::string"}, kUnknown, 0},
        LayoutCase{"a type the header does not declare", {"int", "Widget"}, kUnknown, 0},
        LayoutCase{"a long double", {"long double"}, kUnknown, 0},
        // Universal Ctags leaves out a dimension that is no plain number.
        LayoutCase{"an array of a size computed", {"char[]"}, kUnknown, 0},
        LayoutCase{"a dimension of a name", {"int[2][N]"}, kUnknown, 0},
        LayoutCase{"an array too large to lay out", {"char[65536][65536]"}, kUnknown, 0},
        LayoutCase{"a bit-field", {"unsigned:3"}, kUnknown, 0},
        LayoutCase{"a template", {"std::array<float, 2>"}, kUnknown, 0},
        LayoutCase{"a class with a base", {"Derived"}, kUnknown, 0}));

// What the compiler tells of a member of T: its type as the header and as the compiler
// spell it, and where it lies.
struct CompilerMember {
  std::string type;
  // When this is empty the layout goes by |type|.
  std::string canonical;
  // Counted from the start of T: a member at byte 8 has 64.
  size_t bitOffset;
};

// Facts of T beside its members and bases.
enum Quirk : unsigned {
  kPlain = 0,
  kPolymorphic = 1,
  kHiddenStorage = 2,   // a virtual base, or an anonymous union
  kBranchMembers = 4,   // members that differ in branches of #if
  kOffsetsMissing = 8,  // the first member's offset unknown
};

// |compilerSize| and |compilerAlignment| are put into the model; |hint| and |size| are what must
// come out, with a |size| of 0 where no layout is found.
struct CompilerCase {
  const char* what;
  const char* bases;  // "inherits:" field, empty for none
  std::vector<CompilerMember> members;
  size_t compilerSize, compilerAlignment;
  RegisterHint hint;
  size_t size;
  unsigned quirks = kPlain;
};

void PrintTo(const CompilerCase& c, std::ostream* out) { *out << c.what; }

// Gives |name|'s members, in order, the offsets in bits the compiler gave them.
void SetCompilerLayout(HeaderModel* model, const char* name, size_t size, size_t alignment,
                       const std::vector<size_t>& bitOffsets) {
  // at() throws for a name the model does not have. Offsets are matched to members by position, so
  // |bitOffsets| must not be longer than the member list.
  CppClass& cls = model->m_classes[model->m_classIndex.at(name)];
  cls.m_size = size;
  cls.m_alignment = alignment;
  for (size_t i = 0; i < bitOffsets.size(); ++i) cls.m_variables[i].m_bitOffset = bitOffsets[i];
}

// The layout of T as the clang reader gives it, among the types of kTypes and an empty
// struct Empty, all laid out by the compiler too.
ValueLayout CompilerLayoutOf(const CompilerCase& c) {
  std::string header = std::string(kTypes) + Tag("Empty", "kind:struct") +
                       Tag("T", std::string("kind:struct") + (*c.bases ? "\t" : "") + c.bases);
  for (size_t i = 0; i < c.members.size(); ++i)
    header +=
        Tag("m" + std::to_string(i),
            "kind:member\tstruct:T\ttyperef:typename:" + c.members[i].type + "\taccess:public");
  HeaderModel model = ReadHeaderModel(header);
  SetCompilerLayout(&model, "Vec2", 8, 4, {0, 32});
  SetCompilerLayout(&model, "Empty", 1, 1, {});
  std::vector<size_t> offsets;
  for (const CompilerMember& member : c.members) offsets.push_back(member.bitOffset);
  SetCompilerLayout(&model, "T", c.compilerSize, c.compilerAlignment, offsets);
  // This refers into the model's vector of classes, so no class may be added from here on.
  CppClass& t = model.m_classes[model.m_classIndex.at("T")];
  for (size_t i = 0; i < c.members.size(); ++i)
    t.m_variables[i].m_canonicalType = c.members[i].canonical;
  // With traits present, whether T is polymorphic is read from them and not from its functions, so
  // the quirk needs no virtual method in the header.
  t.m_traits = CppClassTraits{true, true, true, (c.quirks & kPolymorphic) != 0};
  // Hidden storage rules out both the compiler's layout and the one from the header; members that
  // differ in branches rule out only the latter, so that row still gets a layout.
  t.m_hiddenStorage = (c.quirks & kHiddenStorage) != 0;
  t.m_layoutUnknown = (c.quirks & kBranchMembers) != 0;
  // This must follow SetCompilerLayout, which gives the first member its offset, and the row must
  // have a member.
  if (c.quirks & kOffsetsMissing) t.m_variables[0].m_bitOffset.reset();
  TypeMapper mapper(model, {});
  return ComputeValueLayout(mapper, t);
}

class CompilerLayoutTable : public testing::TestWithParam<CompilerCase> {};

TEST_P(CompilerLayoutTable, PlacesMembersWhereTheCompilerSays) {
  ValueLayout layout = CompilerLayoutOf(GetParam());
  EXPECT_EQ(layout.m_hint, GetParam().hint);
  EXPECT_EQ(layout.m_size, GetParam().size);
  EXPECT_EQ(layout.m_compilerLayout, GetParam().hint != kUnknown);
}

// The int:4 at bit 68 covers byte 8 alone, since its end is (68 + 4 + 7) / 8 = 9, and makes the
// second half integer. The packed double stays at byte 4 and ends at 12, where its alignment would
// have moved it to 8. One float in a class of 16 bytes leaves padding, which does not spoil the
// float hint. With virtual functions a pointer fills bytes 0 to 7 as integer, and the float at 8
// makes the class mixed.
INSTANTIATE_TEST_SUITE_P(
    Compiler, CompilerLayoutTable,
    testing::Values(
        CompilerCase{"a base of floats and a float",
                     "inherits:Vec2",
                     {{"float", "", 64}},
                     12,
                     4,
                     kFloats,
                     12},
        CompilerCase{
            "a base of floats and an int", "inherits:Vec2", {{"int", "", 64}}, 12, 4, kMixed, 12},
        CompilerCase{"an empty base", "inherits:Empty", {{"float", "", 0}}, 4, 4, kFloats, 4},
        CompilerCase{"a base and no members", "inherits:Vec2", {}, 8, 4, kFloats, 8},
        CompilerCase{
            "a nested class", "", {{"Vec2", "", 0}, {"double", "", 64}}, 16, 8, kFloats, 16},
        CompilerCase{"bit-fields",
                     "",
                     {{"unsigned int:3", "", 0}, {"unsigned int:5", "", 3}},
                     4,
                     4,
                     kInts,
                     4},
        // The second half holds a bit-field and no float.
        CompilerCase{"a double and a bit-field",
                     "",
                     {{"double", "", 0}, {"int:4", "", 68}},
                     16,
                     8,
                     kMixed,
                     16},
        CompilerCase{"a member that only the canonical spelling names",
                     "",
                     {{"Scalar", "float", 0}, {"Scalar", "float", 32}},
                     8,
                     4,
                     kFloats,
                     8},
        CompilerCase{"members that differ in branches of #if",
                     "",
                     {{"float", "", 0}, {"float", "", 32}},
                     8,
                     4,
                     kFloats,
                     8,
                     kBranchMembers},
        CompilerCase{
            "members that share bytes", "", {{"float", "", 0}, {"int", "", 0}}, 4, 4, kInts, 4},
        CompilerCase{
            "a packed double", "", {{"float", "", 0}, {"double", "", 32}}, 12, 1, kFloats, 12},
        CompilerCase{
            "an alignment the types do not show", "", {{"float", "", 0}}, 16, 16, kFloats, 16},
        CompilerCase{
            "virtual functions", "", {{"float", "", 64}}, 16, 8, kMixed, 16, kPolymorphic}));

// A missing offset sends T to the layout from the header, which its base then rules out; without
// the base that row would get a layout. A double in a class of 4 bytes marks 8 bytes, more than
// the compiler's size, so the result is dropped. Two bases, or a base beside virtual functions,
// are refused at once.
INSTANTIATE_TEST_SUITE_P(
    CompilerUnknown, CompilerLayoutTable,
    testing::Values(
        CompilerCase{"two bases", "inherits:Vec2,Empty", {{"float", "", 64}}, 12, 4, kUnknown, 0},
        CompilerCase{"a base and virtual functions",
                     "inherits:Vec2",
                     {{"float", "", 128}},
                     24,
                     8,
                     kUnknown,
                     0,
                     kPolymorphic},
        CompilerCase{"storage the model leaves out",
                     "",
                     {{"float", "", 0}},
                     8,
                     4,
                     kUnknown,
                     0,
                     kHiddenStorage},
        CompilerCase{"a member whose offset is unknown",
                     "inherits:Vec2",
                     {{"float", "", 64}},
                     12,
                     4,
                     kUnknown,
                     0,
                     kOffsetsMissing},
        CompilerCase{"a member wider than the class", "", {{"double", "", 0}}, 4, 4, kUnknown, 0},
        CompilerCase{"a type neither spelling names", "", {{"Scalar", "", 0}}, 4, 4, kUnknown, 0}));

TEST(ComputeValueLayout, SkipsStaticMembers) {
  HeaderModel model = ReadHeaderModel(
      Tag("T", "kind:struct") +
      Tag("s", "kind:member\tstruct:T\ttyperef:typename:double\taccess:public\tproperties:static") +
      Tag("i", "kind:member\tstruct:T\ttyperef:typename:int\taccess:public"));
  TypeMapper mapper(model, {});
  // Were the static double counted, T would have 16 bytes and a mixed hint.
  ValueLayout layout = ComputeValueLayout(mapper, model.m_classes[0]);
  EXPECT_EQ(layout.m_hint, kInts);
  EXPECT_EQ(layout.m_size, 4u);
}

TEST(ComputeValueLayout, KnowsNothingOfAClassWithBases) {
  HeaderModel model = ReadHeaderModel(kTypes);
  TypeMapper mapper(model, {});
  ValueLayout layout = ComputeValueLayout(mapper, *model.FindClass("Derived"));
  EXPECT_EQ(layout.m_hint, kUnknown);
  EXPECT_EQ(layout.m_size, 0u);
}

// A misread header may nest classes in each other: A holds a B, B holds an A and a
// string. No layout is known, and the string is found through the loop however it
// is entered.
TEST(ComputeValueLayout, FindsWhatClassesThatHoldEachOtherCopyThroughCode) {
  auto member = [](const char* name, const char* owner, const char* type) {
    return Tag(name, std::string("kind:member\tstruct:") + owner + "\ttyperef:typename:" + type +
                         "\taccess:public");
  };
  // From A the search enters B, passes over A as already open and finds s. From B it gets nothing
  // through A, whose members lead back to B, and then finds s itself. Two members of the same
  // class on either side would double the paths at each step if open classes were searched again.
  HeaderModel model = ReadHeaderModel(
      Tag("A", "kind:struct") + member("b1", "A", "B") + member("b2", "A", "B") +
      Tag("B", "kind:struct") + member("a1", "B", "A") + member("a2", "B", "A") +
      member("s", "B", "std::string") + Tag("C", "kind:struct") + member("c", "C", "C"));
  TypeMapper mapper(model, {});
  for (const char* name : {"A", "B"}) {
    ValueLayout layout = ComputeValueLayout(mapper, *model.FindClass(name));
    EXPECT_EQ(layout.m_hint, kUnknown) << name;
    EXPECT_TRUE(layout.m_nonTrivial) << name;
  }
  // C leads only to itself, so it has no layout, but nothing in it copies through code either.
  ValueLayout self = ComputeValueLayout(mapper, *model.FindClass("C"));
  EXPECT_EQ(self.m_hint, kUnknown);
  EXPECT_FALSE(self.m_nonTrivial);
}

// Only the two pure kinds have a flag; the other hints give "0", which changes nothing when flags
// are combined with a bitwise or.
TEST(RegisterHintFlag, NamesTheEnginesFlagOrNone) {
  EXPECT_STREQ(RegisterHintFlag(kInts), "asOBJ_APP_CLASS_ALLINTS");
  EXPECT_STREQ(RegisterHintFlag(kFloats), "asOBJ_APP_CLASS_ALLFLOATS");
  EXPECT_STREQ(RegisterHintFlag(kMixed), "0");
  EXPECT_STREQ(RegisterHintFlag(kNone), "0");
  EXPECT_STREQ(RegisterHintFlag(kUnknown), "0");
}

}  // namespace
}  // namespace tolvane
