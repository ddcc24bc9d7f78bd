/*
 * Checks what C++ type spellings become as script declarations, using a small header given as
 * ctags text. In the table part, each row sends one spelling and one use through a fresh Mapping,
 * which reads the text into a model and builds a mapper over it; the script text, the refusal
 * reason and Mapped() are then compared. The tests after the tables look at the rest of an answer:
 * the C++ spelling, the header types it mentions, platform marks, passing and conversion. Those on
 * name lookup, kept answers and the compiler's spelling build models of their own, because they
 * need names that the common header lacks. No test shares a mapper with another.
 */
#include "as2/script_type_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

// The types of one header, in the form Universal Ctags reports them:
//   namespace geo {
//   enum Color { kRed };
//   enum class Small : std::uint8_t { kTiny };
//   struct Point { float x; };                          // registered as a value type
//   class Shed { public: void AddRef(); void Release(); };  // a counted reference type
//   class Window { public: virtual ~Window(); };         // an uncounted reference type
//   class Hidden {};                                     // in the header, not registered
//   typedef Point Pt;
//   typedef Shed *ShedPtr;
//   typedef unsigned int Count;
//   typedef std::vector<std::string> Names;
//   typedef std::string Text;
//   typedef std::size_t Size;
//   }
const char kHeader[] =
    "geo\tg.h\t1;\"\tkind:namespace\n"
    "Color\tg.h\t2;\"\tkind:enum\tnamespace:geo\n"
    "kRed\tg.h\t2;\"\tkind:enumerator\tenum:geo::Color\taccess:public\n"
    "Small\tg.h\t3;\"\tkind:enum\tnamespace:geo\ttyperef:typename:std::uint8_t\t"
    "properties:scopedenum\n"
    "Point\tg.h\t4;\"\tkind:struct\tnamespace:geo\n"
    "x\tg.h\t4;\"\tkind:member\tstruct:geo::Point\ttyperef:typename:float\taccess:public\n"
    "Shed\tg.h\t5;\"\tkind:class\tnamespace:geo\n"
    "Window\tg.h\t6;\"\tkind:class\tnamespace:geo\n"
    "Hidden\tg.h\t7;\"\tkind:class\tnamespace:geo\n"
    "Pt\tg.h\t8;\"\tkind:typedef\tnamespace:geo\ttyperef:typename:Point\n"
    "ShedPtr\tg.h\t9;\"\tkind:typedef\tnamespace:geo\ttyperef:typename:Shed *\n"
    "Count\tg.h\t10;\"\tkind:typedef\tnamespace:geo\ttyperef:typename:unsigned int\n"
    "Names\tg.h\t11;\"\tkind:typedef\tnamespace:geo\t"
    "typeref:typename:std::vector<std::string>\n"
    "Text\tg.h\t12;\"\tkind:typedef\tnamespace:geo\ttyperef:typename:std::string\n"
    "Size\tg.h\t13;\"\tkind:typedef\tnamespace:geo\ttyperef:typename:std::size_t\n";

// Owns a model together with the mapper that reads it. The mapper keeps a reference to the model,
// so a copied Mapping would hold a mapper that still points at the first one's model; the tests
// use it in place.
class Mapping {
 public:
  // The braces follow RegisteredType's field order: enum or not, object kind, narrow. For enums
  // the kind is a filler, as that field is for classes. geo::Hidden is left out on purpose: the
  // model knows it but the engine does not, which is what gives the reason "which is not
  // registered". The narrow flag of geo::Small is set by hand here.
  Mapping()
      : m_model(ReadHeaderModel(kHeader)),
        m_mapper(m_model, {{"geo::Color", {true, ObjectKind::kValue, false}},
                           {"geo::Small", {true, ObjectKind::kValue, true}},
                           {"geo::Point", {false, ObjectKind::kValue, false}},
                           {"geo::Shed", {false, ObjectKind::kCountedReference, false}},
                           {"geo::Window", {false, ObjectKind::kUncountedReference, false}}}) {}

  // |type| as written inside namespace geo, for a declaration registered there.
  MappedType Map(const std::string& type, TypeUse use) const {
    // Returns a copy, although the mapper hands out a reference into its own store. The table test
    // calls this on a temporary Mapping, whose mapper is gone by the end of the statement, so a
    // reference would dangle there.
    return m_mapper.Map(type, "geo", use, "geo");
  }
  // For tests that vary the scope or the script namespace, both of which Map above fixes to "geo".
  // The reference is good for as long as this Mapping lives.
  const TypeMapper& mapper() const { return m_mapper; }

 private:
  // Must stay declared before m_mapper: members are constructed in declaration order, and the
  // mapper's constructor is given this model by reference.
  HeaderModel m_model;
  TypeMapper m_mapper;
};

constexpr TypeUse kParameter = TypeUse::kParameter;
constexpr TypeUse kReturn = TypeUse::kReturn;
constexpr TypeUse kProperty = TypeUse::kProperty;

// One table row. Exactly one of script and reason is filled in, because a type is either mapped or
// refused with a reason; the test compares both, so a row also states that the other one is empty.
struct MappingCase {
  const char* cpp;
  TypeUse use;
  const char* script;  // empty when the type is left out
  const char* reason;  // empty when it is mapped
};

// GoogleTest finds this by argument-dependent lookup when it names a failing row, so it has to
// stay in the namespace of MappingCase. Without it the row would be printed as raw bytes.
void PrintTo(const MappingCase& c, std::ostream* out) {
  // Indexed by the enumerator's value, so the order must be that of TypeUse: kParameter is 0,
  // kReturn 1, kProperty 2. A new enumerator needs its word here, or the index runs past the end.
  const char* uses[] = {"parameter", "return", "property"};
  *out << c.cpp << " as " << uses[static_cast<int>(c.use)];
}

// Carries no state. The tables below each instantiate this one suite under their own prefix, so a
// failure tells which group of types it belongs to.
class ScriptTypeMappingTable : public testing::TestWithParam<MappingCase> {};

// Runs once for each row of each table below.
TEST_P(ScriptTypeMappingTable, GivesTheScriptDeclarationOrWhyNot) {
  const MappingCase& c = GetParam();
  // A new mapper for each row means that no answer kept from another row can influence this one.
  MappedType mapped = Mapping().Map(c.cpp, c.use);
  // These are EXPECT and not ASSERT checks, so a wrong row shows its script text and its reason
  // together, which usually tells at once which rule took effect.
  EXPECT_EQ(mapped.m_script, c.script);
  EXPECT_EQ(mapped.m_reason, c.reason);
  // Derives the expected flag from the row: an empty script text starts with its terminator, so a
  // refused type must answer false.
  EXPECT_EQ(mapped.Mapped(), c.script[0] != '\0');
}

// Several spellings of one C++ type have to meet in one script type: "short" and "short int" both
// give int16, "signed" gives int, "unsigned" gives uint. The last three rows are built-in types
// with no script counterpart; they are refused with their own name in the reason, not rounded to a
// near type such as double.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ScriptTypeMappingTable,
    testing::Values(
        MappingCase{"bool", kParameter, "bool", ""}, MappingCase{"bool", kReturn, "bool", ""},
        MappingCase{"bool", kProperty, "bool", ""},
        // "char" is taken as signed, as where the engine calls natively.
        MappingCase{"char", kParameter, "int8", ""},
        MappingCase{"signed char", kParameter, "int8", ""},
        MappingCase{"unsigned char", kParameter, "uint8", ""},
        MappingCase{"short", kParameter, "int16", ""},
        MappingCase{"short int", kParameter, "int16", ""},
        MappingCase{"unsigned short", kParameter, "uint16", ""},
        MappingCase{"int", kParameter, "int", ""}, MappingCase{"signed", kParameter, "int", ""},
        MappingCase{"unsigned", kParameter, "uint", ""},
        MappingCase{"unsigned int", kReturn, "uint", ""},
        MappingCase{"long long", kParameter, "int64", ""},
        MappingCase{"long long int", kParameter, "int64", ""},
        MappingCase{"unsigned long long", kParameter, "uint64", ""},
        MappingCase{"float", kParameter, "float", ""},
        MappingCase{"double", kProperty, "double", ""},
        MappingCase{"long double", kParameter, "", "long double, which the engine does not know"},
        MappingCase{"wchar_t", kParameter, "", "wchar_t, which the engine does not know"},
        MappingCase{"char16_t", kParameter, "", "char16_t, which the engine does not know"}));

// The std:: prefix makes no difference to these names. The 32-bit ones come out as int and uint,
// the same script names that plain int and unsigned get, while the other widths carry their size.
// std::intptr_t shows that a standard integer name is not accepted merely for being one: it has to
// be among the names the mapper knows.
INSTANTIATE_TEST_SUITE_P(FixedWidthNames, ScriptTypeMappingTable,
                         testing::Values(MappingCase{"int8_t", kParameter, "int8", ""},
                                         MappingCase{"std::int8_t", kParameter, "int8", ""},
                                         MappingCase{"uint8_t", kParameter, "uint8", ""},
                                         MappingCase{"std::uint8_t", kReturn, "uint8", ""},
                                         MappingCase{"int16_t", kParameter, "int16", ""},
                                         MappingCase{"std::uint16_t", kParameter, "uint16", ""},
                                         MappingCase{"int32_t", kParameter, "int", ""},
                                         MappingCase{"std::int32_t", kProperty, "int", ""},
                                         MappingCase{"uint32_t", kParameter, "uint", ""},
                                         MappingCase{"std::uint32_t", kParameter, "uint", ""},
                                         MappingCase{"int64_t", kParameter, "int64", ""},
                                         MappingCase{"std::int64_t", kParameter, "int64", ""},
                                         MappingCase{"uint64_t", kParameter, "uint64", ""},
                                         MappingCase{"std::uint64_t", kReturn, "uint64", ""},
                                         MappingCase{"asUINT", kParameter, "uint", ""},
                                         MappingCase{"asQWORD", kParameter, "uint64", ""},
                                         MappingCase{
                                             "std::intptr_t", kParameter, "",
                                             "std::intptr_t, which the engine does not know"}));

// The script side has these types at 64 bits, with no condition on the machine that runs the test.
// On a platform where long has 32 bits the declaration would not fit, and that is why such answers
// also carry a platform mark, checked in MarksPlatformTypesAndTheStringAddOn.
INSTANTIATE_TEST_SUITE_P(PlatformSizedTypes, ScriptTypeMappingTable,
                         testing::Values(MappingCase{"long", kParameter, "int64", ""},
                                         MappingCase{"long int", kReturn, "int64", ""},
                                         MappingCase{"unsigned long", kParameter, "uint64", ""},
                                         MappingCase{"long unsigned int", kProperty, "uint64", ""},
                                         MappingCase{"size_t", kParameter, "uint64", ""},
                                         MappingCase{"std::size_t", kReturn, "uint64", ""},
                                         MappingCase{"const std::size_t &", kParameter,
                                                     "const uint64 &in", ""},
                                         MappingCase{"ptrdiff_t", kParameter, "int64", ""},
                                         MappingCase{"std::ptrdiff_t", kParameter, "int64", ""}));

// Const on a value is dropped for parameters and returns, where it concerns a copy, but kept for a
// property, where it stops scripts from writing. A const reference parameter gains "in"; a
// returned reference has no direction. A non-const reference is accepted as a return and refused
// as a parameter, and a reference member is refused even when const. Pointers to primitives are
// refused with const as well as without.
INSTANTIATE_TEST_SUITE_P(
    ConstAndReferencesToPrimitives, ScriptTypeMappingTable,
    testing::Values(MappingCase{"const int", kParameter, "int", ""},
                    MappingCase{"const int", kReturn, "int", ""},
                    MappingCase{"const int", kProperty, "const int", ""},
                    MappingCase{"const int &", kParameter, "const int &in", ""},
                    MappingCase{"int const&", kParameter, "const int &in", ""},
                    MappingCase{"const int &", kReturn, "const int &", ""},
                    MappingCase{"int &", kReturn, "int &", ""},
                    MappingCase{"int &", kParameter, "", "a non-const reference to int"},
                    MappingCase{"bool &", kParameter, "", "a non-const reference to bool"},
                    MappingCase{"const float &", kProperty, "", "a reference member"},
                    MappingCase{"int *", kParameter, "", "a pointer to int"},
                    MappingCase{"const double *", kReturn, "", "a pointer to double"},
                    MappingCase{"int &&", kParameter, "", "an rvalue reference"}));

// A C string maps in two places: const char * as a parameter becomes a const string reference, and
// as a return a string by value. As a property it is refused, as are the non-const, unsigned and
// by-reference forms. A bare "string" is not taken for std::string: the header declares no such
// name, so it counts as unknown. Void stands alone only as a return.
INSTANTIATE_TEST_SUITE_P(
    VoidAndText, ScriptTypeMappingTable,
    testing::Values(
        MappingCase{"void", kReturn, "void", ""}, MappingCase{"void", kParameter, "", "void"},
        MappingCase{"void *", kParameter, "", "a void pointer"},
        MappingCase{"const void *", kReturn, "", "a void pointer"},
        MappingCase{"char *", kParameter, "", "a C string (scripts pass text as string)"},
        MappingCase{"const char *", kParameter, "const string &in", ""},
        MappingCase{"const char *", kReturn, "string", ""},
        MappingCase{"char const *", kReturn, "string", ""},
        MappingCase{"const char *", kProperty, "", "a C string (scripts pass text as string)"},
        MappingCase{"char *", kReturn, "", "a C string (scripts pass text as string)"},
        MappingCase{"const char *&", kParameter, "", "a C string (scripts pass text as string)"},
        MappingCase{"const unsigned char *", kParameter, "",
                    "a C string (scripts pass text as string)"},
        MappingCase{"std::string", kParameter, "string", ""},
        MappingCase{"std::string", kReturn, "string", ""},
        MappingCase{"std::string", kProperty, "string", ""},
        MappingCase{"const std::string", kProperty, "const string", ""},
        MappingCase{"const std::string &", kParameter, "const string &in", ""},
        MappingCase{"const std::string &", kReturn, "const string &", ""},
        MappingCase{"std::string &", kParameter, "", "a non-const reference to std::string"},
        MappingCase{"std::string *", kParameter, "", "a pointer to std::string"},
        MappingCase{"std::string &&", kParameter, "", "an rvalue reference"},
        MappingCase{"std::wstring", kParameter, "", "std::wstring, which the engine does not know"},
        MappingCase{"string", kParameter, "", "string, which the engine does not know"}));

// "Color", "geo::Color" and "enum Color" are the same type and give the same declaration. The
// script text is short because it is registered in geo, while the reasons always spell the
// qualified name. Small is refused even by value, on the strength of the narrow flag that Mapping
// registers it with.
INSTANTIATE_TEST_SUITE_P(
    EnumsOfTheHeader, ScriptTypeMappingTable,
    testing::Values(MappingCase{"Color", kParameter, "Color", ""},
                    MappingCase{"Color", kReturn, "Color", ""},
                    MappingCase{"Color", kProperty, "Color", ""},
                    MappingCase{"geo::Color", kParameter, "Color", ""},
                    MappingCase{"enum Color", kParameter, "Color", ""},
                    MappingCase{"const Color &", kParameter, "const Color &in", ""},
                    MappingCase{"Color &", kParameter, "", "a non-const reference to geo::Color"},
                    MappingCase{"Color *", kParameter, "", "a pointer to geo::Color"},
                    MappingCase{
                        "Small", kParameter, "",
                        "geo::Small, which is not 32 bits wide as the engine's enums are"}));

// A pointer to const maps as a parameter, where it becomes the same "const Point &in" as a
// reference and the wrapper passes the address on. The same pointer as a return or property is
// refused. As with primitives, const on a by-value parameter disappears and on a property stays.
INSTANTIATE_TEST_SUITE_P(
    ValueClassesOfTheHeader, ScriptTypeMappingTable,
    testing::Values(MappingCase{"Point", kParameter, "Point", ""},
                    MappingCase{"struct Point", kParameter, "Point", ""},
                    MappingCase{"::geo::Point", kParameter, "Point", ""},
                    MappingCase{"const Point", kParameter, "Point", ""},
                    MappingCase{"const Point &", kParameter, "const Point &in", ""},
                    MappingCase{"Point &", kParameter, "", "a non-const reference to geo::Point"},
                    MappingCase{"Point *", kParameter, "", "a pointer to geo::Point"},
                    MappingCase{"const Point *", kParameter, "const Point &in", ""},
                    MappingCase{"const Point *", kReturn, "", "a pointer to geo::Point"},
                    MappingCase{"const Point *", kProperty, "", "a pointer to geo::Point"},
                    MappingCase{"Point &&", kParameter, "", "an rvalue reference"},
                    MappingCase{"Point", kReturn, "Point", ""},
                    MappingCase{"Point &", kReturn, "Point &", ""},
                    MappingCase{"const Point &", kReturn, "const Point &", ""},
                    MappingCase{"Point", kProperty, "Point", ""},
                    MappingCase{"const Point", kProperty, "const Point", ""},
                    MappingCase{"Point &", kProperty, "", "a reference member"}));

// Both kinds become handles from pointers and are refused by value. Their references carry no
// "in", unlike those of value types. The place of const matters: in "const Shed *" it belongs to
// the object and is kept, in "Shed * const" it belongs to the pointer and is dropped. The kinds
// part at properties, where the uncounted Window maps and the counted Shed does not.
INSTANTIATE_TEST_SUITE_P(
    ReferenceClassesOfTheHeader, ScriptTypeMappingTable,
    testing::Values(
        // Counted: handles travel as auto-handles, which the engine counts around the call.
        MappingCase{"Shed *", kParameter, "Shed@+", ""},
        MappingCase{"Shed *", kReturn, "Shed@+", ""},
        MappingCase{"const Shed *", kParameter, "const Shed@+", ""},
        MappingCase{"Shed * const", kParameter, "Shed@+", ""},
        MappingCase{"Shed &", kParameter, "Shed &", ""},
        MappingCase{"const Shed &", kParameter, "const Shed &", ""},
        MappingCase{"Shed &", kReturn, "Shed &", ""},
        MappingCase{"Shed", kParameter, "",
                    "geo::Shed by value, which is registered as a reference type"},
        MappingCase{"Shed", kReturn, "",
                    "geo::Shed by value, which is registered as a reference type"},
        MappingCase{"Shed *", kProperty, "",
                    "a pointer to counted geo::Shed, which a script's assignment would not count"},
        MappingCase{"Shed &", kProperty, "", "a reference member"},
        MappingCase{"Shed &&", kParameter, "", "an rvalue reference"},
        MappingCase{"Shed **", kParameter, "", "a pointer to a pointer"},
        // The engine would hand the function the object, not the address of a pointer.
        MappingCase{"Shed *&", kParameter, "", "a reference to a pointer"},
        MappingCase{"Shed *&", kReturn, "", "a reference to a pointer"},
        // Uncounted: plain handles; the application owns the objects.
        MappingCase{"Window *", kParameter, "Window@", ""},
        MappingCase{"Window *", kReturn, "Window@", ""},
        MappingCase{"Window *", kProperty, "Window@", ""},
        MappingCase{"const Window *", kReturn, "const Window@", ""},
        MappingCase{"Window &", kParameter, "Window &", ""},
        MappingCase{"Window", kParameter, "",
                    "geo::Window by value, which is registered as a reference type"},
        MappingCase{"Window *&", kParameter, "", "a reference to a pointer"}));

// Typedefs are seen through before the rules apply, so the reasons name the target: "Count &" is
// refused as a reference to unsigned int, "Pt *" as a pointer to geo::Point. Pointers add up
// across the typedef: "ShedPtr *" is Shed **, a pointer to a pointer, and "ShedPtr &" is a
// reference to a pointer.
INSTANTIATE_TEST_SUITE_P(
    TypedefsOfTheHeader, ScriptTypeMappingTable,
    testing::Values(MappingCase{"Count", kParameter, "uint", ""},
                    MappingCase{"const Count &", kParameter, "const uint &in", ""},
                    MappingCase{"Count &", kParameter, "", "a non-const reference to unsigned int"},
                    MappingCase{"Pt", kParameter, "Point", ""},
                    MappingCase{"const Pt &", kParameter, "const Point &in", ""},
                    MappingCase{"geo::Pt", kReturn, "Point", ""},
                    MappingCase{"Pt *", kParameter, "", "a pointer to geo::Point"},
                    MappingCase{"ShedPtr", kParameter, "Shed@+", ""},
                    // The const of "const ShedPtr" is the pointer's, not the Shed's.
                    MappingCase{"const ShedPtr", kParameter, "Shed@+", ""},
                    MappingCase{"ShedPtr *", kParameter, "", "a pointer to a pointer"},
                    MappingCase{"ShedPtr &", kParameter, "", "a reference to a pointer"},
                    MappingCase{"Text", kParameter, "string", ""},
                    MappingCase{"Size", kParameter, "uint64", ""},
                    MappingCase{"Names", kParameter, "", "a template (std::vector<std::string>)"}));

// These rows also fix which reason wins when several could apply. "Hidden *" is refused for not
// being registered, not for its pointer, and "char **" as a pointer to a pointer, not as a C
// string. Widget is nowhere in the header, whereas Hidden is in it but unregistered, hence the two
// wordings. A template is quoted without outer const and reference, its arguments as written.
// Empty text is answered with a reason too.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheEngine, ScriptTypeMappingTable,
    testing::Values(
        MappingCase{"int (*)(int)", kParameter, "", "a function pointer"},
        MappingCase{"void (*)(const char *, ...)", kParameter, "", "a function pointer"},
        MappingCase{"std::vector<int>", kParameter, "", "a template (std::vector<int>)"},
        MappingCase{"const std::vector<Point> &", kParameter, "",
                    "a template (std::vector<Point>)"},
        MappingCase{"Widget", kParameter, "", "Widget, which the engine does not know"},
        MappingCase{"const Widget &", kReturn, "", "Widget, which the engine does not know"},
        MappingCase{"Hidden", kParameter, "", "geo::Hidden, which is not registered"},
        MappingCase{"Hidden *", kParameter, "", "geo::Hidden, which is not registered"},
        MappingCase{"int[4]", kProperty, "", "an array"},
        MappingCase{"char **", kParameter, "", "a pointer to a pointer"},
        MappingCase{"volatile int", kParameter, "", "volatile"},
        MappingCase{"", kParameter, "", "an unknown type"}));

// Scope and script namespace are separate questions: the scope decides which type a name means,
// the namespace only how the script text spells it.
TEST(ScriptTypeMapping, NamesHeaderTypesWholeOutsideTheirOwnNamespace) {
  Mapping mapping;
  EXPECT_EQ(mapping.mapper().Map("Point", "geo", kParameter, "").m_script, "geo::Point");
  // The scope is global here, so the type is found through its written qualification alone.
  EXPECT_EQ(mapping.mapper().Map("const geo::Point &", "", kParameter, "").m_script,
            "const geo::Point &in");
  // The handle suffix goes after the whole qualified name.
  EXPECT_EQ(mapping.mapper().Map("Shed *", "geo", kReturn, "other").m_script, "geo::Shed@+");
  // A namespace that merely begins with the type's own does not count as its own: from
  // "geo::Point" the enum in geo is still written whole.
  EXPECT_EQ(mapping.mapper().Map("Color", "geo", kParameter, "geo::Point").m_script, "geo::Color");
  // Outside namespace geo, "Point" is no type of the header.
  EXPECT_EQ(mapping.mapper().Map("Point", "", kParameter, "").m_reason,
            "Point, which the engine does not know");
}

// Names written inside geo come out qualified, so the C++ text no longer depends on the scope it
// was read in.
TEST(ScriptTypeMapping, SpellsTheCppSideWithTheHeadersQualifiedNames) {
  Mapping mapping;
  EXPECT_EQ(mapping.Map("const Point &", kParameter).m_cpp, "const geo::Point &");
  EXPECT_EQ(mapping.Map("Shed *", kParameter).m_cpp, "geo::Shed *");
  // Built-in types come out in one normal spelling and not in the words of the header.
  EXPECT_EQ(mapping.Map("long unsigned int", kParameter).m_cpp, "unsigned long");
  EXPECT_EQ(mapping.Map("const std::string &", kParameter).m_cpp, "const std::string &");
  // A typedef is named itself, which is valid wherever the header uses it.
  EXPECT_EQ(mapping.Map("const Pt &", kParameter).m_cpp, "const geo::Pt &");
  // The two sides may name different things: the script declaration for Count is uint, while the
  // C++ side keeps the typedef.
  EXPECT_EQ(mapping.Map("Count", kReturn).m_cpp, "geo::Count");
  EXPECT_EQ(mapping.Map("void", kReturn).m_cpp, "void");
}

// The mentions are qualified names whatever the header wrote, in the same form as the keys of the
// registered types.
TEST(ScriptTypeMapping, ListsTheHeaderTypesADeclarationNeeds) {
  Mapping mapping;
  EXPECT_EQ(mapping.Map("const Point &", kParameter).m_mentions,
            std::vector<std::string>{"geo::Point"});
  // The typedef's target is listed and not the typedef, since geo::Point is what has to be
  // registered for the declaration to work.
  EXPECT_EQ(mapping.Map("Pt", kParameter).m_mentions, std::vector<std::string>{"geo::Point"});
  EXPECT_EQ(mapping.Map("Shed *", kParameter).m_mentions, std::vector<std::string>{"geo::Shed"});
  EXPECT_EQ(mapping.Map("Color", kParameter).m_mentions, std::vector<std::string>{"geo::Color"});
  EXPECT_TRUE(mapping.Map("int", kParameter).m_mentions.empty());
  // A refused type lists nothing, even though its text names Point: without a declaration there is
  // nothing to depend on.
  EXPECT_TRUE(mapping.Map("Point &", kParameter).m_mentions.empty());
}

// These marks accompany a mapped type whose declaration relies on something besides the header:
// the size of a platform type, or the string add-on.
TEST(ScriptTypeMapping, MarksPlatformTypesAndTheStringAddOn) {
  Mapping mapping;
  EXPECT_EQ(mapping.Map("long", kParameter).m_platform, PlatformType::kLong);
  EXPECT_EQ(mapping.Map("unsigned long", kParameter).m_platform, PlatformType::kUnsignedLong);
  EXPECT_EQ(mapping.Map("std::size_t", kParameter).m_platform, PlatformType::kSize);
  // The mark survives the typedef: Size stands for std::size_t and is just as dependent on the
  // platform.
  EXPECT_EQ(mapping.Map("Size", kParameter).m_platform, PlatformType::kSize);
  EXPECT_EQ(mapping.Map("ptrdiff_t", kParameter).m_platform, PlatformType::kPointerDifference);
  // The script type is int64, the same as for long, but only long is marked; the script text alone
  // therefore does not tell whether a width was assumed.
  EXPECT_EQ(mapping.Map("long long", kParameter).m_platform, PlatformType::kNone);
  EXPECT_EQ(mapping.Map("std::int64_t", kParameter).m_platform, PlatformType::kNone);
  EXPECT_TRUE(mapping.Map("const std::string &", kParameter).m_needsString);
  EXPECT_TRUE(mapping.Map("Text", kReturn).m_needsString);
  EXPECT_FALSE(mapping.Map("int", kParameter).m_needsString);
}

// The passing follows the form of the declaration more than the type: the same Point is an object
// by value and a reference behind "const &".
TEST(ScriptTypeMapping, TellsHowTheEngineHandsEachValueOver) {
  Mapping mapping;
  EXPECT_EQ(mapping.Map("void", kReturn).m_passing, Passing::kVoid);
  EXPECT_EQ(mapping.Map("int", kParameter).m_passing, Passing::kPrimitive);
  // An enum by value travels in place like an integer, not as an object.
  EXPECT_EQ(mapping.Map("Color", kParameter).m_passing, Passing::kPrimitive);
  EXPECT_EQ(mapping.Map("std::string", kParameter).m_passing, Passing::kObject);
  EXPECT_EQ(mapping.Map("Point", kReturn).m_passing, Passing::kObject);
  EXPECT_EQ(mapping.Map("const Point &", kParameter).m_passing, Passing::kReference);
  EXPECT_EQ(mapping.Map("const std::string &", kParameter).m_passing, Passing::kReference);
  // Even a primitive arrives as an address once it is taken by reference, so a wrapper must not
  // read it in place.
  EXPECT_EQ(mapping.Map("const int &", kParameter).m_passing, Passing::kReference);
  EXPECT_EQ(mapping.Map("Shed &", kParameter).m_passing, Passing::kReference);
  EXPECT_EQ(mapping.Map("Window *", kParameter).m_passing, Passing::kHandle);
  // The bare type loses const and the reference but keeps its qualification.
  EXPECT_EQ(mapping.Map("Point", kParameter).m_bareCpp, "geo::Point");
  EXPECT_EQ(mapping.Map("const std::string &", kParameter).m_bareCpp, "std::string");
}

TEST(ScriptTypeMapping, MarksWhatDefaultValuesAndWrappersDependOn) {
  Mapping mapping;
  EXPECT_TRUE(mapping.Map("Color", kParameter).m_isEnum);
  // By reference the enum flag stays off, although the type behind the reference is an enum; the
  // flag speaks of enums by value.
  EXPECT_FALSE(mapping.Map("const Color &", kParameter).m_isEnum);
  EXPECT_TRUE(mapping.Map("Shed *", kParameter).m_isHandle);
  EXPECT_TRUE(mapping.Map("Window *", kParameter).m_isHandle);
  // Shed is a reference type, yet its reference is no handle: the flag comes from the pointer
  // form, the one that can be null.
  EXPECT_FALSE(mapping.Map("Shed &", kParameter).m_isHandle);
  // Both classes give handles, but only the counted one gives an auto-handle, as there is no count
  // to keep for Window.
  EXPECT_TRUE(mapping.Map("Shed *", kParameter).m_autoHandle);
  EXPECT_FALSE(mapping.Map("Window *", kParameter).m_autoHandle);
  EXPECT_EQ(mapping.Map("Point", kParameter).m_valueClass, "geo::Point");
  // The value class is named by its target, not by the typedef, and returns are covered like
  // parameters.
  EXPECT_EQ(mapping.Map("Pt", kReturn).m_valueClass, "geo::Point");
  // Behind a reference no value is passed, so no value class is noted, though the type is the same
  // Point.
  EXPECT_EQ(mapping.Map("const Point &", kParameter).m_valueClass, "");
}

// What a wrapper converts, and what the C string's stands for: the string add-on.
TEST(ScriptTypeMapping, MarksWhatAWrapperConverts) {
  Mapping mapping;
  MappedType text = mapping.Map("const char *", kParameter);
  EXPECT_EQ(text.m_conversion, Conversion::kCString);
  EXPECT_EQ(text.m_passing, Passing::kReference);
  // The bare type is what the script hands over, a std::string, while m_cpp below is what the C++
  // function takes. The conversion bridges the two.
  EXPECT_EQ(text.m_bareCpp, "std::string");
  EXPECT_EQ(text.m_cpp, "const char *");
  EXPECT_TRUE(text.m_needsString);
  MappedType returned = mapping.Map("const char *", kReturn);
  EXPECT_EQ(returned.m_conversion, Conversion::kCString);
  // In the other direction the result is a string by value, so the same conversion goes with
  // another passing than for the parameter.
  EXPECT_EQ(returned.m_passing, Passing::kObject);
  MappedType address = mapping.Map("const Point *", kParameter);
  EXPECT_EQ(address.m_conversion, Conversion::kAddress);
  EXPECT_EQ(address.m_passing, Passing::kReference);
  EXPECT_EQ(address.m_cpp, "const geo::Point *");
  // The pointer is fed from a reference, so Point does not count as passed by value here either.
  EXPECT_EQ(address.m_valueClass, "");
  EXPECT_EQ(mapping.Map("const Point &", kParameter).m_conversion, Conversion::kNone);
}

TEST(TypeMapper, ResolvesNamesFromTheInnermostScopeOutward) {
  // Three structs named Point, at global scope, in geo and inside geo::Shape, so that each scope
  // has its own right answer.
  HeaderModel model = ReadHeaderModel(
      "Point\tr.h\t1;\"\tkind:struct\n"
      "geo\tr.h\t2;\"\tkind:namespace\n"
      "Point\tr.h\t3;\"\tkind:struct\tnamespace:geo\n"
      "Shape\tr.h\t4;\"\tkind:struct\tnamespace:geo\n"
      "Point\tr.h\t5;\"\tkind:struct\tstruct:geo::Shape\taccess:public\n");
  // Nothing is registered: Resolve looks names up in the header alone. The model is a local
  // declared first, so it outlives the mapper that refers to it.
  TypeMapper mapper(model, {});
  EXPECT_EQ(mapper.Resolve("Point", "geo::Shape"), "geo::Shape::Point");
  EXPECT_EQ(mapper.Resolve("Point", "geo"), "geo::Point");
  EXPECT_EQ(mapper.Resolve("Point", ""), "Point");
  // A leading "::" goes straight to global scope and passes over both inner Points.
  EXPECT_EQ(mapper.Resolve("::Point", "geo::Shape"), "Point");
  // No inner scope holds a geo::Point of its own, so the search moves outward until the name fits
  // as written.
  EXPECT_EQ(mapper.Resolve("geo::Point", "geo::Shape"), "geo::Point");
  EXPECT_EQ(mapper.Resolve("Shape::Point", "geo"), "geo::Shape::Point");
  EXPECT_EQ(mapper.Resolve("Missing", "geo::Shape"), "");
  // Shape exists only in geo. With "::" in front there is no falling back to the current scope, so
  // the answer is empty.
  EXPECT_EQ(mapper.Resolve("::Shape", "geo"), "");
}

// Answers are kept by question: one mapper asked the same text in scopes where it names
// different types, and for different engine namespaces, answers each as asked.
TEST(TypeMapper, AnswersTheSameTextAsEachScopeAndNamespaceReadsIt) {
  HeaderModel model = ReadHeaderModel(
      "geo\tr.h\t1;\"\tkind:namespace\n"
      "Point\tr.h\t2;\"\tkind:struct\tnamespace:geo\n"
      "Shape\tr.h\t3;\"\tkind:struct\tnamespace:geo\n"
      "Point\tr.h\t4;\"\tkind:struct\tstruct:geo::Shape\taccess:public\n");
  // Both Points are registered, so a mix-up would give a wrong declaration and not merely a
  // refusal.
  TypeMapper mapper(model, {{"geo::Point", {false, ObjectKind::kValue, false}},
                            {"geo::Shape::Point", {false, ObjectKind::kValue, false}}});
  // The text and the use are the same in all rows, which leaves scope and namespace to tell them
  // apart. The first two rows share the namespace and the first and third the scope, so a key that
  // left out either one would return another row's answer.
  const struct {
    const char* scope;
    const char* scriptNamespace;
    const char* script;
  } kQuestions[] = {
      {"geo", "geo", "Point"},
      {"geo::Shape", "geo", "geo::Shape::Point"},
      {"geo", "", "geo::Point"},
      {"geo::Shape", "geo::Shape", "Point"},
      {"", "", ""},  // no Point outside namespace geo
  };
  // The first round works the answers out and the second asks again once all of them are kept, so
  // a later question that disturbed an earlier answer would show there.
  for (int round = 0; round < 2; ++round)
    for (const auto& q : kQuestions)
      EXPECT_EQ(mapper.Map("Point", q.scope, TypeUse::kParameter, q.scriptNamespace).m_script,
                q.script)
          << "in " << q.scope << " for " << q.scriptNamespace << ", round " << round;
  // A built-in type reads the same from any scope, so these two questions must agree.
  EXPECT_EQ(mapper.Map("float", "geo::Shape", TypeUse::kParameter, "geo::Shape").m_script, "float");
  EXPECT_EQ(mapper.Map("float", "", TypeUse::kParameter, "").m_script, "float");
}

// A type the header names through another header's typedef is the one the compiler
// spells, where the reader knows it; the header's own spelling wins where it maps.
TEST(TypeMapper, FallsBackOnTheCompilersSpellingOfAType) {
  // The model declares just the namespace. Uint8 is deliberately absent, as it is when the typedef
  // comes from another header.
  HeaderModel model = ReadHeaderModel("sf\tr.h\t1;\"\tkind:namespace\n");
  TypeMapper mapper(model, {});
  // The written name is unknown, so the second spelling is mapped and provides the C++ text as
  // well as the script text.
  MappedType byte = mapper.Map("Uint8", "unsigned char", "sf", TypeUse::kParameter, "sf");
  EXPECT_EQ(byte.m_script, "uint8");
  EXPECT_EQ(byte.m_cpp, "unsigned char");
  MappedType pointer =
      mapper.Map("const Uint8 *", "const unsigned char *", "sf", TypeUse::kParameter, "sf");
  // The fallback obeys the same rules as any other spelling: const unsigned char * is refused as a
  // C string, so the second attempt does not help.
  EXPECT_FALSE(pointer.Mapped()) << pointer.m_script;
  EXPECT_EQ(mapper.Map("int", "int", "sf", TypeUse::kReturn, "sf").m_script, "int");
  // An empty second spelling leaves nothing to fall back on, and the refusal of the written name
  // stands.
  MappedType unknown = mapper.Map("Uint8", "", "sf", TypeUse::kParameter, "sf");
  EXPECT_FALSE(unknown.Mapped());
  EXPECT_EQ(unknown.m_reason, "Uint8, which the engine does not know");
  // Neither spelling maps: the header's reason is the one given.
  MappedType neither = mapper.Map("Handle", "void *", "sf", TypeUse::kParameter, "sf");
  // Mapped by itself, void * would be refused as "a void pointer"; that reason must not replace
  // the one for the name the header uses.
  EXPECT_EQ(neither.m_reason, "Handle, which the engine does not know");
}

// The qualifier is dropped when everything before the last name equals the script namespace, and
// not on a mere common beginning.
TEST(ScriptTypeName, IsUnqualifiedOnlyInItsOwnNamespace) {
  EXPECT_EQ(ScriptTypeName("geo::Point", "geo"), "Point");
  EXPECT_EQ(ScriptTypeName("geo::Point", ""), "geo::Point");
  // The namespace here is the type's own name and not the one that contains it, so the name stays
  // whole.
  EXPECT_EQ(ScriptTypeName("geo::Point", "geo::Point"), "geo::Point");
  // A class can be the enclosing scope just as a namespace can.
  EXPECT_EQ(ScriptTypeName("geo::Point::Inner", "geo::Point"), "Inner");
  EXPECT_EQ(ScriptTypeName("Point", ""), "Point");
  // A global type has no qualifier to add, so its name is the same seen from any namespace.
  EXPECT_EQ(ScriptTypeName("Point", "geo"), "Point");
}

}  // namespace
}  // namespace tolvane
