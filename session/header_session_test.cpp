/*
 * Runs sessions against the real tag generators and the garden.h fixture, using a tree and an
 * output area held in memory. Tests that read follow the order a front end would: load a header,
 * look at or edit the tree, then generate. Both targets are checked on the same header, along with
 * the two states where there is little to write from: nothing read yet, and a tool that does not
 * start.
 */
#include "session/header_session.h"

#include <gtest/gtest.h>

#include <string>

#include "process/test_support.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

// Puts text in the output first, so a comparison of the whole result also shows that Generate
// replaces what was there instead of adding to it.
std::string Generated(const HeaderSession& session, const BindingTree& tree) {
  StringOutputArea output;
  output.Append("text the user typed");
  GenerateOptions options;
  options.m_lineEnd = "\n";
  session.Generate(tree, output, options);
  return output.text();
}

// A session made without arguments stands for the classic target.
TEST(HeaderSession, RunsEachTargetsOwnTagGenerator) {
  EXPECT_EQ(HeaderSession().DefaultToolPath(), HelperProgram("ctags"));
  EXPECT_EQ(HeaderSession(Target::kAs2).DefaultToolPath(), HelperProgram("uctags"));
  EXPECT_EQ(HeaderSession().target(), Target::kClassic);
  EXPECT_EQ(HeaderSession(Target::kAs2).target(), Target::kAs2);
}

TEST(HeaderSession, ReadsAndWritesTheClassicTarget) {
  HeaderSession session;
  MemoryTree tree;
  // Asserted rather than expected, since the checks below mean nothing on a tree that was not
  // filled.
  ASSERT_EQ(session.Load(tree, session.DefaultToolPath(), Fixture("garden.h")),
            ToolOutput::kCaptured);
  // Exuberant Ctags reads the scoped enum as a class and the struct not at all.
  EXPECT_EQ(DumpTree(tree), "[x] Season\n[x] Shed\n");
  EXPECT_EQ(Generated(session, tree),
            "pEngine->RegisterObjectType(\"Season\", sizeof(Season), asOBJ_CLASS);\n"
            "\n"
            "pEngine->RegisterObjectType(\"Shed\", sizeof(Shed), asOBJ_CLASS);\n"
            "\n");
}

TEST(HeaderSession, ReadsAndWritesTheAngelScript2Target) {
  HeaderSession session(Target::kAs2);
  MemoryTree tree;
  ASSERT_EQ(session.Load(tree, session.DefaultToolPath(), Fixture("garden.h")),
            ToolOutput::kCaptured);
  // The dump shows both levels of the tree: types and free functions as roots, and members,
  // constructors and enum values indented beneath their type. Entries start ticked.
  EXPECT_EQ(DumpTree(tree),
            "[x] Bed  (value type)\n"
            "  [x] Bed()\n"
            "  [x] Bed(const Bed &in)\n"
            "  [x] Bed &opAssign(const Bed &in)\n"
            "  [x] float width\n"
            "  [x] float depth\n"
            "  [x] float Area() const\n"
            "  [x] garden::Bed Square(float)  (static)\n"
            "[x] Shed  (reference type, counted)\n"
            "  [x] Shed()\n"
            "  [x] int Tools() const\n"
            "  [x] void Add(int = 1)\n"
            "[x] Season  (enum)\n"
            "  [x] kSpring\n"
            "  [x] kSummer\n"
            "[x] int Plant(const Bed &in, Season = Season::kSpring)\n"
            "[x] string Motto()\n");
  std::string text = Generated(session, tree);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("// AngelScript 2 registration of garden.h, written by Tolvane.\n", 0), 0u);
  EXPECT_NE(text.find("\nint RegisterGarden(asIScriptEngine *engine) {\n"), std::string::npos);
  EXPECT_NE(text.find("\n// Left out: nothing.\n"), std::string::npos);
}

// With no plan, Generate clears the output, so even the text that Generated put there is gone.
TEST(HeaderSession, WritesNothingForTheAngelScript2TargetBeforeAHeaderIsRead) {
  HeaderSession session(Target::kAs2);
  MemoryTree tree;
  EXPECT_EQ(Generated(session, tree), "");
}

TEST(HeaderSession, KeepsTreeAndPlanWhenTheToolCannotStart) {
  HeaderSession session(Target::kAs2);
  MemoryTree tree;
  ASSERT_EQ(session.Load(tree, session.DefaultToolPath(), Fixture("garden.h")),
            ToolOutput::kCaptured);
  std::string before = DumpTree(tree);
  std::string generated = Generated(session, tree);
  // Names another header than the one loaded, so a session that took over any of it before the
  // tool failed would show in the tree or the text.
  EXPECT_EQ(session.Load(tree, ProgramFolder() + "no-such-uctags", Fixture("shapes.h")),
            ToolOutput::kNotStarted);
  EXPECT_EQ(DumpTree(tree), before);
  EXPECT_EQ(Generated(session, tree), generated);
}

TEST(HeaderSession, WritesTheLabelsTheUserEdited) {
  HeaderSession session(Target::kAs2);
  MemoryTree tree;
  ASSERT_EQ(session.Load(tree, session.DefaultToolPath(), Fixture("garden.h")),
            ToolOutput::kCaptured);
  NodeHandle bed = tree.GetFirstRoot();
  // Walks the children of the first root, Bed, by label; the handle ends up null when none
  // matches, which the assertion below catches.
  NodeHandle area = tree.GetFirstChild(bed);
  while (area && tree.GetLabel(area) != "float Area() const") area = tree.GetNextSibling(area);
  ASSERT_NE(area, nullptr);
  tree.SetLabel(area, "float Surface() const");
  std::string text = Generated(session, tree);
  // The edited label changes only the declaration the script sees. The asMETHODPR part still names
  // the C++ method Area, because it comes from the plan's entry and not from the tree.
  EXPECT_NE(text.find("RegisterObjectMethod(\"Bed\", \"float Surface() const\", "
                      "asMETHODPR(garden::Bed, Area, () const, float), asCALL_THISCALL)"),
            std::string::npos);
}

}  // namespace
}  // namespace tolvane
