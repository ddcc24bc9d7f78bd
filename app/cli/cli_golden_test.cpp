// Runs the built tolvane-cli, with the real tag generator beside it, on the fixture
// headers, and compares whole outputs with the golden files in testdata/.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/exit_status.h"
#include "app/cli/process_capture.h"
#include "process/test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string Golden(const std::string& name) {
  return ReadFile(std::string(TOLVANE_GOLDEN_DIR) + "/" + name);
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

CapturedRun RunCli(const std::vector<std::string>& arguments) {
  return RunAndCapture(HelperProgram("tolvane-cli"), arguments);
}

// A folder of its own for one test, removed at the end; tests run in parallel.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : m_path(fs::temp_directory_path() / ("tolvane-cli " + name)) {
    fs::remove_all(m_path);
    fs::create_directories(m_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

struct GoldenCase {
  std::vector<std::string> options;
  const char* header;
  const char* golden;
  bool crlf;  // the golden file holds LF; the default output has CR LF in its place
};

TEST(CliGolden, PrintsWhatGenerateWrites) {
  const GoldenCase cases[] = {
      {{}, "shapes.h", "shapes.txt", true},
      {{"--lf"}, "shapes.h", "shapes.txt", false},
      {{}, "nested.h", "nested.txt", true},
      {{"--lf"}, "nested.h", "nested.txt", false},
      // The tree is listed with LF line ends whatever --lf says.
      {{"--list"}, "shapes.h", "shapes_list.txt", false},
      {{"-l", "--lf"}, "nested.h", "nested_list.txt", false},
      // Every overload and the operator go; the constructors stay overloads of each other.
      {{"--lf", "-u", "Vec::Scale", "--untick=Vec::operator +=", "-uVec::y"},
       "shapes.h",
       "shapes_untick.txt",
       false},
      // An unticked class goes whole; a class with every member unticked keeps its type
      // line and separator.
      {{"--lf", "-u", "Shape", "-u", "Canvas::Draw", "-u", "Style::color", "-u", "Style::Reset"},
       "nested.h",
       "nested_untick.txt",
       false},
      {{"-l", "-u", "Shape", "-u", "Canvas::Draw", "-u", "Style::color", "-u", "Style::Reset"},
       "nested.h",
       "nested_untick_list.txt",
       false},
      {{"--target=as2", "--reader=uctags"}, "garden.h", "garden_as2.txt", true},
      {{"--target=as2", "--reader=uctags", "--lf"}, "garden.h", "garden_as2.txt", false},
      {{"--target=as2", "--reader=uctags", "--list"}, "garden.h", "garden_as2_list.txt", false},
      // An unticked type takes with it everything that needs it; all of it is reported.
      {{"--target=as2", "--reader=uctags", "--lf", "-u", "Bed", "-u", "garden::Shed::Add",
        "--function=AddGarden", "--include=<garden/garden.h>"},
       "garden.h",
       "garden_as2_untick.txt",
       false},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.golden);
    std::vector<std::string> arguments = c.options;
    arguments.push_back(Fixture(c.header));
    SCOPED_TRACE(::testing::PrintToString(arguments));
    std::string expected = Golden(c.golden);
    ASSERT_FALSE(expected.empty()) << c.golden;
    CapturedRun run = RunCli(arguments);
    EXPECT_EQ(run.m_status, 0);
    EXPECT_EQ(run.m_err, "");
    EXPECT_EQ(run.m_out, c.crlf ? WithCrLf(expected) : expected);
  }
}

#ifdef TOLVANE_AS2_BUILT_DIR
// The program writes the same AngelScript 2 file as the one the build wrote for the
// engine tests; in a cross build that one comes from the build machine, so the text is
// the same on every platform.
TEST(CliGolden, WritesTheAs2FilesTheEngineTestsRun) {
  const std::vector<std::string> fixtures = BuiltAs2Fixtures();
  ASSERT_FALSE(fixtures.empty());
  for (const std::string& fixture : fixtures) {
    SCOPED_TRACE(fixture);
    std::string header = BuildPath(TOLVANE_AS2_FIXTURE_DIR) + "/" + fixture + ".h";
    CapturedRun run = RunCli({"--target=as2", "--reader=uctags", "--lf", header});
    EXPECT_EQ(run.m_status, 0);
    EXPECT_EQ(run.m_err, "");
    std::string built = ReadFile(BuildPath(TOLVANE_AS2_BUILT_DIR) + "/" + fixture + "_as2.cpp");
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(run.m_out, built);
  }
}

// The sets of headers the engine tests read as one, each a folder of their fixtures,
// written the same on every platform.
TEST(CliGolden, WritesTheAs2SetFilesTheEngineTestsRun) {
  const fs::path built = fs::path(BuildPath(TOLVANE_AS2_BUILT_DIR)) / "sets";
  const std::string fixtures = BuildPath(TOLVANE_AS2_FIXTURE_DIR);
  int sets = 0;
  for (const auto& entry : fs::directory_iterator(built)) {
    if (entry.path().extension() != ".cpp") continue;
    ++sets;
    std::string set = entry.path().stem().string();
    SCOPED_TRACE(set);
    CapturedRun run =
        RunCli({"--target=as2", "--reader=uctags", "--lf", "-I", fixtures, fixtures + "/" + set});
    EXPECT_EQ(run.m_status, 0);
    EXPECT_EQ(run.m_err, "");
    EXPECT_EQ(run.m_out, ReadFile(entry.path().string()));
  }
  EXPECT_GT(sets, 0);
}
#endif

// The lines that include the headers: the second block of includes, after the system's.
std::string HeaderIncludes(const std::string& text) {
  size_t start = text.find("\n\n#include ", text.find("#include "));
  if (start == std::string::npos) return std::string();
  start += 2;
  return text.substr(start, text.find("\n\n", start) + 1 - start);
}

struct SetCase {
  std::vector<std::string> arguments;
  const char* includes;  // the lines that include the set's headers
  const char* function;  // the first path's name
};

// Folders and headers make one set, each file once in path order, whatever names it
// again or a link leads back to; each header's left-out entries go under its name.
TEST(CliGolden, ReadsASetOfHeadersAsOne) {
  ScratchFolder folder("set");
  fs::create_directories(folder.path() / "lib" / "sub");
  std::ofstream(folder.path() / "lib" / "b.h") << "struct B { int b; };\nvoid Take(void* p);\n";
  std::ofstream(folder.path() / "lib" / "sub" / "a.h")
      << "#include \"../b.h\"\nstruct A : B { int Sum(const B& other) const; };\n"
         "template <typename T> T Get();\n";
  std::ofstream(folder.path() / "lib" / "notes.txt") << "no header\n";
  std::error_code noLinks;  // where the system makes no links, the rest still holds
  fs::create_directory_symlink("..", folder.path() / "lib" / "sub" / "up", noLinks);
  fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const SetCase cases[] = {
      {{"lib"}, "#include \"lib/b.h\"\n#include \"lib/sub/a.h\"\n", "RegisterLib"},
      {{"lib", "lib/b.h", "lib"},
       "#include \"lib/b.h\"\n#include \"lib/sub/a.h\"\n",
       "RegisterLib"},
      {{"lib/sub/a.h", "lib"}, "#include \"lib/sub/a.h\"\n#include \"lib/b.h\"\n", "RegisterA"},
      {{"-I", ".", "lib/"}, "#include <lib/b.h>\n#include <lib/sub/a.h>\n", "RegisterLib"},
      {{"--include-dir=lib", "lib"}, "#include <b.h>\n#include <sub/a.h>\n", "RegisterLib"},
      // One header named alone is no set, and is included as found too.
      {{"-I", ".", "lib/b.h"}, "#include <lib/b.h>\n", "RegisterB"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    std::vector<std::string> arguments = {"--target=as2", "--reader=uctags", "--lf"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    CapturedRun run = RunCli(arguments);
    EXPECT_EQ(run.m_status, 0);
    EXPECT_EQ(run.m_err, "");
    EXPECT_EQ(HeaderIncludes(run.m_out), c.includes);
    EXPECT_NE(run.m_out.find("\nint " + std::string(c.function) + "(asIScriptEngine *engine)"),
              std::string::npos);
  }
  // A registers the member it inherits from B, which the other header declares.
  CapturedRun listed = RunCli({"--target=as2", "--reader=uctags", "--list", "lib"});
  EXPECT_NE(listed.m_out.find("[x] A  (value type)\n"), std::string::npos) << listed.m_out;
  EXPECT_NE(listed.m_out.find("  [x] int b\n  [x] int Sum(const B &in) const\n"), std::string::npos)
      << listed.m_out;
  CapturedRun written =
      RunCli({"--target=as2", "--reader=uctags", "--lf", "--function=RegisterParts", "lib"});
  EXPECT_NE(written.m_out.find("int RegisterParts(asIScriptEngine *engine)"), std::string::npos);
  EXPECT_EQ(written.m_out.substr(written.m_out.find("// Left out:")),
            "// Left out:\n"
            "//   lib/b.h\n"
            "//     Take(void * p): parameter 1 is a void pointer\n"
            "//   lib/sub/a.h\n"
            "//     Get(): a function template\n");
  fs::current_path(previous);
}

TEST(CliGolden, WarnsOfUntickNamesThatMatchNothingAndStillSucceeds) {
  CapturedRun run =
      RunCli({"--lf", "-u", "Nope", "-u", "Vec::Scale", "-u", "Vec::y", "-u",
              "Vec::operator +=", "-u", "Vec::Nope", "-u", "Scale", Fixture("shapes.h")});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_EQ(run.m_out, Golden("shapes_untick.txt"));
  EXPECT_EQ(run.m_err,
            "tolvane-cli: warning: --untick 'Nope' matches no class or member\n"
            "tolvane-cli: warning: --untick 'Vec::Nope' matches no class or member\n"
            "tolvane-cli: warning: --untick 'Scale' matches no class or member\n");
}

TEST(CliGolden, ReadsHeadersWithOddNames) {
  ScratchFolder folder("odd names");
  // The tag generator picks the language by the extension, so every name keeps ".h".
  const std::string names[] = {
      "-x.h", "-.h", "--list.h", "my shapes.h", "it's & (odd) $x %PATH% ;`y`.h", "caf\xc3\xa9.h"};
  fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Written through the narrow name, as the program will open it: the same bytes in
    // the system code page on every platform.
    std::ofstream(name, std::ios::binary) << ReadFile(Fixture("shapes.h"));
    // Relative to the current folder, so that a leading dash stands first.
    CapturedRun run = RunCli({"--lf", "--", name});
    EXPECT_EQ(run.m_status, 0);
    EXPECT_EQ(run.m_err, "");
    EXPECT_EQ(run.m_out, Golden("shapes.txt"));
  }
  fs::current_path(previous);
}

// A file named with --output gets the whole text, replacing what it held, and standard
// output stays empty; a file that cannot be written is reported and nothing is printed.
TEST(CliGolden, WritesToAnOutputFile) {
  ScratchFolder folder("output");
  const std::string path = (folder.path() / "garden_as2.cpp").string();
  std::ofstream(path, std::ios::binary) << "old content that is longer than nothing";
  CapturedRun run =
      RunCli({"--target=as2", "--reader=uctags", "--lf", "-o", path, Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_EQ(run.m_out, "");
  EXPECT_EQ(run.m_err, "");
  EXPECT_EQ(ReadFile(path), Golden("garden_as2.txt"));
  EXPECT_FALSE(fs::exists(path + ".partial"));

  // The same text again leaves the file as it was, its time too, so that a build does not
  // compile it again; another text replaces it.
  const fs::file_time_type earlier = fs::last_write_time(path) - std::chrono::hours(1);
  fs::last_write_time(path, earlier);
  run = RunCli({"--target=as2", "--reader=uctags", "--lf", "-o", path, Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_EQ(fs::last_write_time(path), earlier);
  run = RunCli({"--target=as2", "--reader=uctags", "--lf", "--function=Other", "-o", path,
                Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_GT(fs::last_write_time(path), earlier);
  EXPECT_NE(ReadFile(path).find("int Other(asIScriptEngine *engine)"), std::string::npos);

  const std::string unwritable = (folder.path() / "no such folder" / "x.cpp").string();
  run = RunCli({"--output=" + unwritable, Fixture("shapes.h")});
  EXPECT_EQ(run.m_status, 4);
  EXPECT_EQ(run.m_out, "");
  EXPECT_EQ(run.m_err.rfind("tolvane-cli: cannot write '" + unwritable + "': ", 0), 0u)
      << run.m_err;
}

// A selection written from --untick options, read back with --selection, gives the same
// file; --write-selection writes what the run ends with, the file's decisions too.
TEST(CliSelection, WritesTheUnticksAndReadsThemBack) {
  ScratchFolder folder("selection round trip");
  const std::string selection = (folder.path() / "garden.tvsel").string();
  const std::string garden = Fixture("garden.h");
  const std::vector<std::string> as2 = {"--target=as2", "--reader=uctags", "--lf"};
  auto with = [&as2](std::vector<std::string> more) {
    more.insert(more.begin(), as2.begin(), as2.end());
    return more;
  };
  CapturedRun unticked = RunCli(with({"-u", "garden::Shed::Add", "-u", "Bed", "-u",
                                      "garden::Season::kSummer", "--write-selection=" + selection,
                                      garden}));
  EXPECT_EQ(unticked.m_status, 0);
  EXPECT_EQ(unticked.m_err, "");
  EXPECT_EQ(ReadFile(selection),
            "# Tolvane selection: what was unticked or relabelled, by C++ name\n"
            "untick garden::Bed\n"
            "untick garden::Season::kSummer\n"
            "untick garden::Shed::Add(int)\n");
  CapturedRun selected = RunCli(with({"--selection=" + selection, garden}));
  EXPECT_EQ(selected.m_status, 0);
  EXPECT_EQ(selected.m_err, "");
  EXPECT_EQ(selected.m_out, unticked.m_out);
  EXPECT_NE(selected.m_out, RunCli(with({garden})).m_out);

  // A label the file gives is the one the file registers, and is written back, with the
  // decisions of the --untick options that follow.
  std::ofstream(selection, std::ios::binary)
      << "label garden::Motto() => string Slogan()\n  # a note\nuntick garden::Bed\n";
  const std::string rewritten = (folder.path() / "rewritten.tvsel").string();
  CapturedRun labelled = RunCli(with({"--selection", selection, "-u", "garden::Shed",
                                      "--write-selection", rewritten, "--list", garden}));
  EXPECT_EQ(labelled.m_status, 0);
  EXPECT_EQ(labelled.m_err, "");
  EXPECT_NE(labelled.m_out.find("\n[x] string Slogan()\n"), std::string::npos) << labelled.m_out;
  EXPECT_EQ(labelled.m_out.rfind("[ ] Bed  (value type)\n", 0), 0u) << labelled.m_out;
  EXPECT_EQ(ReadFile(rewritten),
            "# Tolvane selection: what was unticked or relabelled, by C++ name\n"
            "untick garden::Bed\n"
            "label garden::Motto() => string Slogan()\n"
            "untick garden::Shed\n");
}

// Decisions go by C++ name: a class that moves to another header of the set keeps them;
// a member renamed loses its own, which is kept in the selection written, with a warning.
TEST(CliSelection, FollowsTheHeadersWhenTheyChange) {
  ScratchFolder folder("selection edited");
  const fs::path a = folder.path() / "a.h", b = folder.path() / "b.h";
  const std::string selection = (folder.path() / "set.tvsel").string();
  std::ofstream(a) << "namespace lib {\nstruct Pot { int Size() const; void Fill(int n); int depth; };\n"
                      "int Count();\n}\n";
  std::ofstream(b) << "namespace lib {\nstruct Rake { void Use(); };\n}\n";
  std::vector<std::string> as2 = {"--target=as2", "--reader=uctags", "--lf"};
  auto run = [&](std::vector<std::string> options) {
    options.insert(options.begin(), as2.begin(), as2.end());
    options.push_back(a.string());
    options.push_back(b.string());
    return RunCli(options);
  };
  CapturedRun saved = run({"-u", "lib::Pot::Fill", "-u", "lib::Pot::depth", "-u", "lib::Rake",
                           "--write-selection=" + selection});
  ASSERT_EQ(saved.m_status, 0) << saved.m_err;

  // Pot moves from a.h to the end of b.h, its members reordered; Fill becomes Pour.
  std::ofstream(a) << "namespace lib {\nint Count();\n}\n";
  std::ofstream(b) << "namespace lib {\nstruct Rake { void Use(); };\n"
                      "struct Pot { int depth; void Pour(int n); int Size() const; };\n}\n";
  const std::string kept = (folder.path() / "kept.tvsel").string();
  CapturedRun applied = run({"--selection=" + selection, "--write-selection=" + kept});
  EXPECT_EQ(applied.m_status, 0);
  EXPECT_EQ(applied.m_err, "tolvane-cli: warning: selection '" + selection +
                               "': 'lib::Pot::Fill(int)' names nothing in the headers\n");
  EXPECT_EQ(applied.m_out, run({"-u", "lib::Pot::depth", "-u", "lib::Rake"}).m_out);
  EXPECT_EQ(ReadFile(kept), ReadFile(selection));
}

// A malformed selection is an error naming its file and line; nothing is written.
TEST(CliSelection, RefusesAMalformedFileAndWritesNothing) {
  ScratchFolder folder("selection malformed");
  const std::string selection = (folder.path() / "bad.tvsel").string();
  const std::string output = (folder.path() / "garden.cpp").string();
  const std::string written = (folder.path() / "out.tvsel").string();
  std::ofstream(selection, std::ios::binary) << "untick garden::Bed\nlabel garden::Motto()\n";
  std::ofstream(output, std::ios::binary) << "what the last build wrote";
  CapturedRun run = RunCli({"--target=as2", "--reader=uctags", "--selection=" + selection, "-o",
                            output, "--write-selection=" + written, Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 6);
  EXPECT_EQ(run.m_err, "tolvane-cli: " + selection +
                           ":2: a label line needs \" => \" between the key and the label\n");
  EXPECT_EQ(run.m_out, "");
  EXPECT_EQ(ReadFile(output), "what the last build wrote");
  EXPECT_FALSE(fs::exists(written));

  const std::string missing = (folder.path() / "missing.tvsel").string();
  run = RunCli({"--target=as2", "--reader=uctags", "--selection=" + missing, Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 6);
  EXPECT_EQ(run.m_err,
            "tolvane-cli: cannot read '" + missing + "': No such file or directory\n");
  EXPECT_EQ(run.m_out, "");

  run = RunCli({"--selection=" + selection, Fixture("shapes.h")});
  EXPECT_EQ(run.m_status, 2);
  EXPECT_EQ(run.m_err, std::string("tolvane-cli: --selection and --write-selection are for the "
                                   "as2 target only (--target=as2)\n") +
                           "Try 'tolvane-cli --help' for more information.\n");
}

// --depfile lists, as Make reads it, what the file -o wrote depends on: the header and
// the header of its library it includes, which the search for export macros read (the
// compiler's reading reads it too). A folder named with a space shows its escape.
TEST(CliGolden, WritesWhatTheFileDependsOnToADependencyFile) {
  ScratchFolder folder("depfile");
  const fs::path part = folder.path() / "part.h", api = folder.path() / "api.h";
  std::ofstream(api) << "#define LIB_API\n";
  std::ofstream(part) << "#include \"api.h\"\nLIB_API int Part();\n";
  const std::string output = (folder.path() / "part.cpp").string();
  const std::string depfile = (folder.path() / "part.d").string();
  auto escaped = [](const fs::path& path) {
    std::string text;
    for (char c : fs::weakly_canonical(path).string())
      text += c == ' ' ? std::string("\\ ") : std::string(1, c);
    return text;
  };
  const std::string expected =
      escaped(output) + ": \\\n  " + escaped(part) + " \\\n  " + escaped(api) + "\n";
  std::vector<std::string> readers = {"--reader=uctags"};
#ifdef TOLVANE_HAVE_LIBCLANG
  readers.push_back("--reader=clang");
#endif
  for (const std::string& reader : readers) {
    SCOPED_TRACE(reader);
    fs::remove(depfile);
    CapturedRun run = RunCli(
        {"--target=as2", reader, "--lf", "-o", output, "--depfile=" + depfile, part.string()});
    EXPECT_EQ(run.m_status, 0) << run.m_err;
    EXPECT_NE(ReadFile(output).find("int Part()"), std::string::npos);
    EXPECT_EQ(ReadFile(depfile), expected);
  }
  CapturedRun alone = RunCli({"--target=as2", "--depfile=" + depfile, part.string()});
  EXPECT_EQ(alone.m_status, 2);
  EXPECT_EQ(alone.m_err.rfind("tolvane-cli: --depfile lists what the file -o writes depends on: "
                              "give -o too\n",
                              0),
            0u)
      << alone.m_err;
}

// What -D gives reaches Universal Ctags as one argument each, value and all: a macro
// the header's library does not define, and one that stands for a type.
TEST(CliGolden, ReadsTheHeaderWithTheUsersDefines) {
  ScratchFolder folder("defines");
  const std::string header = (folder.path() / "plugin.h").string();
  std::ofstream(header) << "PLUGIN_EXPORT int Answer();\nWIDE Wide();\n";
  CapturedRun plain = RunCli({"--target=as2", "--reader=uctags", "--lf", "--list", header});
  EXPECT_EQ(plain.m_out, "");
  CapturedRun defined = RunCli({"--target=as2", "--reader=uctags", "--lf", "--list",
                                "-DPLUGIN_EXPORT", "--define=WIDE=unsigned int", header});
  EXPECT_EQ(defined.m_status, 0) << defined.m_err;
  EXPECT_EQ(defined.m_out, "[x] int Answer()\n[x] uint Wide()\n");
}

// Without --reader, the as2 target reads as the compiler does where this build has
// libclang, taking one branch of #ifdef; Universal Ctags, the reader elsewhere, reads both.
TEST(CliGolden, ReadsAsTheCompilerDoesByDefaultWhereItCan) {
  ScratchFolder folder("default-reader");
  const std::string header = (folder.path() / "feature.h").string();
  std::ofstream(header) << "#ifdef FEATURE\nint Extra();\n#endif\nint Always();\n";
  CapturedRun run = RunCli({"--target=as2", "--list", header});
  EXPECT_EQ(run.m_status, 0);
#ifdef TOLVANE_HAVE_LIBCLANG
  EXPECT_EQ(run.m_out, "[x] int Always()\n");
#else
  EXPECT_EQ(run.m_out, RunCli({"--target=as2", "--reader=uctags", "--list", header}).m_out);
  EXPECT_NE(run.m_out.find("Extra"), std::string::npos) << run.m_out;
#endif
}

// The clang reader runs the preprocessor as the compiler would with the user's -D, and
// what it could not parse reaches standard error with its place while the rest is read.
TEST(CliGolden, ReadsWithClangAsTheCompilerDoes) {
  ScratchFolder folder("clang");
  const std::string header = (folder.path() / "feature.h").string();
  std::ofstream(header) << "int Always();\n#ifdef FEATURE\nint Extra();\n#endif\n"
                           "struct Broken { int x } ;\nint Last();\n";
  CapturedRun plain = RunCli({"--target=as2", "--reader=clang", "--list", header});
  CapturedRun defined =
      RunCli({"--target=as2", "--reader=clang", "--list", "-DFEATURE", "--std=c++20", header});
#ifdef TOLVANE_HAVE_LIBCLANG
  EXPECT_EQ(plain.m_status, 0);
  EXPECT_EQ(plain.m_out,
            "[x] Broken  (value type)\n  [x] Broken()\n"
            "  [x] Broken(const Broken &in)\n  [x] Broken &opAssign(const Broken &in)\n"
            "  [x] int x\n[x] int Always()\n[x] int Last()\n");
  EXPECT_NE(plain.m_err.find("feature.h:5:22: error: expected ';' at end of declaration list"),
            std::string::npos)
      << plain.m_err;
  EXPECT_EQ(defined.m_status, 0);
  EXPECT_NE(defined.m_out.find("[x] int Always()\n[x] int Extra()\n[x] int Last()\n"),
            std::string::npos)
      << defined.m_out;
#else
  // A build without libclang 16 says so, and writes nothing.
  EXPECT_EQ(plain.m_status, kExitHeaderUnreadable);
  EXPECT_EQ(plain.m_out, "");
  EXPECT_NE(plain.m_err.find("built without libclang 16"), std::string::npos) << plain.m_err;
#endif
}

TEST(CliGolden, PrintsTheVersion) {
  CapturedRun run = RunCli({"--version"});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_EQ(run.m_out, "tolvane-cli 1.0.0.1\n");
  EXPECT_EQ(run.m_err, "");
}

TEST(CliGolden, HelpNamesEveryOptionAndStatus) {
  CapturedRun run = RunCli({"--help", "--bogus"});
  EXPECT_EQ(run.m_status, 0);
  EXPECT_EQ(run.m_err, "");
  EXPECT_EQ(run.m_out.rfind("Usage: tolvane-cli [OPTION]... HEADER\n", 0), 0u) << run.m_out;
  const char* const mentions[] = {"--target=NAME",
                                  "--function=NAME",
                                  "--include=TEXT",
                                  "-o, --output=FILE",
                                  "-D, --define=NAME[=VALUE]",
                                  "-I, --include-dir=DIR",
                                  "-l, --list",
                                  "-u, --untick=NAME",
                                  "--ctags=PATH",
                                  "--reader=NAME",
                                  "--std=STD",
                                  "-p, --build-path=DIR",
                                  "--selection=FILE",
                                  "--write-selection=FILE",
                                  "--lf",
                                  "-h, --help",
                                  "-V, --version",
                                  "  --  ",
                                  "\n  0  ",
                                  "\n  1  ",
                                  "\n  2  ",
                                  "\n  3  ",
                                  "\n  4  ",
                                  "\n  5  ",
                                  "\n  6  "};
  for (const char* mention : mentions)
    EXPECT_NE(run.m_out.find(mention), std::string::npos) << mention;
}

#ifdef _WIN32
const char kInstallHint[] =
    "Place ctags.exe (Exuberant Ctags) beside Tolvane.exe and tolvane-cli.exe,\n"
    "or name it with --ctags=PATH.\n";
const char kToolName[] = "ctags.exe";
#else
const char kInstallHint[] =
    "Install Exuberant Ctags (the Debian package exuberant-ctags) and link it as 'ctags'\n"
    "beside tolvane-cli, or name it with --ctags=PATH.\n";
const char kToolName[] = "ctags";
#endif

const char kTryHelp[] = "Try 'tolvane-cli --help' for more information.\n";

struct ErrorCase {
  std::vector<std::string> arguments;
  int status;
  std::string err;
};

TEST(CliErrors, ReportOnStandardErrorAndWriteNothingElse) {
  const std::string shapes = Fixture("shapes.h");
  const std::string missing = Fixture("no-such-header.h");
  const std::string missingTool = ProgramFolder() + "no-such-ctags";
  const std::string testdata = TOLVANE_TESTDATA_DIR;
  ScratchFolder empty("no headers");
  std::ofstream(empty.path() / "notes.txt") << "no header\n";
  const ErrorCase cases[] = {
      {{}, 2, std::string("tolvane-cli: no header named\n") + kTryHelp},
      {{"--bogus", shapes}, 2, std::string("tolvane-cli: unknown option '--bogus'\n") + kTryHelp},
      {{"-x.h"}, 2, std::string("tolvane-cli: unknown option '-x'\n") + kTryHelp},
      {{shapes, "--untick"},
       2,
       std::string("tolvane-cli: option '--untick' needs a value\n") + kTryHelp},
      {{shapes, shapes},
       2,
       "tolvane-cli: only one header can be named, not both '" + shapes + "' and '" + shapes +
           "'\n" + kTryHelp},
      {{missing},
       1,
       "tolvane-cli: cannot read header '" + missing + "': No such file or directory\n"},
      {{"--list", ""}, 1, "tolvane-cli: cannot read header '': No such file or directory\n"},
      {{"-DAPI=", shapes},
       2,
       std::string("tolvane-cli: -D and -I are for the as2 target only (--target=as2)\n") +
           kTryHelp},
      // Only the as2 target reads a set, whose headers are each included as found.
      {{"--target=as2", "--include=x.h", shapes, shapes},
       2,
       "tolvane-cli: --include names the include of one header; a set's headers are each "
       "included as found (-I) or by their paths\n" +
           std::string(kTryHelp)},
      {{"--target=as2", "--include=x.h", testdata},
       2,
       "tolvane-cli: --include names the include of one header, not of a folder's\n" +
           std::string(kTryHelp)},
      {{"--target=as2", shapes, missing},
       1,
       "tolvane-cli: cannot read header '" + missing + "': No such file or directory\n"},
      {{"--target=as2", empty.path().string()},
       1,
       "tolvane-cli: no header (.h, .hh, .hpp, .hxx) in '" + empty.path().string() + "'\n"},
      // The header is looked at before the tool is started.
      {{"--ctags=" + missingTool, missing},
       1,
       "tolvane-cli: cannot read header '" + missing + "': No such file or directory\n"},
      {{"--ctags", missingTool, shapes},
       3,
       "tolvane-cli: cannot start the tag generator '" + missingTool + "'\n" + kInstallHint},
      // A folder is no program either.
      {{"--ctags=" + ProgramFolder(), shapes},
       3,
       "tolvane-cli: cannot start the tag generator '" + ProgramFolder() + "'\n" + kInstallHint},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    CapturedRun run = RunCli(c.arguments);
    EXPECT_EQ(run.m_status, c.status);
    EXPECT_EQ(run.m_err, c.err);
    EXPECT_EQ(run.m_out, "");
  }
}

// The AngelScript 2 target says which program is missing, where it must go, and where
// it comes from.
TEST(CliErrors, NamesAMissingUniversalCtags) {
  const std::string missingTool = ProgramFolder() + "no-such-uctags";
  CapturedRun run =
      RunCli({"--target=as2", "--reader=uctags", "--ctags=" + missingTool, Fixture("garden.h")});
  EXPECT_EQ(run.m_status, 3);
  EXPECT_EQ(run.m_out, "");
  const std::string first = "tolvane-cli: cannot start the tag generator '" + missingTool + "'\n";
  EXPECT_EQ(run.m_err.compare(0, first.size(), first), 0) << run.m_err;
  EXPECT_NE(run.m_err.find("Universal Ctags"), std::string::npos) << run.m_err;
  EXPECT_NE(run.m_err.find("  " + missingTool + "\n"), std::string::npos) << run.m_err;
#ifdef _WIN32
  EXPECT_NE(run.m_err.find("uctags.exe"), std::string::npos) << run.m_err;
#else
  EXPECT_NE(run.m_err.find("universal-ctags"), std::string::npos) << run.m_err;
#endif
}

// The test tool, run as the tag generator, takes its mode from the header's name; in
// this one it writes tag lines without end.
TEST(CliErrors, ATagGeneratorThatWritesTooMuchIsEndedAndReportedApart) {
  ScratchFolder folder("too much");
  const std::string header = (folder.path() / "endless.h").string();
  std::ofstream(header) << "class A {};\n";
  const std::string tool = BuildPath(TOLVANE_TEST_TOOL);
  CapturedRun run = RunCli({"--ctags=" + tool, header});
  EXPECT_EQ(run.m_status, 5);
  EXPECT_EQ(run.m_err, "tolvane-cli: the tag generator '" + tool +
                           "' wrote more than 256 MiB and was ended\n");
  EXPECT_EQ(run.m_out, "");
}

TEST(CliErrors, AFolderIsNoHeader) {
  const std::string folder = std::string(TOLVANE_TESTDATA_DIR);
  CapturedRun run = RunCli({folder});
  EXPECT_EQ(run.m_status, 1);
  const std::string prefix = "tolvane-cli: cannot read header '" + folder + "': ";
  EXPECT_EQ(run.m_err.compare(0, prefix.size(), prefix), 0) << run.m_err;
  EXPECT_GT(run.m_err.size(), prefix.size() + 1) << "no reason given";
  EXPECT_EQ(run.m_out, "");
}

// Without --ctags the program looks beside itself, not beside the tests nor on PATH.
TEST(CliErrors, LooksForTheTagGeneratorBesideItself) {
  ScratchFolder folder("alone");
  fs::path program = folder.path() / fs::path(HelperProgram("tolvane-cli")).filename();
  fs::copy_file(HelperProgram("tolvane-cli"), program);
  CapturedRun run = RunAndCapture(program.string(), {Fixture("shapes.h")});
  const std::string tool = (fs::canonical(folder.path()) / kToolName).string();
  EXPECT_EQ(run.m_status, 3);
  EXPECT_EQ(run.m_err,
            "tolvane-cli: cannot start the tag generator '" + tool + "'\n" + kInstallHint);
  EXPECT_EQ(run.m_out, "");
}

}  // namespace
}  // namespace tolvane
