// HeaderSession::ApplySelection and SelectionOf: a selection finds what it names after
// the headers change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cpp/clang_reader.h"
#include "process/test_support.h"
#include "session/selection_test_support.h"
#include "session/header_session.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::vector<Reader> Readers() {
  std::vector<Reader> readers = {Reader::kUniversalCtags};
#ifdef TOLVANE_HAVE_LIBCLANG
  // The module must load beside the tests, or the clang cases fail rather than vanish.
  readers.push_back(Reader::kClang);
#endif
  return readers;
}

HeaderSession As2Session(Reader reader) {
  ReadOptions read;
  read.m_reader = reader;
  return HeaderSession(Target::kAs2, read);
}

// Reads |paths| into |tree|: one header alone, several as a set.
void Read(HeaderSession& session, BindingTree& tree, const std::vector<std::string>& paths) {
  HeaderSet set = FindHeaderSet(paths, {});
  ASSERT_TRUE(session.Read(tree, UniversalCtagsPath(), set, paths.size() == 1).Read());
}

// |dump| with each line that is a change's first replaced by its second.
std::string Changed(std::string dump, const std::vector<std::pair<std::string, std::string>>& changes) {
  for (const auto& [before, after] : changes) {
    size_t at = ("\n" + dump).find("\n" + before + "\n");
    EXPECT_NE(at, std::string::npos) << before;
    if (at != std::string::npos) dump.replace(at, before.size(), after);
  }
  return dump;
}

struct ApplyCase {
  std::vector<SelectionDecision> decisions;
  std::vector<std::pair<std::string, std::string>> changes;  // dump lines before and after
};

// Each decision changes the node it names and nothing else, and the tree shows the same
// decisions back; overloads, const overloads and what Tolvane adds are told apart.
TEST(ApplySelection, DecidesWhatEachKeyNames) {
  const ApplyCase cases[] = {
      {{Untick("geo::Point::Set(int, const char *)")},
       {{"  [x] void Set(int, const string &in)", "  [ ] void Set(int, const string &in)"}}},
      {{Untick("geo::Point::Length()"),
        Label("geo::Point::Length() const", "float Len() const")},
       {{"  [x] float Length() const", "  [x] float Len() const"},
        {"  [x] float Length()", "  [ ] float Length()"}}},
      // A class unticked goes with its members, which keep their own marks.
      {{Untick("geo::Shape")},
       {{"[x] Shape  (reference type, counted)", "[ ] Shape  (reference type, counted)"}}},
      {{Label("geo::Color::kRed", "kCrimson"), Label("geo::Color", "Colour"),
        Untick("geo::g_count")},
       {{"[x] Color  (enum)", "[x] Colour  (enum)"},
        {"  [x] kRed", "  [x] kCrimson"},
        {"[x] int g_count", "[ ] int g_count"}}},
      {{Untick("geo::Point::opCmp"), Untick("geo::Point::operator=(const geo::Point &)"),
        Untick("geo::Point::Point(const geo::Point &)"), Untick("geo::Point::operator++(int)")},
       {{"  [x] Point(const Point &in)", "  [ ] Point(const Point &in)"},
        {"  [x] Point &opAssign(const Point &in)", "  [ ] Point &opAssign(const Point &in)"},
        {"  [x] Point opPostInc()", "  [ ] Point opPostInc()"},
        {"  [x] int opCmp(const Point &in) const", "  [ ] int opCmp(const Point &in) const"}}},
      {{Untick("geo::Circle::opImplCast to geo::Shape"), Untick("geo::Circle::Area() const"),
        Label("geo::operator-(const geo::Point &, const geo::Point &)",
              "Point Minus(const Point &in) const")},
       {{"  [x] Point opSub(const Point &in) const", "  [x] Point Minus(const Point &in) const"},
        {"  [x] float Area() const\n  [x] Shape@ opImplCast()",
         "  [ ] float Area() const\n  [ ] Shape@ opImplCast()"}}},
      {{Label("geo::Distance(const geo::Point &, const geo::Point &)",
              "float Dist(const Point &in, const Point &in)"),
        Untick("geo::Point::s_count")},
       {{"  [x] int s_count  (static)", "  [ ] int s_count  (static)"},
        {"[x] float Distance(const Point &in, const Point &in)",
         "[x] float Dist(const Point &in, const Point &in)"}}},
  };
  for (Reader reader : Readers()) {
    SCOPED_TRACE(ReaderName(reader));
    for (const ApplyCase& c : cases) {
      SCOPED_TRACE(SelectionText(c.decisions));
      HeaderSession session = As2Session(reader);
      MemoryTree tree;
      Read(session, tree, {Fixture("selection/geo.h")});
      std::string fresh = DumpTree(tree);
      EXPECT_EQ(session.ApplySelection(tree, c.decisions), std::vector<std::string>());
      EXPECT_EQ(DumpTree(tree), Changed(fresh, c.changes));
      std::vector<SelectionDecision> sorted = c.decisions;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(session.SelectionOf(tree), sorted);
    }
  }
}

// What the user leaves as it was is no decision; a label is taken without the blanks
// around it, and one emptied is none.
TEST(SelectionOf, HoldsWhatTheUserChanged) {
  HeaderSession session = As2Session(Reader::kUniversalCtags);
  MemoryTree tree;
  Read(session, tree, {Fixture("selection/geo.h")});
  EXPECT_EQ(session.SelectionOf(tree), std::vector<SelectionDecision>());
  NodeHandle point = tree.GetFirstRoot();
  NodeHandle constructor = tree.GetFirstChild(point);
  NodeHandle copy = tree.GetNextSibling(constructor);
  tree.SetLabel(point, "  Pt \t");
  tree.SetLabel(constructor, tree.GetLabel(constructor) + "  ");
  tree.SetLabel(copy, " ");
  tree.SetCheckState(copy, kUnticked);
  EXPECT_EQ(session.SelectionOf(tree),
            (std::vector<SelectionDecision>{Label("geo::Point", "Pt"),
                                            Untick("geo::Point::Point(const geo::Point &)")}));
}

// What names nothing is kept, and written back with the tree's own decisions, until
// the next reading.
TEST(ApplySelection, KeepsWhatNamesNothing) {
  HeaderSession session = As2Session(Reader::kUniversalCtags);
  MemoryTree tree;
  Read(session, tree, {Fixture("selection/geo.h")});
  const std::vector<SelectionDecision> decisions = {
      Untick("geo::Gone(int)"), Label("geo::Point::Put(int)", "void Put(int)"),
      Untick("geo::Point::x"), Untick("geo::Point::Set(char)"), Untick("geo::Point::Put(int)")};
  EXPECT_EQ(session.ApplySelection(tree, decisions),
            (std::vector<std::string>{"geo::Gone(int)", "geo::Point::Put(int)",
                                      "geo::Point::Set(char)"}));
  EXPECT_NE(DumpTree(tree).find("\n  [ ] float x\n"), std::string::npos);
  std::vector<SelectionDecision> sorted = decisions;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(session.SelectionOf(tree), sorted);
  // Applied again, they are kept once.
  session.ApplySelection(tree, decisions);
  EXPECT_EQ(session.SelectionOf(tree), sorted);

  Read(session, tree, {Fixture("selection/geo.h")});
  EXPECT_EQ(session.SelectionOf(tree), std::vector<SelectionDecision>());
}

TEST(ApplySelection, DoesNothingForTheClassicTarget) {
  HeaderSession session;
  MemoryTree tree;
  ASSERT_EQ(session.Load(tree, session.DefaultToolPath(), Fixture("shapes.h")),
            ToolOutput::kCaptured);
  std::string fresh = DumpTree(tree);
  EXPECT_EQ(session.ApplySelection(tree, {Untick("Vec")}), std::vector<std::string>());
  EXPECT_EQ(DumpTree(tree), fresh);
  tree.SetCheckState(tree.GetFirstRoot(), kUnticked);
  EXPECT_EQ(session.SelectionOf(tree), std::vector<SelectionDecision>());
}

// A folder of its own for one test, removed at the end; tests run in parallel.
class EditedHeaders : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() /
               (std::string("tolvane_selection_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (m_folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The node labelled |label| under the top-level node labelled |parent|, or that one
  // when |label| is empty.
  static NodeHandle Find(const BindingTree& tree, const std::string& parent,
                         const std::string& label = "") {
    for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
      if (tree.GetLabel(root) != parent) continue;
      if (label.empty()) return root;
      for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
        if (tree.GetLabel(child) == label) return child;
    }
    ADD_FAILURE() << parent << " " << label;
    return nullptr;
  }

  // Unticks and relabels in |tree| as a user would, and saves the selection's text.
  static std::string UserDecides(HeaderSession& session, MemoryTree& tree) {
    tree.SetCheckState(Find(tree, "Pot", "void Fill(int)"), kUnticked);
    tree.SetLabel(Find(tree, "Pot", "int Size() const"), "int Volume() const");
    tree.SetCheckState(Find(tree, "Rake"), kUnticked);
    tree.SetLabel(Find(tree, "int Count()"), "int Total()");
    return SelectionText(session.SelectionOf(tree));
  }

  // Applies the saved |text| to what |paths| now declare; returns the keys that named
  // nothing, and checks that the selection written again is the one saved.
  static std::vector<std::string> Reapply(Reader reader, const std::vector<std::string>& paths,
                                          const std::string& text, MemoryTree& tree) {
    HeaderSession session = As2Session(reader);
    Read(session, tree, paths);
    std::vector<SelectionDecision> decisions;
    std::string error;
    EXPECT_TRUE(ParseSelection(text, &decisions, &error)) << error;
    std::vector<std::string> unmatched = session.ApplySelection(tree, decisions);
    EXPECT_EQ(SelectionText(session.SelectionOf(tree)), text);
    return unmatched;
  }

  fs::path m_folder;
};

constexpr char kPotHeader[] =
    "namespace lib {\n"
    "struct Pot { int Size() const; void Fill(int n); int depth; };\n"
    "struct Rake { void Use(); };\n"
    "int Count();\n"
    "}\n";

// Declarations reordered, a member renamed: the renamed one's decision names nothing and
// is kept; the others apply where their declarations now stand.
TEST_F(EditedHeaders, DecisionsFollowTheirDeclarations) {
  for (Reader reader : Readers()) {
    SCOPED_TRACE(ReaderName(reader));
    std::string header = Write("pots.h", kPotHeader);
    HeaderSession session = As2Session(reader);
    MemoryTree tree;
    Read(session, tree, {header});
    std::string saved = UserDecides(session, tree);
    EXPECT_EQ(saved,
              "# Tolvane selection: what was unticked or relabelled, by C++ name\n"
              "label lib::Count() => int Total()\n"
              "untick lib::Pot::Fill(int)\n"
              "label lib::Pot::Size() const => int Volume() const\n"
              "untick lib::Rake\n");
    Write("pots.h",
          "namespace lib {\n"
          "int Count();\n"
          "struct Rake { void Use(); };\n"
          "struct Pot { int depth; void Pour(int amount); int Size() const; };\n"
          "}\n");
    MemoryTree edited;
    EXPECT_EQ(Reapply(reader, {header}, saved, edited),
              std::vector<std::string>{"lib::Pot::Fill(int)"});
    EXPECT_EQ(edited.GetCheckState(Find(edited, "Rake")), kUnticked);
    EXPECT_EQ(edited.GetCheckState(Find(edited, "Pot", "void Pour(int)")), kTicked);
    EXPECT_EQ(edited.GetCheckState(Find(edited, "Pot", "int Volume() const")), kTicked);
    EXPECT_EQ(edited.GetCheckState(Find(edited, "int Total()")), kTicked);
  }
}

// A class that moves to another header of the set keeps its decisions.
TEST_F(EditedHeaders, DecisionsFollowAClassToAnotherHeader) {
  for (Reader reader : Readers()) {
    SCOPED_TRACE(ReaderName(reader));
    std::string a = Write("a.h", kPotHeader);
    std::string b = Write("b.h", "namespace lib {\nstruct Hose { int length; };\n}\n");
    HeaderSession session = As2Session(reader);
    MemoryTree tree;
    Read(session, tree, {a, b});
    std::string saved = UserDecides(session, tree);
    Write("a.h", "namespace lib {\nstruct Rake { void Use(); };\nint Count();\n}\n");
    Write("b.h",
          "namespace lib {\nstruct Hose { int length; };\n"
          "struct Pot { int Size() const; void Fill(int n); int depth; };\n}\n");
    MemoryTree moved;
    EXPECT_EQ(Reapply(reader, {a, b}, saved, moved), std::vector<std::string>());
    EXPECT_EQ(moved.GetCheckState(Find(moved, "Pot", "void Fill(int)")), kUnticked);
    EXPECT_EQ(moved.GetCheckState(Find(moved, "Pot", "int Volume() const")), kTicked);
    EXPECT_EQ(moved.GetCheckState(Find(moved, "Rake")), kUnticked);
    EXPECT_EQ(moved.GetCheckState(Find(moved, "int Total()")), kTicked);
  }
}

}  // namespace
}  // namespace tolvane
