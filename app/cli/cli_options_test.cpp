#include "app/cli/cli_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolvane {

// Shows parsed options in failure messages.
void PrintTo(const CliOptions& o, std::ostream* os) {
  *os << "{help=" << o.m_help << " version=" << o.m_version << " list=" << o.m_list
      << " lf=" << o.m_lfLineEnds << " ctags='" << o.m_toolPath
      << "' target=" << TargetName(o.m_target) << " function='" << o.m_functionName << "' include='"
      << o.m_include << "' unticks=[";
  for (const std::string& name : o.m_unticks) *os << "'" << name << "' ";
  *os << "] defines=[";
  for (const std::string& define : o.m_preprocessor.m_defines) *os << "'" << define << "' ";
  *os << "] include-dirs=[";
  for (const std::string& folder : o.m_preprocessor.m_includeFolders) *os << "'" << folder << "' ";
  *os << "] reader=" << (o.m_reader ? ReaderName(*o.m_reader) : "default") << " std='"
      << o.m_standard << "' build-path='" << o.m_buildPath << "' depfile='" << o.m_depfilePath
      << "' paths=[";
  for (const std::string& path : o.m_paths) *os << "'" << path << "' ";
  *os << "]}";
}

bool operator==(const CliOptions& a, const CliOptions& b) {
  return a.m_help == b.m_help && a.m_version == b.m_version && a.m_list == b.m_list &&
         a.m_lfLineEnds == b.m_lfLineEnds && a.m_toolPath == b.m_toolPath &&
         a.m_unticks == b.m_unticks && a.m_paths == b.m_paths && a.m_target == b.m_target &&
         a.m_functionName == b.m_functionName && a.m_include == b.m_include &&
         a.m_outputPath == b.m_outputPath && a.m_depfilePath == b.m_depfilePath &&
         a.m_preprocessor.m_defines == b.m_preprocessor.m_defines &&
         a.m_preprocessor.m_includeFolders == b.m_preprocessor.m_includeFolders &&
         a.m_reader == b.m_reader && a.m_standard == b.m_standard && a.m_buildPath == b.m_buildPath &&
         a.m_selectionPath == b.m_selectionPath &&
         a.m_writeSelectionPath == b.m_writeSelectionPath;
}

namespace {

CliOptions Paths(std::vector<std::string> paths) {
  CliOptions options;
  options.m_paths = std::move(paths);
  return options;
}

CliOptions Header(const std::string& header) { return Paths({header}); }

CliOptions List(CliOptions options) {
  options.m_list = true;
  return options;
}

CliOptions Lf(CliOptions options) {
  options.m_lfLineEnds = true;
  return options;
}

CliOptions Unticks(CliOptions options, std::vector<std::string> names) {
  options.m_unticks = std::move(names);
  return options;
}

CliOptions Ctags(CliOptions options, const std::string& path) {
  options.m_toolPath = path;
  return options;
}

CliOptions As2(CliOptions options, const std::string& function = "",
               const std::string& include = "") {
  options.m_target = Target::kAs2;
  options.m_functionName = function;
  options.m_include = include;
  return options;
}

CliOptions Preprocessor(CliOptions options, std::vector<std::string> defines,
                        std::vector<std::string> includeFolders = {}) {
  options.m_preprocessor.m_defines = std::move(defines);
  options.m_preprocessor.m_includeFolders = std::move(includeFolders);
  return options;
}

CliOptions UniversalCtags(CliOptions options) {
  options.m_reader = Reader::kUniversalCtags;
  return options;
}

CliOptions Clang(CliOptions options, const std::string& standard = "",
                 const std::string& buildPath = "") {
  options.m_reader = Reader::kClang;
  options.m_standard = standard;
  options.m_buildPath = buildPath;
  return options;
}

CliOptions Help() {
  CliOptions options;
  options.m_help = true;
  return options;
}

CliOptions Version() {
  CliOptions options;
  options.m_version = true;
  return options;
}

struct Accepted {
  std::vector<std::string> arguments;
  CliOptions options;
};

TEST(ParseArguments, AcceptsGnuStyleOptions) {
  const Accepted cases[] = {
      {{"a.h"}, Header("a.h")},
      {{"-l", "a.h"}, List(Header("a.h"))},
      {{"--list", "a.h"}, List(Header("a.h"))},
      // Options may follow the header.
      {{"a.h", "--list"}, List(Header("a.h"))},
      {{"--lf", "a.h"}, Lf(Header("a.h"))},
      {{"-u", "Vec", "a.h"}, Unticks(Header("a.h"), {"Vec"})},
      {{"-uVec", "a.h"}, Unticks(Header("a.h"), {"Vec"})},
      {{"--untick=Vec::Scale", "--untick", "Other", "a.h", "-u", "Vec::operator +="},
       Unticks(Header("a.h"), {"Vec::Scale", "Other", "Vec::operator +="})},
      // Bundled short options; a value takes the rest of the bundle or the next argument.
      {{"-lu", "Vec", "a.h"}, List(Unticks(Header("a.h"), {"Vec"}))},
      {{"-luVec", "a.h"}, List(Unticks(Header("a.h"), {"Vec"}))},
      {{"-ulVec", "a.h"}, Unticks(Header("a.h"), {"lVec"})},
      // A value is taken whole, even when it looks like an option or holds "=".
      {{"-u", "-l", "a.h"}, Unticks(Header("a.h"), {"-l"})},
      {{"--untick", "--lf", "a.h"}, Unticks(Header("a.h"), {"--lf"})},
      {{"--untick=a=b", "a.h"}, Unticks(Header("a.h"), {"a=b"})},
      {{"--untick=", "a.h"}, Unticks(Header("a.h"), {""})},
      {{"--ctags=/opt/my ctags", "a.h"}, Ctags(Header("a.h"), "/opt/my ctags")},
      {{"--ctags", "c:\\tools\\ctags.exe", "a.h"}, Ctags(Header("a.h"), "c:\\tools\\ctags.exe")},
      {{"--ctags=a", "--ctags=b", "a.h"}, Ctags(Header("a.h"), "b")},
      {{"--target=as2", "a.h"}, As2(Header("a.h"))},
      {{"--target", "classic", "a.h"}, Header("a.h")},
      {{"--target=as2", "--function=RegisterMine", "--include=<lib/a.h>", "a.h"},
       As2(Header("a.h"), "RegisterMine", "<lib/a.h>")},
      // The as2 target reads a set: headers and folders, in the order named, the target
      // named before or after them.
      {{"--target=as2", "lib", "a.h", "--", "-b.h"}, As2(Paths({"lib", "a.h", "-b.h"}))},
      {{"a.h", "b.h", "--function=RegisterAb", "--target=as2"},
       As2(Paths({"a.h", "b.h"}), "RegisterAb")},
      // Defines and include folders keep their order; a value is taken as it is.
      {{"--target=as2", "-D", "API", "-DDEP=", "--define=WIDE=unsigned long", "-I", "inc",
        "--include-dir=../x y", "a.h"},
       Preprocessor(As2(Header("a.h")), {"API", "DEP=", "WIDE=unsigned long"}, {"inc", "../x y"})},
      {{"-DA=\"s p\"", "--target", "as2", "a.h"}, Preprocessor(As2(Header("a.h")), {"A=\"s p\""})},
      // The clang reader, with the compiler's standard and the build's flags.
      {{"--target=as2", "--reader=clang", "a.h"}, Clang(As2(Header("a.h")))},
      {{"--target=as2", "--reader", "uctags", "a.h"}, UniversalCtags(As2(Header("a.h")))},
      {{"--target=as2", "--reader=clang", "--std=gnu++20", "-p", "build", "a.h"},
       Clang(As2(Header("a.h")), "gnu++20", "build")},
      {{"--target=as2", "--reader=clang", "--std", "c++1z", "--build-path=b", "a.h"},
       Clang(As2(Header("a.h")), "c++1z", "b")},
      {{"-o", "out.cpp", "a.h"},
       [] {
         CliOptions options = Header("a.h");
         options.m_outputPath = "out.cpp";
         return options;
       }()},
      {{"--depfile", "out.d", "-o", "out.cpp", "a.h"},
       [] {
         CliOptions options = Header("a.h");
         options.m_outputPath = "out.cpp";
         options.m_depfilePath = "out.d";
         return options;
       }()},
      {{"--target=as2", "--selection=geo.sel", "--write-selection", "out dir/geo.sel", "a.h"},
       [] {
         CliOptions options = As2(Header("a.h"));
         options.m_selectionPath = "geo.sel";
         options.m_writeSelectionPath = "out dir/geo.sel";
         return options;
       }()},
      {{"--function", "_x9", "a.h"},
       [] {
         CliOptions options = Header("a.h");
         options.m_functionName = "_x9";
         return options;
       }()},
      // "--" ends the options; a lone "-" is a name, not an option.
      {{"--", "-x.h"}, Header("-x.h")},
      {{"-l", "--", "--list"}, List(Header("--list"))},
      {{"-"}, Header("-")},
      {{"my header 'x' \"y\".h"}, Header("my header 'x' \"y\".h")},
      // An empty argument names a header, which then fails to open.
      {{""}, Header("")},
      // --help and --version win over whatever follows, errors included.
      {{"--help"}, Help()},
      {{"-h", "--bogus"}, Help()},
      {{"-l", "--help", "a.h", "b.h"}, List(Help())},
      {{"--version"}, Version()},
      {{"-V", "-u"}, Version()},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.m_error, "");
    EXPECT_EQ(parsed.m_options, c.options);
  }
}

struct Rejected {
  std::vector<std::string> arguments;
  std::string error;
};

TEST(ParseArguments, RejectsWhatItCannotUse) {
  const Rejected cases[] = {
      {{}, "no header named"},
      {{"-l", "--lf", "-u", "Vec"}, "no header named"},
      {{"--bogus", "a.h"}, "unknown option '--bogus'"},
      {{"--bogus=1", "a.h"}, "unknown option '--bogus'"},
      // Long names are matched whole and case-sensitively.
      {{"--lis", "a.h"}, "unknown option '--lis'"},
      {{"--LIST", "a.h"}, "unknown option '--LIST'"},
      {{"---list", "a.h"}, "unknown option '---list'"},
      // A header beginning with a dash needs "--" before it.
      {{"-x.h"}, "unknown option '-x'"},
      {{"-lx", "a.h"}, "unknown option '-x'"},
      {{"a.h", "--untick"}, "option '--untick' needs a value"},
      {{"a.h", "-u"}, "option '-u' needs a value"},
      {{"a.h", "-lu"}, "option '-u' needs a value"},
      {{"a.h", "--ctags"}, "option '--ctags' needs a value"},
      {{"--list=yes", "a.h"}, "option '--list' takes no value"},
      {{"--lf=", "a.h"}, "option '--lf' takes no value"},
      {{"a.h", "b.h"}, "only one header can be named, not both 'a.h' and 'b.h'"},
      {{"--", "a.h", "--"}, "only one header can be named, not both 'a.h' and '--'"},
      {{"", "b.h"}, "only one header can be named, not both '' and 'b.h'"},
      {{"--target=as2", "--include=<a.h>", "a.h", "b.h"},
       "--include names the include of one header; a set's headers are each included as "
       "found (-I) or by their paths"},
      {{"--target=as3", "a.h"}, "unknown target 'as3' (classic or as2)"},
      {{"--target=", "a.h"}, "unknown target '' (classic or as2)"},
      {{"--function=9lives", "a.h"}, "function name '9lives' is no C++ identifier"},
      {{"--function=Register Me", "a.h"}, "function name 'Register Me' is no C++ identifier"},
      {{"--function=", "a.h"}, "function name '' is no C++ identifier"},
      {{"--output=", "a.h"}, "no output file named"},
      {{"-o", "a.cpp", "--depfile=", "a.h"}, "no dependency file named"},
      {{"--depfile=a.d", "a.h"}, "--depfile lists what the file -o writes depends on: give -o too"},
      // The classic output never changes, so its reader takes nothing more.
      {{"-D", "API", "a.h"}, "-D and -I are for the as2 target only (--target=as2)"},
      {{"--target=as2", "-I", "inc", "--target=classic", "a.h"},
       "-D and -I are for the as2 target only (--target=as2)"},
      {{"--target=as2", "-D", "=1", "a.h"},
       "'=1' does not begin with a macro name (NAME or NAME=VALUE)"},
      {{"--target=as2", "--define=9A", "a.h"},
       "'9A' does not begin with a macro name (NAME or NAME=VALUE)"},
      {{"--target=as2", "-I", "", "a.h"}, "no include folder named"},
      {{"--target=as2", "a.h", "-D"}, "option '-D' needs a value"},
      {{"--target=as2", "--reader=gcc", "a.h"}, "unknown reader 'gcc' (uctags or clang)"},
      {{"--reader=clang", "a.h"}, "--reader is for the as2 target only (--target=as2)"},
      {{"--std=c++17", "a.h"},
       "--std and -p are for the clang reader only (--target=as2 --reader=clang)"},
      {{"--target=as2", "--reader=uctags", "-p", "build", "a.h"},
       "--std and -p are for the clang reader only (--target=as2 --reader=clang)"},
      {{"--target=as2", "--reader=clang", "--std=c99", "a.h"},
       "'c99' is no C++ standard (c++17, gnu++20, ...)"},
      {{"--target=as2", "--reader=clang", "--std=c++2023", "a.h"},
       "'c++2023' is no C++ standard (c++17, gnu++20, ...)"},
      {{"--target=as2", "--reader=clang", "-p", "", "a.h"}, "no build folder named"},
      // Selection files key the as2 tree's entries.
      {{"--selection=a.sel", "a.h"},
       "--selection and --write-selection are for the as2 target only (--target=as2)"},
      {{"--target=classic", "--write-selection", "a.sel", "a.h"},
       "--selection and --write-selection are for the as2 target only (--target=as2)"},
      {{"--target=as2", "--selection=", "a.h"}, "no selection file named"},
      {{"--target=as2", "--write-selection=", "a.h"}, "no selection file named"},
      {{"--target=as2", "a.h", "--selection"}, "option '--selection' needs a value"},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(ParseArguments(c.arguments).m_error, c.error);
  }
}

// Without --reader the as2 target reads with libclang where this build has it, so the
// compiler's options are welcome there and nowhere else.
TEST(ParseArguments, TakesTheCompilersOptionsWhereTheDefaultReaderIsClang) {
  ParsedArguments parsed = ParseArguments({"--target=as2", "--std=c++20", "a.h"});
  EXPECT_EQ(parsed.m_options.Read().reader(), DefaultReader());
  if (DefaultReader() == Reader::kClang) {
    EXPECT_EQ(parsed.m_error, "");
    EXPECT_EQ(parsed.m_options.Read().ForClang().m_standard, "c++20");
  } else {
    EXPECT_EQ(parsed.m_error,
              "--std and -p are for the clang reader only (--target=as2 --reader=clang)");
  }
}

}  // namespace
}  // namespace tolvane
