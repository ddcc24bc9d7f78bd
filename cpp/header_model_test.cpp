/*
 * Feeds short tag listings to ReadHeaderModel and checks the model that comes back, then checks
 * the name helpers and the two ways of resolving a type name. The listings are constant strings or
 * literals inside a test; each reader and resolver test builds its own model from one, so no test
 * depends on another or on the order they run in. No ctags process is started. Since members,
 * enumerators and scopes are tied together by the qualified names in the tag fields, changing a
 * scope in a listing changes what several tests count. Tests that share a listing also guard each
 * other: a tag put in the wrong vector breaks the exact sizes asserted elsewhere.
 */
#include "cpp/header_model.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

// ctags-universal 5.9 with UniversalCtagsArguments on this header:
//   namespace outer { namespace inner {
//   struct Node {
//     struct Leaf { int weight; };
//     enum Side { kLeft, kRight };
//     int Count(int depth) const;
//     int Count(int depth);
//     static Node* root;
//    protected:
//     void Touch();
//   };
//   int Node::Count(int level) const { return level; }
//   }
//   typedef inner::Node NodeAlias;
//   using Callback = void (*)(int);
//   extern double g_scale;
//   double g_scale = 1.0;
//   int Top();
//   }
//   void Stranger::Method() {}
//   int Stranger::count = 0;
const char kNested[] =
    "outer\tmodel.h\t1;\"\tkind:namespace\n"
    "inner\tmodel.h\t1;\"\tkind:namespace\tnamespace:outer\n"
    "Node\tmodel.h\t2;\"\tkind:struct\tnamespace:outer::inner\n"
    "Leaf\tmodel.h\t3;\"\tkind:struct\tstruct:outer::inner::Node\taccess:public\n"
    "weight\tmodel.h\t3;\"\tkind:member\tstruct:outer::inner::Node::Leaf\t"
    "typeref:typename:int\taccess:public\n"
    "Side\tmodel.h\t4;\"\tkind:enum\tstruct:outer::inner::Node\taccess:public\n"
    "kLeft\tmodel.h\t4;\"\tkind:enumerator\tenum:outer::inner::Node::Side\taccess:public\n"
    "kRight\tmodel.h\t4;\"\tkind:enumerator\tenum:outer::inner::Node::Side\taccess:public\n"
    "Count\tmodel.h\t5;\"\tkind:prototype\tstruct:outer::inner::Node\ttyperef:typename:int\t"
    "access:public\tsignature:(int depth) const\tproperties:const\n"
    "Count\tmodel.h\t6;\"\tkind:prototype\tstruct:outer::inner::Node\ttyperef:typename:int\t"
    "access:public\tsignature:(int depth)\n"
    "root\tmodel.h\t7;\"\tkind:member\tstruct:outer::inner::Node\ttyperef:typename:Node *\t"
    "access:public\tproperties:static\n"
    "Touch\tmodel.h\t9;\"\tkind:prototype\tstruct:outer::inner::Node\ttyperef:typename:void\t"
    "access:protected\tsignature:()\n"
    "Count\tmodel.h\t11;\"\tkind:function\tclass:outer::inner::Node\ttyperef:typename:int\t"
    "signature:(int level) const\tproperties:const\n"
    "NodeAlias\tmodel.h\t13;\"\tkind:typedef\tnamespace:outer\ttyperef:typename:inner::Node\n"
    "Callback\tmodel.h\t14;\"\tkind:typedef\tnamespace:outer\n"
    "g_scale\tmodel.h\t15;\"\tkind:externvar\tnamespace:outer\ttyperef:typename:double\t"
    "properties:extern\n"
    "g_scale\tmodel.h\t16;\"\tkind:variable\tnamespace:outer\ttyperef:typename:double\n"
    "Top\tmodel.h\t17;\"\tkind:prototype\tnamespace:outer\ttyperef:typename:int\tsignature:()\n"
    "Method\tmodel.h\t19;\"\tkind:function\tclass:Stranger\ttyperef:typename:void\t"
    "signature:()\n"
    "count\tmodel.h\t20;\"\tkind:member\tclass:Stranger\ttyperef:typename:int\n";

// Node's tag gives its scope as "namespace:outer::inner" and Leaf's as
// "struct:outer::inner::Node". The joined name has the same form in both cases, so m_scopeIsClass
// is what tells a nested class from one in a namespace.
TEST(ReadHeaderModel, QualifiesNestedClassesAndKeepsThemAfterTheirOwner) {
  HeaderModel model = ReadHeaderModel(kNested);
  ASSERT_EQ(model.m_classes.size(), 2u);
  EXPECT_EQ(model.m_classes[0].QualifiedName(), "outer::inner::Node");
  EXPECT_TRUE(model.m_classes[0].m_struct);
  EXPECT_FALSE(model.m_classes[0].m_scopeIsClass);
  EXPECT_EQ(model.m_classes[1].QualifiedName(), "outer::inner::Node::Leaf");
  EXPECT_EQ(model.m_classes[1].m_scope, "outer::inner::Node");
  EXPECT_TRUE(model.m_classes[1].m_scopeIsClass);
  // Compares addresses, not contents: a lookup points into m_classes itself, so the pointer lasts
  // only as long as the model and its vector stay as they are.
  EXPECT_EQ(model.FindClass("outer::inner::Node::Leaf"), &model.m_classes[1]);
  EXPECT_EQ(model.FindClass("Leaf"), nullptr);
  // The tag for the second namespace says only "inner" with scope "outer"; the list must hold the
  // joined name. That is also why IsNamespace rejects the bare "inner" below.
  EXPECT_EQ(model.m_namespaces, (std::vector<std::string>{"outer", "outer::inner"}));
  EXPECT_TRUE(model.IsNamespace("outer::inner"));
  EXPECT_FALSE(model.IsNamespace("inner"));
}

// Count has three tags: two prototypes under "struct:outer::inner::Node" and a definition under
// "class:outer::inner::Node". The definition must be matched to its prototype although the scope
// keyword and the parameter name differ and it has no access field.
TEST(ReadHeaderModel, CountsAPrototypeAndItsDefinitionOnce) {
  HeaderModel model = ReadHeaderModel(kNested);
  const CppClass* node = model.FindClass("outer::inner::Node");
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->m_functions.size(), 3u);
  // The definition names its parameter otherwise; the const overload is another.
  EXPECT_EQ(node->m_functions[0].m_name, "Count");
  // The prototype's spelling stays: "depth", not the "level" of the definition.
  EXPECT_EQ(node->m_functions[0].m_signature, "(int depth) const");
  EXPECT_EQ(node->m_functions[0].m_returnType, "int");
  EXPECT_EQ(node->m_functions[1].m_signature, "(int depth)");
  EXPECT_EQ(node->m_functions[2].m_name, "Touch");
  // Only Touch is protected in this listing, so a reader that left the default of kPublic in place
  // would fail here.
  EXPECT_EQ(node->m_functions[2].m_access, Access::kProtected);
}

TEST(ReadHeaderModel, KeepsDataMembersWithTheirTypeAndStatic) {
  HeaderModel model = ReadHeaderModel(kNested);
  const CppClass* node = model.FindClass("outer::inner::Node");
  ASSERT_NE(node, nullptr);
  // The class holds one data member although the listing has two inside Node's braces: weight
  // carries the scope of Leaf and must go there.
  ASSERT_EQ(node->m_variables.size(), 1u);
  EXPECT_EQ(node->m_variables[0].m_name, "root");
  EXPECT_EQ(node->m_variables[0].m_type, "Node *");
  EXPECT_EQ(node->m_variables[0].m_scope, "outer::inner::Node");
  EXPECT_TRUE(node->m_variables[0].m_static);
  const CppClass* leaf = model.FindClass("outer::inner::Node::Leaf");
  ASSERT_NE(leaf, nullptr);
  ASSERT_EQ(leaf->m_variables.size(), 1u);
  EXPECT_EQ(leaf->m_variables[0].m_name, "weight");
  EXPECT_FALSE(leaf->m_variables[0].m_static);
}

// Method and count have a scope field naming Stranger, but no tag declares that class. They must
// vanish completely, neither creating a class nor ending up among the free functions and variables
// outside classes.
TEST(ReadHeaderModel, DropsMembersOfClassesTheOutputDoesNotDeclare) {
  HeaderModel model = ReadHeaderModel(kNested);
  EXPECT_EQ(model.FindClass("Stranger"), nullptr);
  // These loops would also pass on empty vectors; the tests for Top and g_scale, which read the
  // same listing, assert that exactly one entry of each sort remains.
  for (const CppFunction& function : model.m_functions) EXPECT_NE(function.m_name, "Method");
  for (const CppVariable& variable : model.m_variables) EXPECT_NE(variable.m_name, "count");
}

// Enumerators are separate tags that point to their enum by "enum:outer::inner::Node::Side", so
// they must be gathered under the qualified name and kept in header order.
TEST(ReadHeaderModel, GivesEnumsTheirEnumerators) {
  HeaderModel model = ReadHeaderModel(kNested);
  ASSERT_EQ(model.m_enums.size(), 1u);
  const CppEnum& side = model.m_enums[0];
  EXPECT_EQ(side.QualifiedName(), "outer::inner::Node::Side");
  EXPECT_FALSE(side.m_scoped);
  // The enum's tag has no typeref field, which is how a header that names no underlying type shows
  // up. Color in kMembers is the opposite case.
  EXPECT_EQ(side.m_underlyingType, "");
  EXPECT_EQ(side.m_enumerators, (std::vector<std::string>{"kLeft", "kRight"}));
  EXPECT_EQ(model.FindEnum("outer::inner::Node::Side"), &side);
}

TEST(ReadHeaderModel, KeepsTypedefsWithTheTypeTheyName) {
  HeaderModel model = ReadHeaderModel(kNested);
  const CppTypedef* alias = model.FindTypedef("outer::NodeAlias");
  ASSERT_NE(alias, nullptr);
  // The type stays as the header writes it, relative to the typedef's scope. A caller who wants
  // "outer::inner::Node" has to resolve "inner::Node" from "outer".
  EXPECT_EQ(alias->m_type, "inner::Node");
  EXPECT_EQ(alias->m_scope, "outer");
  // Universal Ctags gives an alias of a function pointer no type.
  const CppTypedef* callback = model.FindTypedef("outer::Callback");
  // A typedef tag without a typeref is still kept, with an empty type, so the name remains known
  // as a type. Code that reads m_type must allow for the empty string.
  ASSERT_NE(callback, nullptr);
  EXPECT_EQ(callback->m_type, "");
}

// g_scale is tagged once as "externvar" and once as "variable", and both kinds must lead to the
// same single entry.
TEST(ReadHeaderModel, CountsAVariableDeclaredExternAndDefinedOnce) {
  HeaderModel model = ReadHeaderModel(kNested);
  // One entry also means that root and weight stayed with their classes and that Stranger's count
  // was dropped.
  ASSERT_EQ(model.m_variables.size(), 1u);
  EXPECT_EQ(model.m_variables[0].m_name, "g_scale");
  EXPECT_EQ(model.m_variables[0].m_scope, "outer");
  EXPECT_EQ(model.m_variables[0].m_type, "double");
}

TEST(ReadHeaderModel, KeepsFreeFunctionsWithTheirNamespace) {
  HeaderModel model = ReadHeaderModel(kNested);
  // Top is the only free function. The definition of Count written outside the class body belongs
  // to Node, and Method belongs to a class without a tag.
  ASSERT_EQ(model.m_functions.size(), 1u);
  EXPECT_EQ(model.m_functions[0].m_name, "Top");
  EXPECT_EQ(model.m_functions[0].m_scope, "outer");
  EXPECT_EQ(model.m_functions[0].m_returnType, "int");
}

// ctags-universal on a header with one class of each sort of member:
//   class Point final {
//    public:
//     Point() = default;
//     Point(const Point&) = delete;
//     virtual ~Point();
//     virtual void Run() = 0;
//     static Point Origin();
//     explicit operator bool() const;
//     template <typename U> void Each(U u);
//   };
//   template <typename T> class Box { T value; };
//   enum class Color : unsigned char { kRed };
//   union Bits { int i; float f; };
const char kMembers[] =
    "Point\tp.h\t1;\"\tkind:class\n"
    "Point\tp.h\t3;\"\tkind:prototype\tclass:Point\taccess:public\tsignature:()\t"
    "properties:default\n"
    "Point\tp.h\t4;\"\tkind:prototype\tclass:Point\taccess:public\tsignature:(const Point &)\t"
    "properties:delete\n"
    "~Point\tp.h\t5;\"\tkind:prototype\tclass:Point\taccess:public\tsignature:()\t"
    "properties:virtual\n"
    "Run\tp.h\t6;\"\tkind:prototype\tclass:Point\ttyperef:typename:void\taccess:public\t"
    "signature:()\tproperties:pure,virtual\n"
    "Origin\tp.h\t7;\"\tkind:prototype\tclass:Point\ttyperef:typename:Point\taccess:public\t"
    "signature:()\tproperties:static\n"
    "operator bool\tp.h\t8;\"\tkind:prototype\tclass:Point\taccess:public\tsignature:() const\t"
    "properties:const,explicit\n"
    "Each\tp.h\t9;\"\tkind:prototype\tclass:Point\ttyperef:typename:void\taccess:public\t"
    "signature:(U u)\ttemplate:<typename U>\n"
    "Box\tp.h\t11;\"\tkind:class\ttemplate:<typename T>\n"
    "value\tp.h\t11;\"\tkind:member\tclass:Box\ttyperef:typename:T\taccess:private\n"
    "Color\tp.h\t12;\"\tkind:enum\ttyperef:typename:unsigned char\tproperties:scopedenum\n"
    "kRed\tp.h\t12;\"\tkind:enumerator\tenum:Color\taccess:public\n"
    "Bits\tp.h\t13;\"\tkind:union\n"
    "i\tp.h\t13;\"\tkind:member\tunion:Bits\ttyperef:typename:int\taccess:public\n";

// The flags are read by position, so this relies on header order: default constructor, copy
// constructor, destructor, Run, Origin, operator bool, Each. The two constructors share a name and
// stay apart by signature.
TEST(ReadHeaderModel, ReadsTheFactsOfEachMemberFunctionFromItsProperties) {
  HeaderModel model = ReadHeaderModel(kMembers);
  const CppClass* point = model.FindClass("Point");
  ASSERT_NE(point, nullptr);
  ASSERT_EQ(point->m_functions.size(), 7u);
  const std::vector<CppFunction>& f = point->m_functions;
  EXPECT_FALSE(f[0].m_deleted);
  EXPECT_TRUE(f[1].m_deleted);
  EXPECT_EQ(f[2].m_name, "~Point");
  EXPECT_TRUE(f[2].m_virtual);
  // The destructor has "virtual" alone while Run has "pure,virtual", so the pair shows that the
  // list is split at its commas and each word sets its own flag.
  EXPECT_FALSE(f[2].m_pure);
  EXPECT_TRUE(f[3].m_virtual);
  EXPECT_TRUE(f[3].m_pure);
  EXPECT_TRUE(f[4].m_static);
  EXPECT_FALSE(f[4].m_virtual);
  EXPECT_EQ(f[5].m_name, "operator bool");
  EXPECT_TRUE(f[5].m_explicit);
  // A conversion operator has no typeref in its tag; the target type is only in the name,
  // "operator bool".
  EXPECT_EQ(f[5].m_returnType, "");
  // Being a template comes from the separate "template:" field, not from the properties. The line
  // after checks that the neighbouring function does not pick it up.
  EXPECT_TRUE(f[6].m_template);
  EXPECT_FALSE(f[5].m_template);
}

// Debian's Universal Ctags 5.9 and the 6.2 that the Windows release carries on this
// header; 6.2 adds "constexpr" to the properties and differs in nothing else:
//   struct Size {
//     constexpr Size() noexcept;
//     constexpr explicit Size(int w) : w(w) {}
//     constexpr inline int Width() const noexcept;
//     static constexpr Size Zero() { return Size(); }
//     static constexpr int kMax = 9;
//     int w;
//   };
//   constexpr bool operator==(Size a, Size b) { return a.w == b.w; }
const char kConstexpr59[] =
    "Size\tsize.h\t1;\"\tkind:struct\tend:8\n"
    "Size\tsize.h\t2;\"\tkind:prototype\tstruct:Size\taccess:public\tsignature:()\tend:2\n"
    "Size\tsize.h\t3;\"\tkind:function\tstruct:Size\taccess:public\tsignature:(int w)\tend:3\t"
    "properties:explicit\n"
    "Width\tsize.h\t4;\"\tkind:prototype\tstruct:Size\ttyperef:typename:int\taccess:public\t"
    "signature:() const\tend:4\tproperties:const,inline\n"
    "Zero\tsize.h\t5;\"\tkind:function\tstruct:Size\ttyperef:typename:Size\taccess:public\t"
    "signature:()\tend:5\tproperties:static\n"
    "kMax\tsize.h\t6;\"\tkind:member\tstruct:Size\ttyperef:typename:int\taccess:public\tend:6\t"
    "properties:static\n"
    "w\tsize.h\t7;\"\tkind:member\tstruct:Size\ttyperef:typename:int\taccess:public\tend:7\n"
    "operator ==\tsize.h\t9;\"\tkind:function\ttyperef:typename:bool\tsignature:(Size a,Size b)\t"
    "end:9\n";
// "constexpr" stands alone for the default constructor and operator ==, and comes last in a list
// for the others. A reader that compared the whole field with "explicit" or "static" would pass on
// the first listing and fail on this one.
const char kConstexpr62[] =
    "Size\tsize.h\t1;\"\tkind:struct\tend:8\n"
    "Size\tsize.h\t2;\"\tkind:prototype\tstruct:Size\taccess:public\tsignature:()\tend:2\t"
    "properties:constexpr\n"
    "Size\tsize.h\t3;\"\tkind:function\tstruct:Size\taccess:public\tsignature:(int w)\tend:3\t"
    "properties:explicit,constexpr\n"
    "Width\tsize.h\t4;\"\tkind:prototype\tstruct:Size\ttyperef:typename:int\taccess:public\t"
    "signature:() const\tend:4\tproperties:const,inline,constexpr\n"
    "Zero\tsize.h\t5;\"\tkind:function\tstruct:Size\ttyperef:typename:Size\taccess:public\t"
    "signature:()\tend:5\tproperties:static,constexpr\n"
    "kMax\tsize.h\t6;\"\tkind:member\tstruct:Size\ttyperef:typename:int\taccess:public\tend:6\t"
    "properties:static,constexpr\n"
    "w\tsize.h\t7;\"\tkind:member\tstruct:Size\ttyperef:typename:int\taccess:public\tend:7\n"
    "operator ==\tsize.h\t9;\"\tkind:function\ttyperef:typename:bool\tsignature:(Size a,Size b)\t"
    "end:9\tproperties:constexpr\n";

// Linux and Windows must write the same file for a header, so the model takes nothing
// from "constexpr" (a constexpr variable is const, which the written file asks the
// compiler) and reads each other property of a list that holds it.
TEST(ReadHeaderModel, ReadsUniversalCtags62AsItReads59) {
  // Both listings go through the same expectations. A failed ASSERT leaves the whole test, so a
  // fatal failure on the first listing means the second is not tried.
  for (const char* output : {kConstexpr59, kConstexpr62}) {
    // Adds the listing to each failure message; otherwise a failure would not show which of the
    // two it came from.
    SCOPED_TRACE(output);
    HeaderModel model = ReadHeaderModel(output);
    const CppClass* size = model.FindClass("Size");
    ASSERT_NE(size, nullptr);
    const std::vector<CppFunction>& f = size->m_functions;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_FALSE(f[0].m_explicit);
    EXPECT_TRUE(f[1].m_explicit);
    EXPECT_EQ(f[2].m_signature, "() const");
    EXPECT_FALSE(f[2].m_static);
    EXPECT_TRUE(f[3].m_static);
    // A static member counts as a variable of the class like any other, so kMax is entry 0 and w
    // is entry 1. Code that works out a layout has to skip entries with m_static set.
    ASSERT_EQ(size->m_variables.size(), 2u);
    EXPECT_TRUE(size->m_variables[0].m_static);
    EXPECT_EQ(size->m_variables[0].m_type, "int");
    EXPECT_FALSE(size->m_variables[1].m_static);
    // The operator's tag has no scope field at all, which makes it a free function at global
    // scope.
    ASSERT_EQ(model.m_functions.size(), 1u);
    EXPECT_EQ(model.m_functions[0].m_name, "operator ==");
    EXPECT_EQ(model.m_functions[0].m_returnType, "bool");
  }
}

// Each lookup result is asserted to be non-null before its flags are read where a failed lookup
// would otherwise crash the test program, since these lookups return null for an unknown name.
TEST(ReadHeaderModel, MarksTemplatesUnionsAndScopedEnums) {
  HeaderModel model = ReadHeaderModel(kMembers);
  ASSERT_NE(model.FindClass("Box"), nullptr);
  EXPECT_TRUE(model.FindClass("Box")->m_template);
  EXPECT_FALSE(model.FindClass("Point")->m_template);
  ASSERT_NE(model.FindClass("Bits"), nullptr);
  EXPECT_TRUE(model.FindClass("Bits")->m_union);
  // The listing carries a tag for i and none for f, so one member is all the model can hold.
  // Adding a tag to kMembers changes this count.
  ASSERT_EQ(model.FindClass("Bits")->m_variables.size(), 1u);
  ASSERT_NE(model.FindEnum("Color"), nullptr);
  EXPECT_TRUE(model.FindEnum("Color")->m_scoped);
  // The type contains a space, so fields have to be separated at tabs only; splitting at spaces
  // would give "unsigned".
  EXPECT_EQ(model.FindEnum("Color")->m_underlyingType, "unsigned char");
  EXPECT_EQ(model.FindEnum("Color")->m_enumerators, (std::vector<std::string>{"kRed"}));
}

TEST(ReadHeaderModel, KeepsBaseClassesAsTheHeaderNamesThem) {
  HeaderModel model = ReadHeaderModel(
      "Base\tm.h\t1;\"\tkind:struct\n"
      "Derived\tm.h\t2;\"\tkind:class\tinherits:Base,geo::Other\n");
  ASSERT_NE(model.FindClass("Derived"), nullptr);
  // The comma-separated list becomes one entry per base, in order. geo::Other has no tag anywhere
  // in the input and is kept all the same, so a name in m_bases need not lead to a class in the
  // model.
  EXPECT_EQ(model.FindClass("Derived")->m_bases, (std::vector<std::string>{"Base", "geo::Other"}));
  EXPECT_TRUE(model.FindClass("Base")->m_bases.empty());
}

// Its members are those both definitions declare (definition_branches_test.cpp).
TEST(ReadHeaderModel, KeepsTheFirstTagOfAClassDeclaredTwice) {
  // Both definitions declare x as an int and differ only in the class keyword and the access, so x
  // is kept rather than set aside.
  HeaderModel model = ReadHeaderModel(
      "Point\tp.h\t2;\"\tkind:struct\n"
      "x\tp.h\t2;\"\tkind:member\tstruct:Point\ttyperef:typename:int\taccess:public\n"
      "Point\tp.h\t4;\"\tkind:class\n"
      "x\tp.h\t4;\"\tkind:member\tclass:Point\ttyperef:typename:int\taccess:private\n");
  ASSERT_EQ(model.m_classes.size(), 1u);
  EXPECT_TRUE(model.m_classes[0].m_struct);
  ASSERT_EQ(model.m_classes[0].m_variables.size(), 1u);
  EXPECT_EQ(model.m_classes[0].m_variables[0].m_access, Access::kPublic);
}

// "using Base::f;" keeps the base's f in the class, with the access where it stands.
TEST(ReadHeaderModel, ReadsUsingDeclarationsOfAClass) {
  // A using-declaration arrives as a tag of kind "name". The last one has a namespace as its scope
  // instead of a class, so it must not be added to the usings of D.
  HeaderModel model = ReadHeaderModel(
      "D\tu.h\t2;\"\tkind:struct\tinherits:Base\tend:2\n"
      "f\tu.h\t2;\"\tkind:name\tstruct:D\taccess:public\n"
      "g\tu.h\t2;\"\tkind:name\tstruct:D\taccess:private\n"
      "string\tu.h\t3;\"\tkind:name\tnamespace:lib\n");
  ASSERT_EQ(model.m_classes.size(), 1u);
  const std::vector<CppUsing>& usings = model.m_classes[0].m_usings;
  // Two of the three "name" tags belong to D; "string" from namespace lib is left out.
  ASSERT_EQ(usings.size(), 2u);
  EXPECT_EQ(usings[0].m_name, "f");
  EXPECT_EQ(usings[0].m_access, Access::kPublic);
  EXPECT_EQ(usings[1].m_name, "g");
  EXPECT_EQ(usings[1].m_access, Access::kPrivate);
}

// In these lines the carriage return directly follows the last field: "kind:struct" for A and
// "access:public" for x. Left in place, it would turn the kind into one the reader does not know,
// and A would be lost.
TEST(ReadHeaderModel, ReadsCrLfLinesAndStopsAtTheFirstNul) {
  std::string output =
      "A\ta.h\t1;\"\tkind:struct\r\n"
      "x\ta.h\t1;\"\tkind:member\tstruct:A\ttyperef:typename:int\taccess:public\r\n";
  // The length argument is needed: built from the literal alone, the string would end at its first
  // NUL and append nothing.
  output += std::string("\0", 1);
  output += "B\ta.h\t2;\"\tkind:struct\r\n";
  // Passing the std::string keeps its full length, with the NUL and the tag of B behind it, in the
  // string_view. Passing a plain char pointer would cut the text at the NUL before the reader saw
  // it, and the test would prove nothing.
  HeaderModel model = ReadHeaderModel(output);
  ASSERT_EQ(model.m_classes.size(), 1u);
  EXPECT_EQ(model.m_classes[0].m_variables[0].m_type, "int");
  EXPECT_EQ(model.FindClass("B"), nullptr);
}

// Covers two sorts of noise: lines that are not tags at all, such as a notice from ctags, and
// well-formed tags whose kind has no place in the model.
TEST(ReadHeaderModel, SkipsMessagesAndKindsItDoesNotUse) {
  HeaderModel model = ReadHeaderModel(
      "ctags-universal: Notice: No options will be read from files or environment\n"
      "X\tw.h\t1;\"\tkind:macro\n"
      "Later\tw.h\t2;\"\tkind:label\n"
      "garbage line\n"
      "S\tw.h\t3;\"\tkind:struct\n");
  // S comes after all the noise, so finding it shows that the reader skips such lines and goes on
  // instead of stopping at the first one.
  ASSERT_EQ(model.m_classes.size(), 1u);
  EXPECT_EQ(model.m_classes[0].m_name, "S");
  EXPECT_TRUE(model.m_functions.empty());
  EXPECT_TRUE(model.m_variables.empty());
  EXPECT_TRUE(model.m_typedefs.empty());
}

// At global scope no leading "::" is added. The indexes are keyed by this form, so "::Point" and
// "Point" would be different keys.
TEST(QualifiedName, JoinsScopeAndNameOutsideTheGlobalScope) {
  EXPECT_EQ(QualifiedName("geo", "Point"), "geo::Point");
  EXPECT_EQ(QualifiedName("", "Point"), "Point");
}

// The cut is made at the last "::", so "geo::Point::Inner" gives "geo::Point", not "geo". Together
// with UnqualifiedName this undoes QualifiedName.
TEST(ScopeOf, IsTheQualifiedNameWithoutItsLastPart) {
  EXPECT_EQ(ScopeOf("geo::Point::Inner"), "geo::Point");
  EXPECT_EQ(ScopeOf("geo::Point"), "geo");
  EXPECT_EQ(ScopeOf("Point"), "");
}

TEST(UnqualifiedName, IsTheQualifiedNamesLastPart) {
  EXPECT_EQ(UnqualifiedName("geo::Point::Inner"), "Inner");
  // A name written from the global scope loses its leading "::" as well.
  EXPECT_EQ(UnqualifiedName("::Point"), "Point");
  EXPECT_EQ(UnqualifiedName("Point"), "Point");
}

// struct Point;
// namespace geo {
// struct Point;
// struct Shape { struct Point; typedef int Size; enum Side {}; };
// struct Size; struct Side;
// }
const char kScopes[] =
    "Point\tr.h\t1;\"\tkind:struct\n"
    "geo\tr.h\t2;\"\tkind:namespace\n"
    "Point\tr.h\t3;\"\tkind:struct\tnamespace:geo\n"
    "Shape\tr.h\t4;\"\tkind:struct\tnamespace:geo\n"
    "Point\tr.h\t5;\"\tkind:struct\tstruct:geo::Shape\taccess:public\n"
    "Size\tr.h\t6;\"\tkind:typedef\tstruct:geo::Shape\ttyperef:typename:int\taccess:public\n"
    "Side\tr.h\t7;\"\tkind:enum\tstruct:geo::Shape\taccess:public\n"
    "Size\tr.h\t8;\"\tkind:struct\tnamespace:geo\n"
    "Side\tr.h\t9;\"\tkind:struct\tnamespace:geo\n";

// The listing declares Point at three depths, so each answer shows where the search stopped. From
// "geo::Shape" the candidates for "Point" are "geo::Shape::Point", "geo::Point" and "Point", in
// that order, and the first one declared wins.
TEST(HeaderModelResolve, LooksANameUpFromTheInnermostScopeOutward) {
  HeaderModel model = ReadHeaderModel(kScopes);
  constexpr HeaderModel::Names kTypes = HeaderModel::Names::kTypes;
  EXPECT_EQ(model.Resolve("Point", "geo::Shape", kTypes), "geo::Shape::Point");
  EXPECT_EQ(model.Resolve("Point", "geo", kTypes), "geo::Point");
  EXPECT_EQ(model.Resolve("Point", "", kTypes), "Point");
  // The scope itself need not be declared: the search finds no "elsewhere::Point" and goes on to
  // the global Point.
  EXPECT_EQ(model.Resolve("Point", "elsewhere", kTypes), "Point");
  // The leading "::" skips the two nearer declarations that the plain name would have met first.
  EXPECT_EQ(model.Resolve("::Point", "geo::Shape", kTypes), "Point");
  // A qualified name is tried whole in each scope: "geo::Shape::geo::Point", then
  // "geo::geo::Point", and finally "geo::Point", which exists.
  EXPECT_EQ(model.Resolve("geo::Point", "geo::Shape", kTypes), "geo::Point");
  EXPECT_EQ(model.Resolve("Shape::Point", "geo", kTypes), "geo::Shape::Point");
  EXPECT_EQ(model.Resolve("Missing", "geo::Shape", kTypes), "");
  // Shape exists only inside geo, so a lookup bound to the global scope returns empty even when
  // asked from geo.
  EXPECT_EQ(model.Resolve("::Shape", "geo", kTypes), "");
}

// Inside Shape, Size is a typedef and Side an enum, while geo has structs of the same names. The
// kind asked for therefore decides which declaration is found.
TEST(HeaderModelResolve, FindsTypedefsAndEnumsAsTypesButNotAsClasses) {
  HeaderModel model = ReadHeaderModel(kScopes);
  EXPECT_EQ(model.Resolve("Size", "geo::Shape", HeaderModel::Names::kTypes), "geo::Shape::Size");
  EXPECT_EQ(model.Resolve("Side", "geo::Shape", HeaderModel::Names::kTypes), "geo::Shape::Side");
  // A typedef does not end a search for classes: "geo::Shape::Size" is passed over and the search
  // continues outward to the struct "geo::Size".
  EXPECT_EQ(model.Resolve("Size", "geo::Shape", HeaderModel::Names::kClasses), "geo::Size");
  EXPECT_EQ(model.Resolve("Side", "geo::Shape", HeaderModel::Names::kClasses), "geo::Side");
  EXPECT_EQ(model.Resolve("Point", "geo::Shape", HeaderModel::Names::kClasses),
            "geo::Shape::Point");
}

// The resolver answers as Resolve does for types, for names of every kind the header
// declares, in every scope, and for names it does not.
TEST(TypeResolver, AnswersAsResolveDoesForTypes) {
  HeaderModel model = ReadHeaderModel(kScopes);
  // The resolver keeps a reference to the model and a set of string views. The model is declared
  // first and thus destroyed last, and it must not be modified while the resolver is in use.
  TypeResolver resolver(model);
  // The names cover both paths of the resolver. "Point" or "Shape::Size" end in a declared type
  // name and need the full search; "Missing", "float" and "int" do not, and may be answered at
  // once. "int" is the type Size stands for, not a name the header declares. "geo::" has nothing
  // after its last "::".
  const char* const kNames[] = {"Point", "::Point", "geo::Point", "Shape::Point", "Size",
                                "Side",  "Shape",   "::Shape",    "Missing",      "float",
                                "geo::", "int",     "Shape::Size"};
  const char* const kScopesAsked[] = {"", "geo", "geo::Shape", "elsewhere"};
  // Runs 13 names in 4 scopes, 52 comparisons in all; the text streamed at the end tells which
  // pair failed.
  for (const char* name : kNames)
    for (const char* scope : kScopesAsked)
      EXPECT_EQ(resolver.Resolve(name, scope),
                model.Resolve(name, scope, HeaderModel::Names::kTypes))
          << name << " in " << scope;
  // The loop only shows that the two agree, which would also hold if both returned empty for
  // everything. This pins one real answer.
  EXPECT_EQ(resolver.Resolve("Size", "geo::Shape"), "geo::Shape::Size");
}

}  // namespace
}  // namespace tolvane
