/*
 * Checks the argument list built for Universal Ctags and then the real tool's output as
 * ReadHeaderModel understands it. The list tests compare strings, order included, because a later
 * define overrides an earlier one and the headers have to come last. The tool tests run the
 * program that UniversalCtagsPath names, so it must stand beside the test executable. They go from
 * arguments through CaptureToolOutput to a HeaderModel, and print the raw output when the first
 * lookups fail.
 */
#include "cpp/universal_ctags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpp/header_model.h"
#include "process/test_support.h"
#include "process/tool_output.h"

namespace tolvane {
namespace {

TEST(UniversalCtagsArguments, ReadNoOptionFilesAndEndWithTheHeader) {
  std::vector<std::string> arguments = UniversalCtagsArguments("garden.h");
  // front() and back() need a non-empty list, so this has to stop the test and not merely report.
  ASSERT_FALSE(arguments.empty());
  EXPECT_EQ(arguments.front(), "--options=NONE");
  EXPECT_EQ(arguments.back(), "garden.h");
  // The whole fixed option list is spelled out again here, so a change to kUniversalCtagsOptions
  // has to be made in both places. With no macros found and no user defines, nothing stands
  // between "-" and the header.
  const std::vector<std::string> expected = {"--options=NONE",
                                             "--language-force=C++",
                                             "--kinds-C++=+pxN",
                                             "--fields=+aefikKSstz",
                                             "--fields-C++=+{properties}{template}",
                                             "--extras=-{anonymous}",
                                             "--sort=no",
                                             "--excmd=number",
                                             "-f",
                                             "-",
                                             "garden.h"};
  EXPECT_EQ(arguments, expected);
}

// The engine fixture whose export macros come from another header of its library.
std::string ReadingFixture() { return BuildPath(TOLVANE_ENGINE_FIXTURE_DIR) + "/reading.h"; }

TEST(UniversalCtagsArguments, DefineTheHeadersAttributeMacrosThenTheUsersBeforeTheHeader) {
  PreprocessorOptions preprocessor;
  // READING_API is also one of the macros the header search finds, so it comes out twice: once
  // from the search and once, later, from the user. "FLAG" has no "=" and is passed on without
  // one.
  preprocessor.m_defines = {"READING_API=", "WIDE=unsigned long", "FLAG"};
  std::vector<std::string> arguments = UniversalCtagsArguments(ReadingFixture(), preprocessor);
  // The last six are two macros found, three user defines and one header; a shorter list would put
  // end() - 6 before its start.
  ASSERT_GE(arguments.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(arguments.end() - 6, arguments.end()),
            (std::vector<std::string>{"-DREADING_API=", "-DREADING_DEPRECATED=[[deprecated]]",
                                      "-DREADING_API=", "-DWIDE=unsigned long", "-DFLAG",
                                      ReadingFixture()}));
}

TEST(UniversalCtagsPath, IsBesideTheProgramUnderItsOwnName) {
  std::string path = UniversalCtagsPath();
#ifdef _WIN32
  // The name is joined straight onto the folder, which therefore has to end in its own separator.
  EXPECT_EQ(path, ProgramFolder() + "uctags.exe");
#else
  EXPECT_EQ(path, ProgramFolder() + "uctags");
#endif
}

TEST(UniversalCtagsMissingText, NamesTheFileAndWhereItWasLookedFor) {
  std::string text = UniversalCtagsMissingText("/opt/tolvane/uctags");
  EXPECT_NE(text.find("/opt/tolvane/uctags"), std::string::npos) << text;
  EXPECT_NE(text.find("Universal Ctags"), std::string::npos) << text;
#ifdef _WIN32
  // A Windows user has lost the copy the release archive brought.
  EXPECT_NE(text.find("release archive"), std::string::npos) << text;
#else
  EXPECT_NE(text.find("universal-ctags"), std::string::npos) << text;
#endif
}

// The real tool, placed beside this test, on the fixture header.
TEST(UniversalCtags, ReportsWhatTheModelNeedsOfTheFixtureHeader) {
  std::string output;
  // A run that isn't captured ends the test here, before its output is read as a model.
  ASSERT_EQ(CaptureToolOutput(UniversalCtagsPath(), UniversalCtagsArguments(Fixture("garden.h")),
                              &output),
            ToolOutput::kCaptured);
  HeaderModel model = ReadHeaderModel(output);
  const CppClass* shed = model.FindClass("garden::Shed");
  ASSERT_NE(shed, nullptr) << output;
  std::vector<std::string> functions;
  for (const CppFunction& function : shed->m_functions)
    functions.push_back(function.m_name + function.m_signature);
  // The order is the header's own, which "--sort=no" keeps, and a default argument stays in the
  // signature. The destructor comes last, and the access check below relies on that when it takes
  // back().
  EXPECT_EQ(functions, (std::vector<std::string>{"Shed()", "AddRef()", "Release()", "Tools() const",
                                                 "Add(int count=1)", "~Shed()"}));
  EXPECT_EQ(shed->m_functions.back().m_access, Access::kPrivate);
  const CppClass* bed = model.FindClass("garden::Bed");
  ASSERT_NE(bed, nullptr);
  // Asserted, since the next line indexes the second function.
  ASSERT_EQ(bed->m_functions.size(), 2u);
  EXPECT_TRUE(bed->m_functions[1].m_static);
  ASSERT_NE(model.FindEnum("garden::Season"), nullptr);
  EXPECT_TRUE(model.FindEnum("garden::Season")->m_scoped);
  ASSERT_EQ(model.m_functions.size(), 2u);
  EXPECT_EQ(model.m_functions[0].m_signature, "(const Bed & bed,Season season=Season::kSpring)");
  EXPECT_EQ(model.m_functions[1].m_returnType, "const char *");
}

// Told of the export macros, the real tool reports the exported operator, with its
// return type alone, and the deprecated method as deprecated.
// A set is read in one run: what every header's macros stand for, each told once, then
// the headers in their order.
TEST(UniversalCtagsArguments, DefineTheMacrosOfEveryHeaderOfASetOnce) {
  const std::string exports = BuildPath(TOLVANE_ENGINE_FIXTURE_DIR) + "/reading_export.h";
  // The same header is given twice on purpose: its macros are still defined once, while the header
  // itself is listed as often as it was given.
  std::vector<std::string> arguments =
      UniversalCtagsArguments({exports, ReadingFixture(), ReadingFixture()}, {});
  ASSERT_GE(arguments.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(arguments.end() - 5, arguments.end()),
            (std::vector<std::string>{"-DREADING_API=", "-DREADING_DEPRECATED=[[deprecated]]",
                                      exports, ReadingFixture(), ReadingFixture()}));
  // The last of the fixed options comes right before the five, so no further define was added
  // ahead of them.
  EXPECT_EQ(arguments.end()[-6], "-");
}

TEST(UniversalCtags, ReadsThroughTheExportMacrosOfTheHeadersLibrary) {
  std::string output;
  ASSERT_EQ(
      CaptureToolOutput(UniversalCtagsPath(), UniversalCtagsArguments(ReadingFixture()), &output),
      ToolOutput::kCaptured);
  HeaderModel model = ReadHeaderModel(output);
  std::vector<std::string> functions;
  for (const CppFunction& function : model.m_functions)
    functions.push_back(function.m_returnType + " " + function.m_name);
  // Only the first three are compared, so functions added to the end of the fixture don't disturb
  // this.
  EXPECT_EQ(std::vector<std::string>(functions.begin(), functions.begin() + 3),
            (std::vector<std::string>{"bool operator ==", "Gauge operator +", "Id Identify"}))
      << output;
  const CppClass* meter = model.FindClass("lib::Meter");
  ASSERT_NE(meter, nullptr) << output;
  // Indexes 1 and 3 are read below, hence at least four.
  ASSERT_GE(meter->m_functions.size(), 4u);
  EXPECT_EQ(meter->m_functions[1].m_returnType, "Count");
  EXPECT_EQ(meter->m_functions[3].m_name, "OldTicks");
  // The mark reaches the model because the macro is defined as [[deprecated]]; defined as nothing,
  // it would leave no trace in the tool's output.
  EXPECT_TRUE(meter->m_functions[3].m_deprecated);
}

}  // namespace
}  // namespace tolvane
