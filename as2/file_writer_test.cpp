/*
 * Checks the generated registration source by looking for exact pieces of it, and for an empty
 * header by comparing the whole text. Most tests turn tag lines into a plan, fill an in-memory
 * tree from it, change ticks or labels as a user would, and pass both to Write. The tree has to be
 * filled before it is changed, and the plan has to be the one the tree was filled from. The
 * expected pieces include line ends and indentation, so a change of layout in a section shows up
 * here too.
 */
#include "as2/file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "as2/script_binding_reader.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

struct NameCase {
  const char* header;
  const char* function;
};

// Each row goes through the test below on its own, and the header name is streamed into the
// failure message to tell the rows apart.
class RegisterFunctionNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(RegisterFunctionNameTable, MakesAnIdentifierOfTheFileName) {
  EXPECT_EQ(RegisterFunctionName(GetParam().header), GetParam().function) << GetParam().header;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, RegisterFunctionNameTable,
    testing::Values(NameCase{"garden.h", "RegisterGarden"},
                    NameCase{"my-header.hpp", "RegisterMyHeader"},
                    NameCase{"scriptstdstring.h", "RegisterScriptstdstring"},
                    NameCase{"Game_Objects.h", "RegisterGame_Objects"},
                    NameCase{"two words.h", "RegisterTwoWords"}, NameCase{"a.b.h", "RegisterAB"},
                    NameCase{"3d.h", "Register3d"}, NameCase{"noextension", "RegisterNoextension"},
                    // Nothing left of the name: a name of its own.
                    NameCase{".h", "RegisterHeader"}, NameCase{"-.h", "RegisterHeader"},
                    NameCase{"", "RegisterHeader"}));

// namespace geo { struct Point { float x; }; int Count(const Point &p); }
const char kHeader[] =
    "geo\tp.h\t1;\"\tkind:namespace\n"
    "Point\tp.h\t2;\"\tkind:struct\tnamespace:geo\n"
    "x\tp.h\t2;\"\tkind:member\tstruct:geo::Point\ttyperef:typename:float\taccess:public\n"
    "Count\tp.h\t3;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:int\t"
    "signature:(const Point & p)\n";

// Sets "\n" as the line end so that the expected texts can be written plainly; |options| is a
// copy, so the caller's stays as it was. The area starts with other text, which lets a test see
// that writing replaces the content and does not add to it.
std::string Write(const BindingTree& tree, const BindingPlan& plan, As2FileOptions options = {}) {
  options.m_lineEnd = "\n";
  StringOutputArea output;
  output.Append("text the user typed");
  WriteAs2File(tree, plan, options, output);
  return output.text();
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Gives each test a new plan and a tree filled from it. A derived fixture can replace m_plan first
// and then call this SetUp, which fills the tree from whatever plan is there.
class Written : public testing::Test {
 protected:
  void SetUp() override { FillBindingTree(m_tree, m_plan); }

  // Searches the roots and their direct children, and compares current labels: once a node is
  // renamed, its old label no longer finds it. A miss records a failure but does not stop the
  // test, and the caller gets a null handle.
  NodeHandle Find(const std::string& label) {
    for (NodeHandle root = m_tree.GetFirstRoot(); root; root = m_tree.GetNextSibling(root)) {
      if (m_tree.GetLabel(root) == label) return root;
      for (NodeHandle child = m_tree.GetFirstChild(root); child;
           child = m_tree.GetNextSibling(child))
        if (m_tree.GetLabel(child) == label) return child;
    }
    ADD_FAILURE() << "no node " << label;
    return nullptr;
  }

  BindingPlan m_plan = ReadBindingPlan(kHeader, "/src/p.h");
  MemoryTree m_tree;
};

TEST_F(Written, RegistersEveryTickedEntryInOneFunctionNamedAfterTheHeader) {
  std::string text = Write(m_tree, m_plan);
  // With a start position of 0, rfind can match only at the very beginning, so this tests that the
  // text starts with the heading.
  EXPECT_EQ(text.rfind("// AngelScript 2 registration of p.h, written by Tolvane.\n", 0), 0u);
  EXPECT_TRUE(Contains(text, "\n#include \"p.h\"\n"));
  EXPECT_TRUE(Contains(text, "\nint RegisterP(asIScriptEngine *engine) {\n"));
  EXPECT_TRUE(Contains(text,
                       "  if ((r = engine->RegisterObjectProperty(\"Point\", \"float x\", "
                       "asOFFSET(geo::Point, x))) < 0) return r;\n"));
  // The two sides name the type differently: the script declaration uses the label "Point", while
  // the C++ signature needs the qualified geo::Point, as the generated function is outside that
  // namespace.
  EXPECT_TRUE(Contains(text,
                       "  if ((r = engine->RegisterGlobalFunction(\"int Count(const Point "
                       "&in)\", asFUNCTIONPR(geo::Count, (const geo::Point &), int), "
                       "asCALL_CDECL)) < 0) return r;\n"));
  EXPECT_TRUE(Contains(text, "\n// Left out: nothing.\n"));
  // This is the text that Write puts into the area beforehand.
  EXPECT_FALSE(Contains(text, "text the user typed"));
}

TEST_F(Written, TakesTheFunctionNameAndIncludeGiven) {
  As2FileOptions options;
  options.m_functionName = "RegisterShapes";
  options.m_include = "<lib/p.h>";
  std::string text = Write(m_tree, m_plan, options);
  EXPECT_TRUE(Contains(text, "\nint RegisterShapes(asIScriptEngine *engine) {\n"));
  EXPECT_TRUE(Contains(text, "// Call RegisterShapes(engine) once"));
  EXPECT_TRUE(Contains(text, "\n#include <lib/p.h>\n"));
  // Neither a quote nor an angle bracket starts this value, so the writer adds the quotes; the
  // bracketed form above is taken as it is.
  options.m_include = "lib/p.h";
  EXPECT_TRUE(Contains(Write(m_tree, m_plan, options), "\n#include \"lib/p.h\"\n"));
}

TEST_F(Written, UsesTheLabelsAsTheUserLeftThem) {
  MemoryTree& tree = m_tree;
  // The blanks around the new label must not reach the script name. Renaming the parent also
  // changes the type name in its member's registration, while sizeof and asOFFSET keep the C++
  // names geo::Point and x.
  tree.SetLabel(Find("Point"), " Vec2 ");
  tree.SetLabel(Find("float x"), "float left");
  std::string text = Write(tree, m_plan);
  EXPECT_TRUE(Contains(text, "RegisterObjectType(\"Vec2\", sizeof(geo::Point)"));
  EXPECT_TRUE(Contains(text,
                       "RegisterObjectProperty(\"Vec2\", \"float left\", "
                       "asOFFSET(geo::Point, x))"));
}

// An unticked type takes with it whatever needs it. Count is still ticked, yet it cannot be
// registered, because its parameter is a geo::Point, and the list gives that as the reason. The
// expected list is one unbroken piece, so it also shows that the member x gets no line of its own
// between the two.
TEST_F(Written, ListsUntickedEntriesAndWhatNeedsAnUntickedType) {
  m_tree.SetCheckState(Find("Point"), kUnticked);
  std::string text = Write(m_tree, m_plan);
  EXPECT_FALSE(Contains(text, "RegisterObjectType"));
  EXPECT_FALSE(Contains(text, "RegisterGlobalFunction"));
  EXPECT_TRUE(Contains(text,
                       "\n// Left out:\n"
                       "//   geo::Point: unticked\n"
                       "//   geo::Count(const Point & p): needs geo::Point, which is "
                       "unticked\n"));
}

// Unticking a member leaves its class registered, so Count, which needs only the class, stays.
TEST_F(Written, ListsAnUntickedMember) {
  m_tree.SetCheckState(Find("float x"), kUnticked);
  std::string text = Write(m_tree, m_plan);
  EXPECT_FALSE(Contains(text, "RegisterObjectProperty"));
  EXPECT_TRUE(Contains(text, "RegisterGlobalFunction(\"int Count(const Point &in)\""));
  EXPECT_TRUE(Contains(text, "//   geo::Point::x: unticked\n"));
}

// struct Box { Box(long n); Box(long long n); }; int Fill(unsigned long long n);
// int Fill(size_t n); with Box(long) unticked.
TEST(WriteAs2File, RegistersAClashingOverloadWithItsWrapperWhereItDoesNotClash) {
  BindingPlan plan = ReadBindingPlan(
      "Box\tb.h\t1;\"\tkind:struct\n"
      "Box\tb.h\t1;\"\tkind:prototype\tstruct:Box\taccess:public\tsignature:(long n)\n"
      "Box\tb.h\t1;\"\tkind:prototype\tstruct:Box\taccess:public\tsignature:(long long n)\n"
      "Fill\tb.h\t2;\"\tkind:prototype\ttyperef:typename:int\tsignature:(unsigned long long n)\n"
      "Fill\tb.h\t3;\"\tkind:prototype\ttyperef:typename:int\tsignature:(size_t n)\n",
      "b.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  // The class is the first root and its constructors are its children in header order, so the
  // first child is Box(long). The assertion ends the test here if the label is not the expected
  // one, because the checks below depend on which node is unticked.
  NodeHandle box = tree.GetFirstChild(tree.GetFirstRoot());
  ASSERT_EQ(tree.GetLabel(box), "Box(int64)");
  tree.SetCheckState(box, kUnticked);
  std::string text = Write(tree, plan);
  // Where long has 64 bits, both constructors would be "void f(int64)" to the script. LONG_MAX is
  // then above 2147483647, the condition is false, and neither the wrapper nor its registration is
  // compiled. Where long has 32 bits, both are. The two pieces must carry the same condition, or
  // the registration could name a wrapper that does not exist.
  EXPECT_TRUE(Contains(text,
                       "\n#if !(LONG_MAX > 2147483647L)\n"
                       "void ConstructBox(long long n, void *memory) { new (memory) Box(n); }\n"
                       "#endif\n"));
  EXPECT_TRUE(Contains(text,
                       "\n#if !(LONG_MAX > 2147483647L)\n"
                       "  if ((r = engine->RegisterObjectBehaviour(\"Box\", asBEHAVE_CONSTRUCT, "
                       "\"void f(int64)\", asFUNCTIONPR(ConstructBox, (long long, void *), void), "
                       "asCALL_CDECL_OBJLAST)) < 0) return r;\n"
                       "#endif\n"));
  // The same rule applies to size_t and unsigned long long: the second Fill is registered only
  // where SIZE_MAX does not exceed 4294967295, that is, where size_t has at most 32 bits. The
  // macro stands between two string literals, which the compiler joins into one declaration.
  EXPECT_TRUE(
      Contains(text,
               "\n#if !(SIZE_MAX > 4294967295U)\n"
               "  if ((r = engine->RegisterGlobalFunction(\"int Fill(\" SCRIPT_SIZE_T \")\""));
  // Box(long) is unticked, and with it the last label of a long; the test of its size
  // still decides where Box(long long) is registered.
  EXPECT_TRUE(Contains(text, "\n#include <climits>\n"));
  // Macros are written for platform types in the labels of selected entries, while headers are
  // also included for types that only a condition tests. Here long is of the second sort:
  // <climits> is needed, a macro is not.
  EXPECT_FALSE(Contains(text, "SCRIPT_LONG"));
  EXPECT_TRUE(Contains(text,
                       "//   Box::Box(long long n): skipped where its script declaration clashes "
                       "with that of Box::Box(long n)\n"));
}

// struct Pair { float a, b; }; Pair Swap(Pair p); read without and with the compiler's
// layout, which the register check's message and comment name.
TEST(WriteAs2File, SaysWhereTheSizeOfARegisterCheckCameFrom) {
  HeaderModel model = ReadHeaderModel(
      "Pair\tp.h\t1;\"\tkind:struct\n"
      "a\tp.h\t1;\"\tkind:member\tstruct:Pair\ttyperef:typename:float\taccess:public\n"
      "b\tp.h\t1;\"\tkind:member\tstruct:Pair\ttyperef:typename:float\taccess:public\n"
      "Swap\tp.h\t2;\"\tkind:prototype\ttyperef:typename:Pair\tsignature:(Pair p)\n");
  // Both cases expect a size of 8, from two floats of 4 bytes each. What differs is where the
  // number comes from, the shown members or the compiler's layout, and so how the message and the
  // comment explain it.
  const struct {
    bool compiler;
    const char* message;
    const char* comment;
  } kCases[] = {
      {false, "Pair is larger than the members its header shows, so its register hint",
       "// header shows, and these checks hold the classes to them.\n"},
      {true, "Pair is not the size it had when the header was read, so its register hint",
       "// header shows, where the compiler that read it laid them out, and these checks\n"
       "// hold the classes to them.\n"},
  };
  for (const auto& c : kCases) {
    // The model is reused for both cases, so each round sets again every field that it depends on.
    // The offsets are in bits: b starts at bit 32, which is byte 4, right after a.
    CppClass& pair = model.m_classes[0];
    pair.m_size = c.compiler ? 8 : 0;
    pair.m_alignment = c.compiler ? 4 : 0;
    pair.m_variables[0].m_bitOffset = 0;
    pair.m_variables[1].m_bitOffset = 32;
    BindingPlan plan = PlanBindings(model, "p.h");
    MemoryTree tree;
    FillBindingTree(tree, plan);
    std::string text = Write(tree, plan);
    EXPECT_TRUE(Contains(text, "static_assert(sizeof(Pair) == 8,")) << c.compiler;
    EXPECT_TRUE(Contains(text, c.message)) << c.compiler;
    EXPECT_TRUE(Contains(text, c.comment)) << c.compiler;
  }
}

// Compares the whole text, so it fixes the parts that are written even when nothing is selected.
// No helpers appear, <string> is not included, and the engine parameter has no name because the
// body does not use it.
TEST(WriteAs2File, WritesAFunctionThatRegistersNothingForAnEmptyHeader) {
  BindingPlan plan = ReadBindingPlan("", "empty.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  EXPECT_EQ(Write(tree, plan),
            "// AngelScript 2 registration of empty.h, written by Tolvane.\n"
            "//\n"
            "// Call RegisterEmpty(engine) once, before scripts are built. It returns the\n"
            "// first negative result the engine gives, or 0 when everything is registered.\n"
            "\n"
            "#include <angelscript.h>\n"
            "\n"
            "#include \"empty.h\"\n"
            "\n"
            "#ifdef AS_USE_NAMESPACE\n"
            "using namespace AngelScript;\n"
            "#endif\n"
            "\n"
            "int RegisterEmpty(asIScriptEngine *) { return 0; }\n"
            "\n"
            "// Left out: nothing.\n");
}

TEST(WriteAs2File, KeepsEachLeftOutEntryOnOneCommentLine) {
  // A header name ending in a backslash would otherwise continue the heading comment.
  BindingPlan plan;
  plan.m_headerName = "odd\\";
  // This entry is put into the plan by hand and the tree stays empty, so the list shows the plan's
  // own left-out entries. The line break becomes a space, as the rest would otherwise stand
  // outside the comment and be compiled.
  plan.m_leftOut.push_back({"Two\nLines", "ends\\"});
  MemoryTree tree;
  std::string text = Write(tree, plan);
  EXPECT_EQ(text.rfind("// AngelScript 2 registration of odd\\ ., written by Tolvane.\n", 0), 0u);
  EXPECT_TRUE(Contains(text, "\n// Left out:\n//   Two Lines: ends\\ .\n"));
}

// Calls WriteAs2File directly because Write would replace the default line end. Each "\n" must
// follow a "\r", which also covers wrapper texts, since those end their own lines and do not go
// through Line.
TEST(WriteAs2File, EndsLinesAsAsked) {
  BindingPlan plan = ReadBindingPlan(kHeader, "p.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  StringOutputArea output;
  WriteAs2File(tree, plan, As2FileOptions{}, output);
  const std::string& text = output.text();
  size_t lines = 0, crlf = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++lines;
    if (i > 0 && text[i - 1] == '\r') ++crlf;
  }
  // Without this check a text with no lines at all would pass, as both counts would be 0.
  EXPECT_GT(lines, 0u);
  EXPECT_EQ(crlf, lines);
}

// namespace kit { class Player : public NonCopyable { public: Player(); void Play(int times); };
//                 Player *ThePlayer(); }
const char kDecidedHeader[] =
    "kit\tk.h\t1;\"\tkind:namespace\n"
    "Player\tk.h\t2;\"\tkind:class\tnamespace:kit\tinherits:NonCopyable\n"
    "Player\tk.h\t3;\"\tkind:prototype\tclass:kit::Player\taccess:public\tsignature:()\n"
    "Play\tk.h\t4;\"\tkind:prototype\tclass:kit::Player\ttyperef:typename:void\taccess:public\t"
    "signature:(int times)\n"
    "ThePlayer\tk.h\t5;\"\tkind:prototype\tnamespace:kit\ttyperef:typename:Player *\t"
    "signature:()\n";

class WrittenDecided : public Written {
 protected:
  void SetUp() override {
    // The base fills the tree from m_plan, so the plan has to be replaced before that call. In the
    // other order, the tree would hold the nodes of one header and the plan those of another.
    m_plan = ReadBindingPlan(kDecidedHeader, "/src/k.h");
    Written::SetUp();
  }
};

// What depends on the kind the compiler finds is written in the branch that needs it,
// and what only copies compile sits in templates the compiler reads only there.
TEST_F(WrittenDecided, LetsTheCompilerChooseTheKindOfAClassWithAnUnshownBase) {
  std::string text = Write(m_tree, m_plan);
  EXPECT_TRUE(Contains(text, "template <typename T>\nconstexpr bool IsScriptValue() {\n"));
  // Such an assertion would stop the build for a class that cannot be copied, although that class
  // can still be registered as a reference type.
  EXPECT_FALSE(Contains(text, "static_assert(std::is_copy_constructible<kit::Player>"));
  // One branch registers a value type with its size and flags, the other an uncounted reference
  // type with size 0. The condition is known at compile time, so exactly one of the two takes
  // effect for a given build.
  EXPECT_TRUE(Contains(
      text,
      "  // kit::Player: its base NonCopyable is declared in another header.\n"
      "  if constexpr (IsScriptValue<kit::Player>()) {\n"
      "    if ((r = engine->RegisterObjectType(\"Player\", sizeof(kit::Player), "
      "ValueTypeFlags<kit::Player>(0))) < 0) return r;\n"
      "  } else {\n"
      "    if ((r = engine->RegisterObjectType(\"Player\", 0, asOBJ_REF | asOBJ_NOCOUNT)) < 0) "
      "return r;\n"
      "  }\n"));
  // Outside a template, the branch that if constexpr discards is still checked, but the function
  // templates it names are not instantiated. The body of the wrapper, which needs a default
  // constructor, is therefore compiled only if the value branch is taken.
  EXPECT_TRUE(Contains(text,
                       "template <typename T> void ConstructPlayer(void *memory) { new "
                       "(memory) T(); }\n"));
  EXPECT_TRUE(
      Contains(text,
               "  if constexpr (IsScriptValue<kit::Player>()) {\n"
               "    if ((r = engine->RegisterObjectBehaviour(\"Player\", asBEHAVE_DESTRUCT, "
               "\"void f()\", asFUNCTIONPR(DestructPlayer<kit::Player>, (void *), void), "
               "asCALL_CDECL_OBJLAST)) < 0) return r;\n"
               "    if ((r = engine->RegisterObjectBehaviour(\"Player\", asBEHAVE_CONSTRUCT, "
               "\"void f()\", asFUNCTIONPR(ConstructPlayer<kit::Player>, (void *), void), "
               "asCALL_CDECL_OBJLAST)) < 0) return r;\n"));
  // The closing brace in the expected text shows that Play comes after the branches: a method call
  // through the object works for either kind, so it is registered once.
  EXPECT_TRUE(Contains(text,
                       "  }\n"
                       "  if ((r = engine->RegisterObjectMethod(\"Player\", \"void Play(int)\""));
  // The declaration returns a handle, Player@, which a value type cannot have, so the function is
  // registered only in the reference case. The list at the end of the file names the other case as
  // a condition, because the writer cannot know which one holds.
  EXPECT_TRUE(Contains(text,
                       "  if constexpr (!IsScriptValue<kit::Player>()) {\n"
                       "    if ((r = engine->RegisterGlobalFunction(\"Player@ ThePlayer()\", "
                       "asFUNCTIONPR(kit::ThePlayer, (), kit::Player *), asCALL_CDECL)) < 0) "
                       "return r;\n"
                       "  }\n"));
  EXPECT_TRUE(Contains(text,
                       "//   kit::ThePlayer(): if kit::Player is a value type, its return "
                       "type is a pointer to kit::Player\n"));
}

// The kind test is written for selected classes only. With Player unticked nothing is left to
// decide, and ThePlayer goes with the class it returns.
TEST_F(WrittenDecided, WritesNoKindTestWithoutTheClass) {
  m_tree.SetCheckState(Find("Player"), kUnticked);
  std::string text = Write(m_tree, m_plan);
  EXPECT_FALSE(Contains(text, "IsScriptValue"));
  EXPECT_TRUE(Contains(text, "//   kit::ThePlayer(): needs kit::Player, which is unticked\n"));
}

// A branch's wrappers are named with the file's others, beside the names the header
// declares, where they are defined and where they are registered alike.
TEST(WriteAs2File, NamesTheWrappersOfABranchBesideTheHeadersNames) {
  // The added functions take the names that the three wrappers would get, so each wrapper must
  // move on to a name ending in 2.
  std::string header = std::string(kDecidedHeader) +
                       "ConstructPlayer\tk.h\t6;\"\tkind:prototype\tnamespace:kit\t"
                       "typeref:typename:void\tsignature:()\n"
                       "AssignPlayer\tk.h\t7;\"\tkind:prototype\tnamespace:kit\t"
                       "typeref:typename:void\tsignature:()\n"
                       "DestructPlayer\tk.h\t8;\"\tkind:prototype\tnamespace:kit\t"
                       "typeref:typename:void\tsignature:()\n";
  BindingPlan plan = ReadBindingPlan(header, "/src/k.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  std::string text = Write(tree, plan);
  // The first three pieces are definitions and the last three are registrations. Both have to use
  // the changed name: if only one did, the registration would name the header's function or
  // nothing at all.
  for (const char* part :
       {"template <typename T> void ConstructPlayer2(void *memory) { new (memory) T(); }\n",
        "template <typename T> kit::Player &AssignPlayer2(T &self, const kit::Player &other) {",
        "template <typename T> void DestructPlayer2(void *memory) {",
        "asFUNCTIONPR(ConstructPlayer2<kit::Player>, (void *), void)",
        "asFUNCTIONPR(AssignPlayer2<kit::Player>, (kit::Player &, const kit::Player &), "
        "kit::Player &)",
        "asFUNCTIONPR(DestructPlayer2<kit::Player>, (void *), void)"})
    EXPECT_TRUE(Contains(text, part)) << part;
}

// namespace kit { struct Span { Other o; }; class Player : public NonCopyable {
//   public: Span Length() const; }; }: both kinds left to the compiler, the wrapper a
// template of two, which asFUNCTION must take as one argument.
TEST(WriteAs2File, KeepsAWrapperOfSeveralBranchArgumentsOneMacroArgument) {
  BindingPlan plan = ReadBindingPlan(
      "Span\tk.h\t3;\"\tkind:struct\tnamespace:kit\n"
      "o\tk.h\t3;\"\tkind:member\tstruct:kit::Span\ttyperef:typename:Other\taccess:public\n"
      "Player\tk.h\t4;\"\tkind:class\tnamespace:kit\tinherits:NonCopyable\n"
      "Length\tk.h\t4;\"\tkind:prototype\tclass:kit::Player\ttyperef:typename:Span\t"
      "access:public\tsignature:() const\tproperties:const\n",
      "k.h");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  // The preprocessor splits macro arguments at commas that are not inside parentheses, and angle
  // brackets do not protect them. Without the inner pair, asFUNCTION would get
  // "LengthPlayerGeneric<kit::Span" and "kit::Player>" as two arguments.
  EXPECT_TRUE(Contains(Write(tree, plan),
                       "\"Span Length() const\", asFUNCTION((LengthPlayerGeneric<kit::Span, "
                       "kit::Player>)), asCALL_GENERIC)"));
}

// a.h: namespace geo { struct Point { float x; void Move(void *by); }; }
// b.h: namespace geo { int Count(const Point &p); void Free(void *p); }
const char kSetOutput[] =
    "Point\tlib/a.h\t1;\"\tkind:struct\tnamespace:geo\n"
    "x\tlib/a.h\t1;\"\tkind:member\tstruct:geo::Point\ttyperef:typename:float\taccess:public\n"
    "Move\tlib/a.h\t1;\"\tkind:prototype\tstruct:geo::Point\ttyperef:typename:void\t"
    "access:public\tsignature:(void * by)\n"
    "Count\tlib/b.h\t1;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:int\t"
    "signature:(const Point & p)\n"
    "Free\tlib/b.h\t1;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:void\t"
    "signature:(void * p)\n";

// One file for a set: each header included, and what is left out, the plan's and the
// selection's, listed under the header it comes from, in the set's order.
TEST(WriteAs2File, WritesASetOfHeadersInOneFile) {
  // No tag line comes from lib/c.h, yet it counts as part of the set: the heading says 3 headers
  // and its include is written. The last argument is the name from which RegisterLib is made.
  BindingPlan plan = ReadSetBindingPlan(kSetOutput, {"lib/a.h", "lib/b.h", "lib/c.h"},
                                        {"<lib/a.h>", "\"lib/b.h\"", "<lib/c.h>"}, "lib");
  MemoryTree tree;
  FillBindingTree(tree, plan);
  tree.SetCheckState(tree.GetFirstRoot(), kUnticked);  // geo::Point
  std::string text = Write(tree, plan);
  EXPECT_EQ(text.rfind("// AngelScript 2 registration of the 3 headers included below, written "
                       "by Tolvane.\n//\n// Call RegisterLib(engine) once",
                       0),
            0u);
  // The includes keep the order and the form they were given in, quotes or angle brackets, as one
  // header may need another before it.
  EXPECT_TRUE(
      Contains(text, "\n\n#include <lib/a.h>\n#include \"lib/b.h\"\n#include <lib/c.h>\n\n"));
  // Under each header, the plan's own entries come before those the selection leaves out, so Move
  // precedes Point. Count is listed under lib/b.h, where it is declared, although the type it
  // lacks is from lib/a.h.
  EXPECT_TRUE(Contains(text,
                       "\n// Left out:\n"
                       "//   lib/a.h\n"
                       "//     geo::Point::Move(void * by): parameter 1 is a void pointer\n"
                       "//     geo::Point: unticked\n"
                       "//   lib/b.h\n"
                       "//     geo::Free(void * p): parameter 1 is a void pointer\n"
                       "//     geo::Count(const Point & p): needs geo::Point, which is "
                       "unticked\n"));
}

}  // namespace
}  // namespace tolvane
