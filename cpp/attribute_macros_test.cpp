/*
 * Checks which macros are reported as attribute macros, using small header trees written to the
 * temporary folder and scanned there. Each row of a table holds the files, the header to scan and
 * the macros expected of it; the fixture writes the files before the test body runs and removes
 * them after it. Two tests stand apart from the table: one for a header that does not exist, and
 * one for several headers scanned as a set, which also checks the list of files read.
 */
#include "cpp/attribute_macros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it stands in the
// macro's own namespace; in the unnamed one below it would not be found.
void PrintTo(const AttributeMacro& macro, std::ostream* out) {
  *out << macro.m_name << (macro.m_deprecated ? " (deprecated)" : "");
}

namespace {

namespace fs = std::filesystem;

// Files beside one another under a folder of the test's own, "lib/Graphics/Color.hpp".
using Files = std::vector<std::pair<std::string, std::string>>;

struct ScanCase {
  const char* what;
  Files files;
  std::string header;                       // which of them is read
  std::vector<std::string> includeFolders;  // relative to the test's folder
  std::vector<AttributeMacro> expected;
};

// Shows a failing case by its description, where GoogleTest would otherwise print the struct's
// bytes. It has to share the unnamed namespace with ScanCase to be found.
void PrintTo(const ScanCase& scan, std::ostream* out) { *out << scan.what; }

class AttributeMacros : public testing::TestWithParam<ScanCase> {
 protected:
  void SetUp() override {
    // A folder of its own: the cases may run at the same time in separate processes.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test's name holds a slash before its "Case0", which would nest one folder in
    // another; with '-' the whole name is a single folder.
    for (char& c : name) c = c == '/' ? '-' : c;
    m_folder = fs::temp_directory_path() / ("tolvane-attribute-macros-" + name);
    // A run that was broken off may have left files here, and a stale header could change what a
    // case finds.
    fs::remove_all(m_folder);
    for (const auto& [name, text] : GetParam().files) {
      fs::create_directories((m_folder / name).parent_path());
      // Binary mode keeps "\n" a single byte on Windows too. The stream is a temporary, closed at
      // the end of the statement, so the file is complete before the scan opens it.
      std::ofstream(m_folder / name, std::ios::binary) << text;
    }
  }
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
};

// SFML's way: the header includes its module's export header, which picks import or
// export from the library's configuration header, each an attribute on some platforms
// and nothing on others.
const char kConfig[] =
    "#ifndef LIB_CONFIG_HPP\n#define LIB_CONFIG_HPP\n"
    "#if defined(_WIN32)\n"
    "  #define LIB_API_EXPORT __declspec(dllexport)\n"
    "  #define LIB_API_IMPORT __declspec(dllimport)\n"
    "#elif __GNUC__ >= 4\n"
    "  #define LIB_API_EXPORT __attribute__ ((__visibility__ (\"default\")))\n"
    "  #define LIB_API_IMPORT __attribute__ ((__visibility__ (\"default\")))\n"
    "#else\n"
    "  #define LIB_API_EXPORT\n  #define LIB_API_IMPORT\n"
    "#endif\n"
    "#if defined(_MSC_VER)\n  #define LIB_DEPRECATED __declspec(deprecated)\n"
    "#else\n  #define LIB_DEPRECATED [[deprecated(\"use the other one\")]]\n#endif\n"
    "#define LIB_VERSION 2\n"
    "#endif\n";
// Neither branch holds an attribute itself: LIB_GRAPHICS_API stands for another macro, so it
// qualifies only through the definitions in Config.hpp.
const char kExport[] =
    "#include <lib/Config.hpp>\n"
    "#if defined(LIB_GRAPHICS_EXPORTS)\n#define LIB_GRAPHICS_API LIB_API_EXPORT\n"
    "#else\n#define LIB_GRAPHICS_API LIB_API_IMPORT\n#endif\n";
// Of the three macros used here LIB_VERSION must be left out, since it stands for 2. The first
// case also supplies a string.h that defines LIB_GRAPHICS_API as int, which would disqualify that
// macro if the file were read.
const char kColor[] =
    "#include <lib/Graphics/Export.hpp>\n#include <string.h>\n#include <vector>\n"
    "namespace lib {\n"
    "class LIB_GRAPHICS_API Color { public: LIB_DEPRECATED void Old(); int v = LIB_VERSION; };\n"
    "LIB_GRAPHICS_API bool operator ==(const Color &, const Color &);\n"
    "}\n";

// The third case rejects macros for different reasons: SOMETIMES is empty in one definition but 0
// in another, ROUND and ROUND2 only name each other, OPEN leaves a parenthesis unclosed, and BOTH
// is also defined with a parameter. KEPT passes because the comment before its attribute does not
// count.
const ScanCase kCases[] = {
    {"the chain of a library's export macros, through includes of its own",
     {{"lib/Config.hpp", kConfig},
      {"lib/Graphics/Export.hpp", kExport},
      {"lib/Graphics/Color.hpp", kColor},
      // Beside the library, not on the header's path: never read.
      {"string.h", "#define LIB_GRAPHICS_API int\n"}},
     "lib/Graphics/Color.hpp",
     {},
     {{"LIB_GRAPHICS_API", false}, {"LIB_DEPRECATED", true}}},
    {"an include beside the header, continued lines, and includes that go round",
     {{"b2_api.h",
       "#include \"b2_math.h\"\n#ifdef B2_SHARED\n#define B2_API \\\n  __attribute__ "
       "((dllexport))\n"
       "#else\n#define B2_API\n#endif\n"},
      {"b2_math.h", "#include \"b2_api.h\"\n#include \"b2_distance.h\"\n"},
      {"b2_distance.h", "#include \"b2_api.h\"\n#include \"missing.h\"\nB2_API void f();\n"}},
     "b2_distance.h",
     {},
     {{"B2_API", false}}},
    {"what does not stand for attributes alone",
     {{"m.h",
       "#define NUMBER 1\n#define INLINE inline\n#define CALL(x) x\n#define UNKNOWN SOMETHING\n"
       "#define SOMETIMES\n#if X\n#define SOMETIMES 0\n#endif\n"
       "#define ROUND ROUND2\n#define ROUND2 ROUND\n#define OPEN __attribute__((x)\n"
       "#define BOTH\n#define BOTH(x)\n#define KEPT /* a comment */ [[nodiscard]]\n"
       // No identifier, so no macro: the compiler refuses the line.
       "#define 99\n"
       "NUMBER INLINE CALL UNKNOWN SOMETIMES ROUND OPEN BOTH KEPT 99 int f();\n"}},
     "m.h",
     {},
     {{"KEPT", false}}},
    {"macros the header only mentions in comments, strings and directives",
     {{"q.h",
       "#define API\n#define OTHER\n#define THIRD\n#define FOURTH\n"
       "// API void f();\n/* OTHER\n void g(); */ const char* s = \"THIRD\";\n"
       "#ifdef FOURTH\n#endif\n"}},
     "q.h",
     {},
     {}},
    {"an include found in a folder the user names",
     {{"include/other/export.h", "#define OTHER_API __declspec(dllimport)\n"},
      {"src/user.h", "#include <other/export.h>\nOTHER_API void f();\n"}},
     "src/user.h",
     {"include"},
     {{"OTHER_API", false}}},
};

TEST_P(AttributeMacros, AreFoundInTheHeaderAndTheIncludesOfItsLibrary) {
  std::vector<std::string> folders;
  for (const std::string& folder : GetParam().includeFolders)
    folders.push_back((m_folder / folder).string());
  // Vectors compare element by element, so the order of the macros is checked too.
  EXPECT_EQ(FindAttributeMacros((m_folder / GetParam().header).string(), folders),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttributeMacros, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                           // Test names cannot hold the blanks and commas of the descriptions, so
                           // a row goes by its position from 0. Inserting a row renames the tests
                           // of those after it.
                           return "Case" + std::to_string(info.index);
                         });

TEST(AttributeMacrosOfAMissingHeader, AreNone) {
  EXPECT_TRUE(FindAttributeMacros("/no/such/folder/x.h", {}).empty());
}

// A set's headers share their library's files, read once, but each header is judged by
// the definitions its own includes give: d.h's own A_API stands for something, so d.h
// does not qualify it, and b.h still does.
TEST(AttributeMacrosOfASet, AreEachHeadersInTurnWithTheFilesEachReads) {
  fs::path folder = fs::temp_directory_path() / "tolvane-attribute-macros-set";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const Files files = {
      {"api.h", "#define A_API\n#define B_API __attribute__((visibility(\"default\")))\n"},
      {"a.h", "#include \"api.h\"\nB_API void f();\n"},
      {"d.h", "#define A_API 1\n#include \"api.h\"\nA_API void g();\n"},
      {"b.h", "#include \"api.h\"\nA_API B_API void h();\n"}};
  for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
  auto path = [&folder](const char* name) { return (folder / name).string(); };

  std::vector<std::string> read;
  // a.h gives B_API alone, as it does not use A_API. d.h gives nothing, and b.h uses both but adds
  // only A_API, B_API being listed already.
  EXPECT_EQ(FindAttributeMacros({path("a.h"), path("d.h"), path("b.h")}, {}, &read),
            (std::vector<AttributeMacro>{{"B_API", false}, {"A_API", false}}));
  // api.h is listed after each header that includes it, three times in all, even though its text
  // is shared.
  EXPECT_EQ(read, (std::vector<std::string>{path("a.h"), path("api.h"), path("d.h"), path("api.h"),
                                            path("b.h"), path("api.h")}));
  // The vector is spelled out to call the overload for sets, here with a set of one: d.h yields
  // nothing on its own either.
  EXPECT_TRUE(FindAttributeMacros(std::vector<std::string>{path("d.h")}, {}).empty());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tolvane
