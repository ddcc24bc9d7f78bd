/*
 * Compares the text that GenerateRegistration writes with the expected lines, mostly whole outputs
 * at a time. TreeBuilder fills a MemoryTree with classes and their members, Generate runs the
 * generator over it and hands back the text, and the constants hold the lines expected for the
 * class Vec. VecTree keeps its node handles, so a test can change one label or check mark and see
 * what that does to the output. A class yields its type line, its members' lines in tree order and
 * then an empty line, which is why expected texts end in two line ends.
 */
#include "classic/registration_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "classic/declaration_rules.h"
#include "tree/memory_tree.h"

namespace tolvane {
namespace {

// Builds trees the way the tag reader and the user leave them.
class TreeBuilder {
 public:
  explicit TreeBuilder(MemoryTree& tree) : m_tree(tree) {}

  // Adds a root node and makes it the parent of the members added until the next call. The name
  // serves as the label, the C++ name and the class name at once; tests that need them to differ
  // change the label afterwards.
  NodeHandle Class(const std::string& name, bool ticked = true) {
    auto item = std::make_unique<BindingItem>();
    item->m_kind = BindingItem::kClass;
    item->m_name = item->m_className = name;
    m_class = m_tree.InsertNode(nullptr, name, std::move(item));
    m_className = name;
    m_tree.SetCheckState(m_class, ticked ? kTicked : kUnticked);
    return m_class;
  }
  // The generator does not read m_params for a data member, so there is no parameter for it here.
  NodeHandle Property(const std::string& label, const std::string& name, bool ticked = true) {
    return Child(BindingItem::kProperty, label, name, "", ticked);
  }
  // The generator copies |params| as it stands into asMETHODPR, so it must include its
  // parentheses, as in "(float)".
  NodeHandle Method(const std::string& label, const std::string& name, const std::string& params,
                    bool ticked = true) {
    return Child(BindingItem::kMethod, label, name, params, ticked);
  }
  // The kind is a plain int, which lets a test add a node of a kind the generator does not know.
  NodeHandle Child(int kind, const std::string& label, const std::string& name,
                   const std::string& params, bool ticked) {
    auto item = std::make_unique<BindingItem>();
    item->m_kind = kind;
    item->m_name = name;
    item->m_className = m_className;
    item->m_params = params;
    NodeHandle node = m_tree.InsertNode(m_class, label, std::move(item));
    m_tree.SetCheckState(node, ticked ? kTicked : kUnticked);
    return node;
  }

 private:
  // Held by reference, so the tree must outlive the builder.
  MemoryTree& m_tree;
  // Null until Class is called. A null parent makes a root, so a member added before any class
  // would itself become a root.
  NodeHandle m_class = nullptr;
  std::string m_className;
};

// The area holds text before the run, so output that was added to the old content instead of
// replacing it would fail every exact comparison.
std::string Generate(const BindingTree& tree) {
  StringOutputArea output;
  output.Append("text the user typed");
  GenerateRegistration(tree, output);
  return output.text();
}

const char kType[] = "pEngine->RegisterObjectType(\"Vec\", sizeof(Vec), asOBJ_CLASS);\r\n";
const char kX[] = "pEngine->RegisterObjectProperty(\"Vec\", \"float x\", offsetof(Vec,x));\r\n";
const char kLength[] =
    "pEngine->RegisterObjectMethod(\"Vec\", \"float Length()\", asMETHOD(Vec,Length), "
    "asCALL_THISCALL);\r\n";
// The blank after "void" belongs to the return type: it is read from the label up to the start of
// the method name.
const char kScale1[] =
    "pEngine->RegisterObjectMethod(\"Vec\", \"void Scale(float)\", "
    "asMETHODPR(Vec,Scale,(float),void ), asCALL_THISCALL);\r\n";
const char kScale2[] =
    "pEngine->RegisterObjectMethod(\"Vec\", \"void Scale(float, float)\", "
    "asMETHODPR(Vec,Scale,(float, float),void ), asCALL_THISCALL);\r\n";
// Set has no neighbour of its own name, so it goes without a signature.
const char kSet[] =
    "pEngine->RegisterObjectMethod(\"Vec\", \"void Set(float)\", asMETHOD(Vec,Set), "
    "asCALL_THISCALL);\r\n";

// A class with data members and methods, one of each kind unticked, and an overload
// whose same-named neighbour is unticked; the nodes are kept so variations can change
// them.
struct VecTree {
  MemoryTree tree;
  // Handles into |tree|, valid for this object's tree only.
  NodeHandle cls, x, y, length, scale1, scale2, set;
  VecTree() {
    TreeBuilder b(tree);
    cls = b.Class("Vec");
    x = b.Property("float x", "x");
    y = b.Property("float y", "y", false);
    length = b.Method("float Length()", "Length", "()");
    // Unticked, so it gets no line of its own, yet it still makes scale2 an overload as the method
    // before it.
    scale1 = b.Method("void Scale(float)", "Scale", "(float)", false);
    scale2 = b.Method("void Scale(float, float)", "Scale", "(float, float)");
    set = b.Method("void Set(float)", "Set", "(float)");
  }
};

TEST(GenerateRegistration, WritesTheTickedNodesAndOverloadsWithTheirSignature) {
  VecTree v;
  // y and scale1 are left out as unticked. The closing line end is the empty line after the class.
  EXPECT_EQ(Generate(v.tree), std::string(kType) + kX + kLength + kScale2 + kSet + "\r\n");
}

TEST(GenerateRegistration, AnOverloadTickedAsWellGetsItsOwnLine) {
  VecTree v;
  // The two are recognised from different sides: scale1 by the node after it, scale2 by the name
  // remembered from scale1.
  v.tree.SetCheckState(v.scale1, kTicked);
  EXPECT_EQ(Generate(v.tree),
            std::string(kType) + kX + kLength + kScale1 + kScale2 + kSet + "\r\n");
}

TEST(GenerateRegistration, BothOverloadsUntickedLeaveTheNextMethodAlone) {
  VecTree v;
  // When Set is reached, the remembered name is "Scale", which differs, so Set keeps the short
  // asMETHOD form.
  v.tree.SetCheckState(v.scale2, kUnticked);
  EXPECT_EQ(Generate(v.tree), std::string(kType) + kX + kLength + kSet + "\r\n");
}

TEST(GenerateRegistration, TheReturnTypeFollowsTheEditedLabel) {
  struct Case {
    const char* label;
    const char* line;
  };
  // Blanks and "&" between type and name are kept as written, and a label with no type leaves the
  // last argument of asMETHODPR blank.
  const Case cases[] = {
      {"Vec &Scale(float, float)",
       "pEngine->RegisterObjectMethod(\"Vec\", \"Vec &Scale(float, float)\", "
       "asMETHODPR(Vec,Scale,(float, float),Vec &), asCALL_THISCALL);\r\n"},
      {"void  Scale(float, float)",
       "pEngine->RegisterObjectMethod(\"Vec\", \"void  Scale(float, float)\", "
       "asMETHODPR(Vec,Scale,(float, float),void  ), asCALL_THISCALL);\r\n"},
      {"Scale(float, float)",
       "pEngine->RegisterObjectMethod(\"Vec\", \"Scale(float, float)\", "
       "asMETHODPR(Vec,Scale,(float, float),), asCALL_THISCALL);\r\n"},
      // The overload decision compares C++ names, not labels.
      {"void Resize(float, float)",
       "pEngine->RegisterObjectMethod(\"Vec\", \"void Resize(float, float)\", "
       "asMETHODPR(Vec,Scale,(float, float),void ), asCALL_THISCALL);\r\n"},
  };
  for (const Case& c : cases) {
    VecTree v;
    // Only the label changes. The item still has the C++ name "Scale", so the node stays an
    // overload in each case and its pointer still names Vec,Scale.
    v.tree.SetLabel(v.scale2, c.label);
    EXPECT_EQ(Generate(v.tree), std::string(kType) + kX + kLength + c.line + kSet + "\r\n")
        << c.label;
  }
}

TEST(GenerateRegistration, AnOverloadWhoseLabelTheEngineGivesUpOnGetsNoLine) {
  // Words apart by blanks, megabytes of them, take the return-type search past the
  // engine's match limit.
  std::string words;
  while (words.size() < (size_t{3} << 20)) words += " a ";
  // The loop adds three bytes a time up to 3 * 2^20, which makes 1,048,576 words "a" between
  // "void" and the method name.
  const std::string label = "void" + words + " Scale(float, float)";
  // Checks the premise first. No value differs from an empty return type: a label without a type
  // still gets its line.
  ASSERT_EQ(ExtractReturnType(label), std::nullopt);
  VecTree v;
  v.tree.SetLabel(v.scale2, label);
  // Only the line of scale2 is missing; the run goes on with Set.
  EXPECT_EQ(Generate(v.tree), std::string(kType) + kX + kLength + kSet + "\r\n");
}

TEST(GenerateRegistration, AnEmptyTreeEmptiesTheArea) {
  MemoryTree tree;
  EXPECT_EQ(Generate(tree), "");
}

TEST(GenerateRegistration, AnUntickedClassWritesNothingForItsChildren) {
  MemoryTree tree;
  TreeBuilder b(tree);
  // The members below are ticked, but the generator skips an unticked class before it looks at its
  // children.
  b.Class("Vec", false);
  b.Property("float x", "x");
  b.Method("float Length()", "Length", "()");
  EXPECT_EQ(Generate(tree), "");
}

TEST(GenerateRegistration, AClassWithoutTickedChildrenGetsItsTypeLineAndSeparator) {
  MemoryTree tree;
  TreeBuilder b(tree);
  b.Class("Vec");
  b.Class("Other");
  b.Property("int a", "a", false);
  EXPECT_EQ(Generate(tree),
            std::string(kType) + "\r\n" +
                "pEngine->RegisterObjectType(\"Other\", sizeof(Other), asOBJ_CLASS);\r\n\r\n");
}

TEST(GenerateRegistration, OnlyNeighboursCountAsOverloads) {
  MemoryTree tree;
  TreeBuilder b(tree);
  b.Class("C");
  // Each Get has Put as its nearest method, so neither comparison finds an equal name and both
  // lines take asMETHOD, although the class does overload Get.
  b.Method("int Get()", "Get", "()");
  b.Method("void Put(int )", "Put", "(int )");
  b.Method("int Get(int )", "Get", "(int )");
  EXPECT_EQ(
      Generate(tree),
      "pEngine->RegisterObjectType(\"C\", sizeof(C), asOBJ_CLASS);\r\n"
      "pEngine->RegisterObjectMethod(\"C\", \"int Get()\", asMETHOD(C,Get), asCALL_THISCALL);\r\n"
      "pEngine->RegisterObjectMethod(\"C\", \"void Put(int )\", asMETHOD(C,Put), "
      "asCALL_THISCALL);\r\n"
      "pEngine->RegisterObjectMethod(\"C\", \"int Get(int )\", asMETHOD(C,Get), "
      "asCALL_THISCALL);\r\n"
      "\r\n");
}

TEST(GenerateRegistration, APropertyBetweenSameNamedMethodsLeavesThePreviousName) {
  MemoryTree tree;
  TreeBuilder b(tree);
  b.Class("C");
  // Written with asMETHOD, because the node right after it is the data member with the C++ name
  // "f2". That comparison looks at the name and not at the kind.
  b.Method("int f()", "f", "()");
  b.Property("int f", "f2");
  // A data member does not replace the remembered method name, so "f" is still there and this one
  // gets its signature.
  b.Method("int f(int )", "f", "(int )");
  EXPECT_EQ(Generate(tree),
            "pEngine->RegisterObjectType(\"C\", sizeof(C), asOBJ_CLASS);\r\n"
            "pEngine->RegisterObjectMethod(\"C\", \"int f()\", asMETHOD(C,f), asCALL_THISCALL);\r\n"
            "pEngine->RegisterObjectProperty(\"C\", \"int f\", offsetof(C,f2));\r\n"
            "pEngine->RegisterObjectMethod(\"C\", \"int f(int )\", asMETHODPR(C,f,(int ),int ), "
            "asCALL_THISCALL);\r\n"
            "\r\n");
}

// The remembered name is a local of WriteMembers and starts anew for each class, and siblings end
// with the class, so the two f never meet.
TEST(GenerateRegistration, ThePreviousMethodNameBelongsToOneClass) {
  MemoryTree tree;
  TreeBuilder b(tree);
  b.Class("A");
  b.Method("void f()", "f", "()");
  b.Class("B");
  b.Method("void f()", "f", "()");
  EXPECT_EQ(
      Generate(tree),
      "pEngine->RegisterObjectType(\"A\", sizeof(A), asOBJ_CLASS);\r\n"
      "pEngine->RegisterObjectMethod(\"A\", \"void f()\", asMETHOD(A,f), asCALL_THISCALL);\r\n"
      "\r\n"
      "pEngine->RegisterObjectType(\"B\", sizeof(B), asOBJ_CLASS);\r\n"
      "pEngine->RegisterObjectMethod(\"B\", \"void f()\", asMETHOD(B,f), asCALL_THISCALL);\r\n"
      "\r\n");
}

TEST(GenerateRegistration, LabelsGoInUnchangedWhateverTheyHold) {
  VecTree v;
  v.tree.SetLabel(v.cls, "");
  std::string text = Generate(v.tree);
  // Cuts out the first line together with its line end.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "pEngine->RegisterObjectType(\"\", sizeof(Vec), asOBJ_CLASS);\r\n");

  // The label replaces the script name in the type line and in the members' lines, while sizeof,
  // offsetof and asMETHOD keep "Vec" from the items.
  v.tree.SetLabel(v.cls, "vector");
  text = Generate(v.tree);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "pEngine->RegisterObjectType(\"vector\", sizeof(Vec), asOBJ_CLASS);\r\n");
  EXPECT_NE(text.find("RegisterObjectProperty(\"vector\", \"float x\", offsetof(Vec,x))"),
            std::string::npos);
  EXPECT_NE(text.find("RegisterObjectMethod(\"vector\", \"float Length()\", asMETHOD(Vec,Length)"),
            std::string::npos);

  // Quotes, a backslash followed by the letter n, and 100,000 letters must all come out byte for
  // byte.
  const std::string odd = "say \"hi\" \\n " + std::string(100000, 'z');
  v.tree.SetLabel(v.x, odd);
  EXPECT_NE(Generate(v.tree).find("RegisterObjectProperty(\"vector\", \"" + odd +
                                  "\", offsetof(Vec,x));\r\n"),
            std::string::npos);
}

TEST(GenerateRegistration, ANodeWithoutAMarkCountsAsTicked) {
  VecTree v;
  // The generator leaves out a node only when its state equals kUnticked, so kNoMark passes.
  v.tree.SetCheckState(v.y, kNoMark);
  EXPECT_NE(Generate(v.tree).find("offsetof(Vec,y)"), std::string::npos);
}

TEST(GenerateRegistration, UnknownKindsAreSkipped) {
  MemoryTree tree;
  TreeBuilder b(tree);
  b.Class("C");
  // Kind 7 is handled neither as a data member nor as a method, so the class gets just its type
  // line and the empty line.
  b.Child(7, "odd", "odd", "", true);
  EXPECT_EQ(Generate(tree), "pEngine->RegisterObjectType(\"C\", sizeof(C), asOBJ_CLASS);\r\n\r\n");
}

TEST(GenerateRegistration, TakesAnotherLineEndWhenAsked) {
  VecTree v;
  StringOutputArea output;
  GenerateRegistration(v.tree, output, "\n");
  EXPECT_EQ(output.text().find('\r'), std::string::npos);
  // The last three characters are the ";" of the last member line, its line end and the empty
  // line.
  EXPECT_EQ(output.text().substr(output.text().size() - 3), ";\n\n");
}

// Counts the calls that suspend and resume drawing, to show that drawing is suspended
// around the whole run.
class CountingArea : public StringOutputArea {
 public:
  void SuspendDrawing() override { ++suspends; }
  void ResumeDrawing() override { ++resumes; }
  void Append(std::string_view text) override {
    // Exactly one suspension must be open at each Append, so text written before suspending or
    // after resuming fails here.
    EXPECT_EQ(suspends - resumes, 1);
    StringOutputArea::Append(text);
  }
  int suspends = 0, resumes = 0;
};

TEST(GenerateRegistration, SuspendsDrawingForTheWholeRun) {
  VecTree v;
  CountingArea area;
  GenerateRegistration(v.tree, area);
  EXPECT_EQ(area.suspends, 1);
  EXPECT_EQ(area.resumes, 1);
  // Shows that Append was reached, without which its check would prove nothing.
  EXPECT_FALSE(area.text().empty());
}

}  // namespace
}  // namespace tolvane
