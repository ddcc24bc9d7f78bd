/*
 * Checks what ReadHeaderModelWithClang returns, from two sides. The BothReaders suite turns the
 * models of both readers into lines of text with Describe and compares them, after the differences
 * listed in kImprovements are applied to the Universal Ctags side. The other tests read fixture
 * headers and look at what that text leaves out: layouts, enumerator values, traits, canonical
 * types, deprecation and diagnostics, and at how options and sets of headers change a reading. A
 * single header that should be read goes through ReadOne, while tests of errors or of several
 * headers call the reader directly.
 */
#include "cpp/clang_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cpp/clang_test_support.h"
#include "cpp/clang_testdata/layout.h"
#include "cpp/header_model.h"
#include "cpp/universal_ctags.h"
#include "process/test_support.h"
#include "process/tool_output.h"

namespace tolvane {
namespace {

// There is no default case, so a compiler that warns of unhandled enumerators points here when
// Access grows. The empty text after the switch serves a value outside the three.
const char* AccessText(Access access) {
  switch (access) {
    case Access::kPublic:
      return "public";
    case Access::kProtected:
      return "protected";
    case Access::kPrivate:
      return "private";
  }
  return "";
}

std::string FunctionText(const CppFunction& f) {
  std::string text =
      f.m_name + f.m_signature + " -> " + f.m_returnType + " " + AccessText(f.m_access);
  const std::pair<bool, const char*> flags[] = {
      {f.m_static, "static"},    {f.m_virtual, "virtual"},     {f.m_pure, "pure"},
      {f.m_deleted, "deleted"},  {f.m_defaulted, "defaulted"}, {f.m_template, "template"},
      {f.m_explicit, "explicit"}};
  for (const auto& flag : flags)
    if (flag.first) text += std::string(" ") + flag.second;
  return text + " line " + std::to_string(f.m_line);
}

// Holds only what both readers know. The bit offset and the canonical type come from clang alone
// and would make every comparison differ.
std::string VariableText(const CppVariable& v) {
  return v.m_name + " : " + v.m_type + " " + AccessText(v.m_access) + (v.m_static ? " static" : "");
}

// The comma depends on whether any text has been gathered yet, so an empty list gives an empty
// string and {"a", "b"} gives "a,b".
std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : ",") + item;
  return joined;
}

// The facts of |model| that both readers give, one line each.
std::vector<std::string> Describe(const HeaderModel& model) {
  // Lines keep the order of the model's lists, so comparing two descriptions compares the order of
  // declarations too. Layouts, traits and canonical types stay out, as only one reader gives them.
  std::vector<std::string> lines;
  for (const std::string& name : model.m_namespaces) lines.push_back("namespace " + name);
  for (const CppClass& c : model.m_classes) {
    lines.push_back("class " + c.QualifiedName() + (c.m_struct ? " struct" : "") +
                    (c.m_union ? " union" : "") + (c.m_template ? " template" : "") +
                    (c.m_scopeIsClass ? " nested" : "") + " " + AccessText(c.m_access) + " lines " +
                    std::to_string(c.m_line) + "-" + std::to_string(c.m_end) + " bases " +
                    Join(c.m_bases));
    for (const CppVariable& v : c.m_variables) lines.push_back("  variable " + VariableText(v));
    for (const CppFunction& f : c.m_functions) lines.push_back("  function " + FunctionText(f));
  }
  // Only the enumerators' names are written: their values are known to the compiler's reading
  // alone and have a test of their own.
  for (const CppEnum& e : model.m_enums)
    lines.push_back("enum " + e.QualifiedName() + (e.m_scoped ? " scoped" : "") + " : " +
                    e.m_underlyingType + " " + AccessText(e.m_access) + " {" +
                    Join(e.m_enumerators) + "}");
  // With an empty name, QualifiedName leaves the scope as a prefix, which the text after it
  // completes: "odd::" and "Sum(...)" make "odd::Sum(...)".
  for (const CppFunction& f : model.m_functions)
    lines.push_back("function " + QualifiedName(f.m_scope, "") + FunctionText(f));
  for (const CppVariable& v : model.m_variables)
    lines.push_back("variable " + QualifiedName(v.m_scope, "") + VariableText(v));
  for (const CppTypedef& t : model.m_typedefs)
    lines.push_back("typedef " + t.QualifiedName() + " = " + t.m_type + " " +
                    AccessText(t.m_access));
  return lines;
}

// EXPECT_EQ rather than ASSERT_EQ, since a fatal assertion can't be used in a function that
// returns a value. After a failed capture the test is marked failed but goes on with whatever the
// output holds.
HeaderModel ReadWithUniversalCtags(const std::string& header) {
  std::string output;
  EXPECT_EQ(CaptureToolOutput(UniversalCtagsPath(), UniversalCtagsArguments(header), &output),
            ToolOutput::kCaptured);
  return ReadHeaderModel(output);
}

std::string EngineFixture(const std::string& name) {
  return std::string(TOLVANE_ENGINE_FIXTURE_DIR) + "/" + name;
}

std::string ClangFixture(const std::string& name) {
  return std::string(TOLVANE_CLANG_TESTDATA_DIR) + "/" + name;
}

// Expects that the header was read, not that it was free of errors: a header clang recovered from
// also has an empty m_error, so callers that care must look at m_diagnostics.
ClangReading ReadOne(const std::string& header, const ClangOptions& options = ClangOptions()) {
  ClangReading reading = ReadHeaderModelWithClang({header}, options);
  EXPECT_EQ(reading.m_error, "");
  return reading;
}

// Where the clang reader's model differs from Universal Ctags' on a fixture, and why
// that is the better reading: the line Describe writes from each; none from clang where
// it has no such declaration.
struct Improvement {
  // The file name without its folder, as the test cuts it from the path.
  const char* m_fixture;
  // The whole line as Describe writes it, with the two leading blanks of a class member.
  const char* m_universalCtags;
  // Takes the place of the Universal Ctags line at the same position; null removes that line from
  // the expectation.
  const char* m_clang;
  const char* m_why;
};

// Entries are compared as whole lines, line numbers included. Moving a declaration in a fixture or
// changing the wording of Describe, FunctionText or VariableText means changing the entries here
// as well.
const Improvement kImprovements[] = {
    {"scopes.h", "  variable kLanes : int public static",
     "  variable kLanes : const int public static",
     "a constexpr member is const; Universal Ctags drops the constexpr and reports no const"},
    {"leftout.h", "function odd::Sum(int first,int second=2* 3,int third=4) -> int public line 45",
     "function odd::Sum(int first,int second=2 * 3,int third=4) -> int public line 45",
     "default values as the header writes them, blanks and all"},
    {"differences.h", "  function ~Derived() ->  public line 14",
     "  function ~Derived() ->  public virtual line 14",
     "the destructor of a class whose base's is virtual is virtual, declared so or not"},
    {"differences.h", "  variable kMost : int public static",
     "  variable kMost : const int public static", "a constexpr member is const"},
    {"differences.h", "  function Consume() -> void public line 18",
     "  function Consume() && -> void public line 18",
     "a ref-qualifier belongs to the signature; Universal Ctags drops it"},
    {"differences.h", "  function operator const char*() const ->  public line 19",
     "  function operator const char *() const ->  public line 19",
     "a conversion is named by its type spelled as every type of the model"},
    {"differences.h", "function diff::Hidden() -> int public line 27", nullptr,
     "the preprocessor takes the branch the compiler takes, not every branch"},
    {"differences.h", "function diff::Plain(void) -> int public line 32",
     "function diff::Plain() -> int public line 32", "\"(void)\" declares no parameters"},
    {"instances.h", "  function Swapped() const -> Pair public line 16",
     "  function Swapped() const -> Pair<T> public line 16",
     "the template's own name, spelled with the parameters it stands for there"},
};

// The parameter is the full path of a fixture.
class BothReaders : public ::testing::TestWithParam<std::string> {};

// Read by both, each fixture gives the same model but where the table above says why not.
TEST_P(BothReaders, GiveTheSameModel) {
  std::string header = GetParam();
  // "/data/refs.h" gives "refs.h". Without a slash, npos + 1 wraps around to 0 and the whole name
  // is kept.
  std::string fixture = header.substr(header.rfind('/') + 1);
  std::vector<std::string> expected = Describe(ReadWithUniversalCtags(header));
  for (const Improvement& improvement : kImprovements) {
    if (fixture != improvement.m_fixture) continue;
    // An entry whose line is gone stops the test, so the table can't keep differences that no
    // longer exist. The assertion also guards the use of the iterator below.
    auto line = std::find(expected.begin(), expected.end(), improvement.m_universalCtags);
    ASSERT_NE(line, expected.end())
        << "no longer read by Universal Ctags: " << improvement.m_universalCtags;
    // Erasing invalidates the iterator, which does no harm here: the next entry searches the list
    // again from its beginning.
    if (improvement.m_clang)
      *line = improvement.m_clang;
    else
      expected.erase(line);
  }
  ClangReading reading = ReadOne(header);
  // An error clang recovered from fails the test even where the two models agree, and each one is
  // reported with its place.
  for (const ClangDiagnostic& diagnostic : reading.m_diagnostics)
    ADD_FAILURE() << FormatClangDiagnostic(diagnostic);
  EXPECT_EQ(Describe(reading.m_model), expected);
}

// The cases are numbered by their place in this list, 0 to 9, so a fixture added in the middle
// renumbers those after it, and with them any test filter that names a case by number.
INSTANTIATE_TEST_SUITE_P(Fixtures, BothReaders,
                         ::testing::Values(EngineFixture("values.h"), EngineFixture("refs.h"),
                                           EngineFixture("scopes.h"), EngineFixture("leftout.h"),
                                           EngineFixture("nothing.h"), EngineFixture("instances.h"),
                                           Fixture("garden.h"), Fixture("nested.h"),
                                           Fixture("shapes.h"), ClangFixture("differences.h")));

// The pointer leads into the class's own list, so the model has to outlive it. That is why the
// tests keep the model in a local variable. Null when no variable has the name.
const CppVariable* FindVariable(const CppClass& cls, const std::string& name) {
  for (const CppVariable& variable : cls.m_variables)
    if (variable.m_name == name) return &variable;
  return nullptr;
}

// Compares the plain name only: of several overloads the first in the list is returned, and the
// scope is not looked at. The pointer is valid as long as the list is.
const CppFunction* FindFunction(const std::vector<CppFunction>& functions,
                                const std::string& name) {
  for (const CppFunction& function : functions)
    if (function.m_name == name) return &function;
  return nullptr;
}

// The layout the compiler of this test gives the same header.
struct Layout {
  // The qualified name, as HeaderModel::FindClass takes it.
  const char* m_class;
  size_t m_size;
  size_t m_alignment;
};

// The test includes layout.h itself, so these values come from the compiler that builds the test
// and follow the platform, where fixed numbers would not.
const Layout kLayouts[] = {
    {"layout::Mixed", sizeof(layout::Mixed), alignof(layout::Mixed)},
    {"layout::Bits", sizeof(layout::Bits), alignof(layout::Bits)},
    {"layout::Base", sizeof(layout::Base), alignof(layout::Base)},
    {"layout::Derived", sizeof(layout::Derived), alignof(layout::Derived)},
    {"layout::Aligned", sizeof(layout::Aligned), alignof(layout::Aligned)},
    {"layout::Holder", sizeof(layout::Holder), alignof(layout::Holder)},
};

// Where the compiler of this test puts |member|, in bits: offsetof for any class, also one
// with a base, which offsetof need not take.
template <typename Class, typename Member>
size_t BitOffset(Member Class::*member) {
  // Measures the distance between the addresses of a real object and its member: a member 4 bytes
  // in gives 4 * 8 = 32 bits. The object is const, hence the braces that initialize it, and Class
  // must allow that.
  static const Class object{};
  return static_cast<size_t>(reinterpret_cast<const char*>(&(object.*member)) -
                             reinterpret_cast<const char*>(&object)) *
         8;
}

struct Offset {
  const char* m_class;
  const char* m_member;
  size_t m_bits;
};

// A pointer to member can't be taken of a bit-field, so a and b have their positions written out:
// a starts at bit 0 and b at bit 3, where a ends. The others are measured.
const Offset kOffsets[] = {
    {"layout::Mixed", "c", BitOffset(&layout::Mixed::c)},
    {"layout::Mixed", "d", BitOffset(&layout::Mixed::d)},
    {"layout::Mixed", "s", BitOffset(&layout::Mixed::s)},
    {"layout::Bits", "a", 0},  // bit-fields, packed in declaration order
    {"layout::Bits", "b", 3},
    {"layout::Bits", "c", BitOffset(&layout::Bits::c)},
    {"layout::Derived", "weight", BitOffset(&layout::Derived::weight)},
    {"layout::Derived", "tag", BitOffset(&layout::Derived::tag)},
    {"layout::Holder", "inner", BitOffset(&layout::Holder::inner)},
    {"layout::Holder", "bytes", BitOffset(&layout::Holder::bytes)},
    {"layout::Holder", "next", BitOffset(&layout::Holder::next)},
};

TEST(ReadHeaderModelWithClang, LaysClassesOutAsTheCompilerDoes) {
  HeaderModel model = ReadOne(ClangFixture("layout.h")).m_model;
  for (const Layout& layout : kLayouts) {
    // A missing class ends the test here, before the pointer is used.
    const CppClass* cls = model.FindClass(layout.m_class);
    ASSERT_NE(cls, nullptr) << layout.m_class;
    EXPECT_EQ(cls->m_size, layout.m_size) << layout.m_class;
    EXPECT_EQ(cls->m_alignment, layout.m_alignment) << layout.m_class;
  }
  for (const Offset& offset : kOffsets) {
    // FindClass is dereferenced unchecked because each class of kOffsets also stands in kLayouts,
    // where the loop above has already asserted that it is found. Keep that so when adding an
    // offset.
    const CppVariable* member = FindVariable(*model.FindClass(offset.m_class), offset.m_member);
    ASSERT_NE(member, nullptr) << offset.m_class << "::" << offset.m_member;
    // The offset is optional: one that was not set compares unequal to any number, so it fails
    // here too.
    EXPECT_EQ(member->m_bitOffset, offset.m_bits) << offset.m_class << "::" << offset.m_member;
  }
}

TEST(ReadHeaderModelWithClang, MarksStorageThatNoMemberOrBaseShows) {
  HeaderModel model = ReadOne(ClangFixture("layout.h")).m_model;
  // The classes expected to be false matter as much as the others: without them a reader that
  // marked every class would pass.
  const std::pair<const char*, bool> kClasses[] = {{"layout::Overlaid", true},
                                                   {"layout::Shared", true},
                                                   {"layout::Derived", false},
                                                   {"layout::Holder", false}};
  for (const auto& [name, hidden] : kClasses) {
    const CppClass* cls = model.FindClass(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_EQ(cls->m_hiddenStorage, hidden) << name;
  }
}

TEST(ReadHeaderModelWithClang, LeavesTheLayoutOfTemplatesUnknown) {
  HeaderModel model = ReadOne(EngineFixture("leftout.h")).m_model;
  const CppClass* box = model.FindClass("odd::Box");
  ASSERT_NE(box, nullptr);
  // Size 0 stands for an unknown layout, while the traits and the bit offset are optional and
  // simply absent.
  EXPECT_EQ(box->m_size, 0u);
  EXPECT_FALSE(box->m_traits.has_value());
  ASSERT_EQ(box->m_variables.size(), 1u);
  EXPECT_FALSE(box->m_variables[0].m_bitOffset.has_value());
  const CppClass* gadget = model.FindClass("odd::Gadget");
  ASSERT_NE(gadget, nullptr);
  // A class beside the template in the same header still gets its layout: 1 + 3 + 1 + 1 = 6 ints,
  // 24 bytes where an int has 4.
  EXPECT_EQ(gadget->m_size, sizeof(int) * 6);  // flags, table[3], kept, hidden_
}

TEST(ReadHeaderModelWithClang, GivesEachEnumeratorItsValue) {
  HeaderModel model = ReadOne(ClangFixture("layout.h")).m_model;
  struct Case {
    const char* m_enum;
    std::vector<long long> m_values;
  };
  // The values are listed in the order of the enumerators. The larger one of Flags is 2^63, one
  // more than a long long holds, so with its bits kept it reads as -2^63.
  const Case cases[] = {
      {"layout::Level", {1, 0xFFFF}},
      // Above the largest long long, the value keeps its bits.
      {"layout::Flags", {0, static_cast<long long>(0x8000000000000000ULL)}},
      {"layout::Signed", {-5, -4, 10}},
  };
  for (const Case& c : cases) {
    const CppEnum* e = model.FindEnum(c.m_enum);
    ASSERT_NE(e, nullptr) << c.m_enum;
    EXPECT_EQ(e->m_values, c.m_values) << c.m_enum;
  }
  // The underlying type is kept twice, as the header spells it and resolved through its typedefs.
  // For Signed the spelled type is expected to be empty.
  EXPECT_EQ(model.FindEnum("layout::Level")->m_underlyingType, "std::uint16_t");
  EXPECT_EQ(model.FindEnum("layout::Level")->m_canonicalUnderlyingType, "unsigned short");
  EXPECT_EQ(model.FindEnum("layout::Signed")->m_underlyingType, "");
}

// What the compiler answers of each class: copying, assigning and destroying it from
// outside, and whether it is polymorphic.
struct Traits {
  const char* m_class;
  bool m_copyConstructible;
  bool m_copyAssignable;
  bool m_destructible;
  bool m_polymorphic;
};

// Pixel is the plain case, where all but polymorphism holds. Sealed shows that the answers are
// independent: assigning makes no new object, so it stays possible where copying and destroying
// are not.
const Traits kTraits[] = {
    // Its base, in a header outside the set, makes its copy members private.
    {"kit::Window", false, false, true, false},
    {"kit::Pixel", true, true, true, false},
    // A member that cannot be copied.
    {"kit::Frame", false, false, true, false},
    {"kit::Shape", true, true, true, true},
    // Polymorphic through its base alone.
    {"kit::Circle", true, true, true, true},
    // A copy is an object to destroy as well.
    {"kit::Sealed", false, true, false, false},
    {"kit::Moving", false, false, true, false},
    // A const member can be copied, not assigned.
    {"kit::Constant", true, false, true, false},
};

TEST(ReadHeaderModelWithClang, AsksTheCompilerWhatEachClassAllows) {
  HeaderModel model = ReadOne(ClangFixture("kit.h")).m_model;
  for (const Traits& expected : kTraits) {
    const CppClass* cls = model.FindClass(expected.m_class);
    ASSERT_NE(cls, nullptr) << expected.m_class;
    // Traits are optional, absent for a template for one, so their presence is asserted before
    // they are read.
    ASSERT_TRUE(cls->m_traits.has_value()) << expected.m_class;
    EXPECT_EQ(cls->m_traits->m_copyConstructible, expected.m_copyConstructible) << expected.m_class;
    EXPECT_EQ(cls->m_traits->m_copyAssignable, expected.m_copyAssignable) << expected.m_class;
    EXPECT_EQ(cls->m_traits->m_destructible, expected.m_destructible) << expected.m_class;
    EXPECT_EQ(cls->m_traits->m_polymorphic, expected.m_polymorphic) << expected.m_class;
  }
  // Only the set's header is read: its included headers' classes are not in the model.
  EXPECT_EQ(model.FindClass("kit::NonCopyable"), nullptr);
}

TEST(ReadHeaderModelWithClang, ResolvesTypedefsIntoCanonicalTypes) {
  HeaderModel model = ReadOne(ClangFixture("kit.h")).m_model;
  const CppClass* pixel = model.FindClass("kit::Pixel");
  ASSERT_NE(pixel, nullptr);
  ASSERT_NE(FindVariable(*pixel, "r"), nullptr);
  // The header's own spelling is kept beside the resolved type, one not replacing the other.
  EXPECT_EQ(FindVariable(*pixel, "r")->m_type, "Uint8");
  EXPECT_EQ(FindVariable(*pixel, "r")->m_canonicalType, "unsigned char");
  // Through a typedef of a typedef.
  const CppFunction* brightest = FindFunction(pixel->m_functions, "Brightest");
  ASSERT_NE(brightest, nullptr);
  EXPECT_EQ(brightest->m_returnType, "Byte");
  EXPECT_EQ(brightest->m_canonicalReturnType, "unsigned char");
  const CppTypedef* channel = model.FindTypedef("kit::Channel");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->m_type, "Byte");
  EXPECT_EQ(channel->m_canonicalType, "unsigned char");
  // Where the header's spelling is canonical already, nothing is repeated.
  const CppFunction* width = FindFunction(model.FindClass("kit::Window")->m_functions, "Width");
  ASSERT_NE(width, nullptr);
  // An empty canonical field therefore means "the same as the spelled one", not "unknown"; code
  // that reads the model has to fall back on the spelled field.
  EXPECT_EQ(width->m_canonicalReturnType, "");
  EXPECT_EQ(width->m_canonicalSignature, "");
  HeaderModel values = ReadOne(EngineFixture("values.h")).m_model;
  const CppFunction* dot = FindFunction(values.FindClass("shapes::Vec2")->m_functions, "Dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->m_signature, "(const Vec2 & other) const");
  // Resolving also qualifies names: Vec2, written inside its namespace, becomes shapes::Vec2, so
  // the two signatures differ although no typedef is involved.
  EXPECT_EQ(dot->m_canonicalSignature, "(const shapes::Vec2 & other) const");
}

TEST(ReadHeaderModelWithClang, ReadsTheHeaderAfterItsExportMacrosAreExpanded) {
  HeaderModel model = ReadOne(ClangFixture("kit.h")).m_model;
  EXPECT_NE(model.FindClass("kit::Window"), nullptr);
  const CppFunction* version = FindFunction(model.m_functions, "Version");
  ASSERT_NE(version, nullptr);
  // The return type is the bare "int", with nothing of a macro left in it, and the namespace is
  // kept apart in m_scope.
  EXPECT_EQ(version->m_returnType, "int");
  EXPECT_EQ(version->m_scope, "kit");
}

// Compilers warn of what uses a deprecated declaration, so the model tells them apart.
TEST(ReadHeaderModelWithClang, MarksWhatIsDeprecated) {
  HeaderModel model = ReadOne(ClangFixture("kit.h")).m_model;
  ASSERT_NE(FindFunction(model.m_functions, "OldVersion"), nullptr);
  EXPECT_TRUE(FindFunction(model.m_functions, "OldVersion")->m_deprecated);
  // Version and Pixel, from the same header, show that the mark belongs to single declarations and
  // not to the whole file.
  EXPECT_FALSE(FindFunction(model.m_functions, "Version")->m_deprecated);
  ASSERT_NE(model.FindClass("kit::Retired"), nullptr);
  EXPECT_TRUE(model.FindClass("kit::Retired")->m_deprecated);
  EXPECT_FALSE(model.FindClass("kit::Pixel")->m_deprecated);
}

// Names come in the model's order, so the lists they are compared with are ordered too. Member
// functions are not among them: those are in their classes.
std::vector<std::string> FreeFunctionNames(const HeaderModel& model) {
  std::vector<std::string> names;
  for (const CppFunction& function : model.m_functions) names.push_back(function.m_name);
  return names;
}

TEST(ReadHeaderModelWithClang, TakesTheBranchesThePreprocessorTakes) {
  struct Case {
    std::vector<std::string> m_defines;
    std::string m_standard;
    std::vector<std::string> m_functions;
  };
  // WITH_EXTRA puts Extra in the place of Basic, LEVEL adds High at 3 but not at 1, and c++20 adds
  // Modern. An empty standard leaves the choice to the reader, and Modern is then absent.
  const Case cases[] = {
      {{}, "", {"Basic"}},
      {{"WITH_EXTRA"}, "", {"Extra"}},
      {{"LEVEL=3"}, "", {"Basic", "High"}},
      {{"WITH_EXTRA", "LEVEL=1"}, "", {"Extra"}},
      {{}, "c++20", {"Basic", "Modern"}},
  };
  for (const Case& c : cases) {
    ClangOptions options;
    options.m_defines = c.m_defines;
    options.m_standard = c.m_standard;
    EXPECT_EQ(FreeFunctionNames(ReadOne(ClangFixture("branches.h"), options).m_model),
              c.m_functions)
        << testing::PrintToString(c.m_defines) << " " << c.m_standard;
  }
}

TEST(ReadHeaderModelWithClang, ReportsAParseErrorWithItsPlaceAndReadsAroundIt) {
  ClangReading reading = ReadOne(ClangFixture("broken.h"));
  // Exactly one diagnostic: the error must not set off others further down the header.
  ASSERT_EQ(reading.m_diagnostics.size(), 1u);
  const ClangDiagnostic& error = reading.m_diagnostics[0];
  EXPECT_EQ(error.m_file, ClangFixture("broken.h"));
  EXPECT_EQ(error.m_line, 9u);
  EXPECT_NE(error.m_message.find("';'"), std::string::npos) << error.m_message;
  EXPECT_EQ(FormatClangDiagnostic(error),
            ClangFixture("broken.h") + ":9:8: error: " + error.m_message);
  // The class with the error stays in the model, as do those before and after it.
  for (const char* name : {"Before", "Broken", "After"})
    EXPECT_NE(reading.m_model.FindClass(name), nullptr) << name;
}

TEST(ReadHeaderModelWithClang, ReadsPastAnIncludeThatIsMissing) {
  ClangReading reading = ReadOne(ClangFixture("includes_missing.h"));
  // Only the first diagnostic is checked, since a missing include may lead to more errors after
  // it.
  ASSERT_FALSE(reading.m_diagnostics.empty());
  EXPECT_EQ(reading.m_diagnostics[0].m_file, ClangFixture("includes_missing.h"));
  EXPECT_EQ(reading.m_diagnostics[0].m_line, 3u);
  EXPECT_NE(reading.m_diagnostics[0].m_message.find("not_there.h"), std::string::npos);
  EXPECT_NE(reading.m_model.FindClass("Present"), nullptr);
}

TEST(ReadHeaderModelWithClang, NamesAHeaderItCannotRead) {
  std::string missing = ClangFixture("no_such_header.h");
  // The second set pairs the missing header with a readable one: one header that can't be read
  // fails the whole set, and the model stays empty instead of holding layout.h alone.
  for (const std::vector<std::string>& set :
       {std::vector<std::string>{missing},
        std::vector<std::string>{ClangFixture("layout.h"), missing}}) {
    ClangReading reading = ReadHeaderModelWithClang(set, ClangOptions());
    EXPECT_NE(reading.m_error.find(missing), std::string::npos) << reading.m_error;
    EXPECT_TRUE(reading.m_model.m_classes.empty());
  }
  // An empty set is an error as well, not an empty model.
  EXPECT_NE(ReadHeaderModelWithClang({}, ClangOptions()).m_error, "");
}

TEST(ReadHeaderModelWithClang, ReadsSeveralHeadersAsOneSet) {
  ClangReading reading =
      ReadHeaderModelWithClang({ClangFixture("layout.h"), ClangFixture("kit.h")}, ClangOptions());
  EXPECT_EQ(reading.m_error, "");
  EXPECT_TRUE(reading.m_diagnostics.empty());
  EXPECT_NE(reading.m_model.FindClass("layout::Mixed"), nullptr);
  EXPECT_NE(reading.m_model.FindClass("kit::Window"), nullptr);
  // The namespaces follow the order in which the headers were passed, layout.h before kit.h.
  EXPECT_EQ(reading.m_model.m_namespaces, (std::vector<std::string>{"layout", "kit"}));
}

TEST(ReadHeaderModelWithClang, ReadsAHeaderNamedTwiceOnce) {
  std::string header = ClangFixture("unguarded.h");
  // The set names one file by two spellings, absolute and relative to the working directory, so
  // comparing the strings would not be enough to find the repeats.
  std::string relative = std::filesystem::relative(header).string();
  ClangReading reading = ReadHeaderModelWithClang({header, relative, header}, ClangOptions());
  EXPECT_EQ(reading.m_error, "");
  // Including a header without a guard twice would define its class again, which clang reports as
  // an error.
  EXPECT_TRUE(reading.m_diagnostics.empty());
  EXPECT_EQ(reading.m_model.m_classes.size(), 1u);
}

// The build's entry for a source beside the header, named as it, decides the branches;
// the options' own macros come later and win.
TEST(ReadHeaderModelWithClang, TakesTheFlagsOfTheBuildFromItsCompilationDatabase) {
  BuildFolder build("database", R"([{"directory": ")" + std::string(TOLVANE_CLANG_TESTDATA_DIR) +
                                    R"(", "file": "branches.cpp",
                                    "command": "c++ -DWITH_EXTRA -DLEVEL=5 -std=c++14 -c branches.cpp"}])");
  ClangOptions options;
  options.m_buildDir = build.Path();
  // WITH_EXTRA gives Extra and LEVEL=5 gives High, both from the command in the database; c++14
  // leaves Modern out.
  EXPECT_EQ(FreeFunctionNames(ReadOne(ClangFixture("branches.h"), options).m_model),
            (std::vector<std::string>{"Extra", "High"}));
  options.m_defines = {"LEVEL=1"};
  options.m_standard = "c++20";
  // LEVEL=1 overrides the 5, so High goes; c++20 overrides c++14, so Modern comes; WITH_EXTRA,
  // which the options don't mention, still holds from the database.
  EXPECT_EQ(FreeFunctionNames(ReadOne(ClangFixture("branches.h"), options).m_model),
            (std::vector<std::string>{"Extra", "Modern"}));
}

TEST(ReadHeaderModelWithClang, NamesACompilationDatabaseItCannotRead) {
  ClangOptions options;
  options.m_buildDir = "/no/such/build";
  ClangReading reading = ReadHeaderModelWithClang({ClangFixture("branches.h")}, options);
  // A build folder without a readable database is an error that names the file, not a reading
  // without the build's flags.
  EXPECT_NE(reading.m_error.find("/no/such/build/compile_commands.json"), std::string::npos)
      << reading.m_error;
}

}  // namespace
}  // namespace tolvane
