// Hostile headers through the real tag generator. The headers are made at test time:
// some are large, and their shape matters more than their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "classic/declaration_rules.h"
#include "classic/exuberant_ctags.h"
#include "classic/regex.h"
#include "classic/tag_line_pattern.h"
#include "classic/tag_reader.h"
#include "process/test_support.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class HostileHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the cases may run at the same time in separate processes.
    m_folder = fs::temp_directory_path() /
               (std::string("tolvane-hostile-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // Writes |text| as a header named |name| in the test's folder and loads it.
  std::string LoadText(const std::string& name, const std::string& text) {
    fs::path path = m_folder / name;
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(Load(m_tree, ExuberantCtagsPath(), path.string()), ToolOutput::kCaptured);
    return DumpTree(m_tree);
  }

  fs::path m_folder;
  MemoryTree m_tree;
};

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(HostileHeader, AnEmptyHeaderEmptiesTheTree) {
  ASSERT_EQ(Load(m_tree, ExuberantCtagsPath(), Fixture("shapes.h")), ToolOutput::kCaptured);
  EXPECT_EQ(LoadText("empty.h", ""), "");
}

TEST_F(HostileHeader, ABinaryFileGivesATreeOfClassesAndTheirMembersOnly) {
  std::mt19937 random(3);
  std::string bytes;
  for (int i = 0; i < (1 << 20); ++i) bytes.push_back(static_cast<char>(random()));
  LoadText("binary.h", bytes);
  for (NodeHandle root = m_tree.GetFirstRoot(); root; root = m_tree.GetNextSibling(root)) {
    EXPECT_EQ(m_tree.GetItem(root)->m_kind, BindingItem::kClass);
    for (NodeHandle child = m_tree.GetFirstChild(root); child; child = m_tree.GetNextSibling(child))
      EXPECT_EQ(m_tree.GetItem(child)->m_className, m_tree.GetItem(root)->m_name);
  }
}

TEST_F(HostileHeader, AVeryLongParameterListIsNormalisedWhole) {
  std::string params, normalised;
  for (int i = 0; i < 2000; ++i) {
    params += (i ? ", int a" : "int a") + std::to_string(i) + " = " + std::to_string(i);
    normalised += i ? ", int " : "int ";
  }
  EXPECT_EQ(LoadText("long.h", "class A {\npublic:\n  int f(" + params + ") { return 0; }\n};\n"),
            "[x] A\n  [x] int  f(" + normalised + ")\n");
}

TEST_F(HostileHeader, AVeryLongDeclarationBecomesTheLabelWhole) {
  std::string comment = Repeat("0123456789abcdef", 1 << 14);
  // The generator writes the slashes of the search pattern escaped.
  EXPECT_EQ(LoadText("wide.h", "class A {\npublic:\n  int x; // " + comment + "\n};\n"),
            "[x] A\n  [x] int x; \\/\\/ " + comment + "\n");
}

TEST_F(HostileHeader, LongRunsOfBlanksAndTabsInsideDeclarations) {
  std::string run = Repeat(" \t", 20000);
  EXPECT_EQ(LoadText("blanks.h",
                     "class A {\npublic:\n  int" + run + "y;\n  int" + run + "f(int a) {}\n};\n"),
            "[x] A\n  [x] int" + run + "y;\n  [x] int" + run + " f(int )\n");
}

TEST_F(HostileHeader, DeeplyNestedParenthesesInADefault) {
  std::string dump =
      LoadText("nested.h", "class A {\npublic:\n  int f(int a = " + Repeat("g(", 5000) + "1" +
                               Repeat(")", 5000) + ", int b) { return a; }\n  int x;\n};\n");
  // Only the innermost group pairs up; what is left after it no longer does (as for
  // any default nested more than one level deep), but the reading goes on.
  EXPECT_EQ(dump.substr(0, dump.find("int  f(") + 11), "[x] A\n  [x] int x;\n  [x] int  f(int ");
  EXPECT_EQ(dump.back(), '\n');
  EXPECT_EQ(dump.find('\n', dump.find("int  f(")), dump.size() - 1);
}

TEST_F(HostileHeader, ThousandsOfOverloadsKeepTheGeneratorsOrder) {
  std::string header = "class A {\npublic:\n";
  std::vector<std::string> types;
  for (int i = 0; i < 5000; ++i) {
    types.push_back("T" + std::to_string(i));
    header += "  void f(int a, " + types.back() + " b) {}\n";
  }
  // The generator sorts its lines, here by the text after the type's name.
  std::sort(types.begin(), types.end(),
            [](const std::string& a, const std::string& b) { return a + " b" < b + " b"; });
  std::string expected = "[x] A\n";
  for (const std::string& type : types) expected += "  [x] void  f(int , " + type + " )\n";
  EXPECT_EQ(LoadText("overloads.h", header + "};\n"), expected);
}

TEST_F(HostileHeader, AHeaderOfSeveralMebibytes) {
  std::string header;
  const int kClasses = 30000;
  for (int i = 0; i < kClasses; ++i) {
    std::string n = std::to_string(i);
    header += "class C" + n + " {\npublic:\n  int m" + n + ";\n  int Get" + n +
              "(int a, float b = 1.0f) const { return m" + n + "; }\n  void Set" + n +
              "(int v) { m" + n + " = v; }\n};\n";
  }
  ASSERT_GT(header.size(), size_t{3} << 20);
  LoadText("big.h", header);
  int classes = 0;
  for (NodeHandle root = m_tree.GetFirstRoot(); root;
       root = m_tree.GetNextSibling(root), ++classes) {
    std::string n = m_tree.GetLabel(root).substr(1);
    NodeHandle child = m_tree.GetFirstChild(root);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(m_tree.GetLabel(child), "int m" + n + ";");
    child = m_tree.GetNextSibling(child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(m_tree.GetLabel(child), "int  Get" + n + "(int , float ) const");
    child = m_tree.GetNextSibling(child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(m_tree.GetLabel(child), "void  Set" + n + "(int )");
    EXPECT_EQ(m_tree.GetNextSibling(child), nullptr);
  }
  EXPECT_EQ(classes, kClasses);
}

TEST_F(HostileHeader, NonAsciiNames) {
  // The generator takes only the ASCII tail of a name that holds other bytes ("e" of
  // the method); the reader keeps every byte it is given, and neither the return-type
  // nor the parameter-name rule takes such a name for one.
  EXPECT_EQ(LoadText("names.h",
                     u8"class Plain {\npublic:\n  int \u00e9t\u00e9;\n  void "
                     u8"Gr\u00fc\u00dfe(int \u00e4) {}\n};\n"),
            "[x] Plain\n  [x] int \xc3\xa9t\xc3\xa9;\n  [x]  e(int \xc3\xa4)\n");
}

// A declaration of 16 MiB takes the engine past its match limit (ten million steps),
// so it reports an error rather than a result.
const std::string kBeyondTheLimit(size_t{16} << 20, 'a');

TEST(EngineLimit, ALineTheEngineGivesUpOnIsSkippedAndTheRestIsRead) {
  std::string giant = "y\th.h\t/^  int " + kBeyondTheLimit +
                      "y;$/;\"\tkind:member\tclass:A\t"
                      "access:public\n";
  ASSERT_EQ(Regex(kMemberTagLines.pattern, Regex::kMultiline).Search(giant).result(),
            Regex::kError);
  MemoryTree tree;
  ReadTags(tree, "A\th.h\t/^class A {$/;\"\tkind:class\n" + giant +
                     "z\th.h\t/^  int z;$/;\"\tkind:member\tclass:A\taccess:public\n");
  EXPECT_EQ(DumpTree(tree), "[x] A\n  [x] int z;\n");
}

// A declaration and a signature that the function pattern reads but one of the
// declaration rules gives up on: words apart by blanks cost the return-type search more
// steps than the pattern, and a list of them that never ends a parameter costs the
// search for names (after it has taken two names out).
const std::string kReturnTypeBeyondTheLimit = "int" + Repeat(" a ", 1 << 20) + " f(int)";
const std::string kSignatureBeyondTheLimit =
    "(int x, float y = 2, int a" + Repeat("a ", 2 << 20) + ")";

std::string FunctionTag(const std::string& name, const std::string& declaration,
                        const std::string& signature) {
  return name + "\th.h\t/^" + declaration + "$/;\"\tkind:function\tclass:A\taccess:public\t" +
         "signature:" + signature + "\n";
}

TEST(EngineLimit, TheDeclarationRulesGiveNoResultRatherThanAPartOne) {
  std::string signature = kSignatureBeyondTheLimit;
  EXPECT_FALSE(NormalizeParams(signature));
  EXPECT_EQ(signature, kSignatureBeyondTheLimit);
  EXPECT_EQ(ExtractReturnType(kReturnTypeBeyondTheLimit), std::nullopt);
  EXPECT_EQ(ExtractReturnType("int " + kBeyondTheLimit + " f(int)"), std::nullopt);
  // Short texts of the same shapes read as usual.
  std::string shortSignature = "(int x, float y = 2, int a" + Repeat("a ", 4) + ")";
  EXPECT_TRUE(NormalizeParams(shortSignature));
  EXPECT_EQ(shortSignature, "(int , float , int )");
  EXPECT_EQ(ExtractReturnType("int" + Repeat(" a ", 3) + " f(int)"), "int a  a  a  ");
}

TEST(EngineLimit, AMethodWhoseRuleTheEngineGivesUpOnIsSkippedAndTheRestIsRead) {
  const std::string giants[] = {
      FunctionTag("f", kReturnTypeBeyondTheLimit, "(int)"),
      FunctionTag("f", "int f(int x, float y = 2, int a)", kSignatureBeyondTheLimit),
  };
  const Regex functionLines(kFunctionTagLines.pattern, Regex::kMultiline);
  for (const std::string& giant : giants) {
    ASSERT_EQ(functionLines.Search(giant).result(), Regex::kMatch);
    MemoryTree tree;
    ReadTags(tree, "A\th.h\t/^class A {$/;\"\tkind:class\n" + giant +
                       FunctionTag("g", "void g(int b)", "(int b)"));
    EXPECT_EQ(DumpTree(tree), "[x] A\n  [x] void  g(int )\n");
  }
}

}  // namespace
}  // namespace tolvane
