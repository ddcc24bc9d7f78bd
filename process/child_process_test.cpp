/*
 * Starts the helper test_tool as a real child process and compares the captured bytes with what
 * the chosen mode writes. RunTool makes a fresh ChildProcess for each call and passes the mode as
 * the first argument; AsWritten adapts expected text that holds line ends. The command line tests
 * at the end start no program: they only compare the string that WindowsCommandLine builds.
 */
#include "process/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process/test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// What the helper's text reaches us as: a Windows program's text mode ends each line
// with CR LF, and the runner passes every byte on unchanged.
std::string AsWritten(const std::string& text) {
#ifdef _WIN32
  std::string written;
  for (char c : text) {
    if (c == '\n') written.push_back('\r');
    written.push_back(c);
  }
  return written;
#else
  return text;
#endif
}

std::string RunTool(const std::vector<std::string>& arguments, bool* started = nullptr) {
  ChildProcess process;
  // Filled beforehand, so that a Run which appended without emptying the string first would fail
  // the comparisons.
  std::string output = "left over";
  bool ok = process.Run(HelperProgram("test_tool"), arguments, &output);
  if (started) *started = ok;
  return output;
}

TEST(ChildProcess, MissingProgramIsNotStartedAndLeavesNoOutput) {
  ChildProcess process;
  std::string output = "left over";
  EXPECT_FALSE(process.Run(ProgramFolder() + "no-such-tool", {"x"}, &output));
  EXPECT_EQ(output, "");
}

TEST(ChildProcess, CapturesStandardError) {
  bool started = false;
  EXPECT_EQ(RunTool({"stderr"}, &started), AsWritten("only on stderr\n"));
  EXPECT_TRUE(started);
}

TEST(ChildProcess, KeepsTheOrderOfBothStreams) {
  // The helper flushes after "out1" and after "err1", so the order in the shared pipe is the order
  // of its writes, not of its buffers.
  EXPECT_EQ(RunTool({"both"}), AsWritten("out1\nerr1\nout2\n"));
}

TEST(ChildProcess, ReadsOutputFarLargerThanThePipeWhole) {
  // The helper writes 80 blocks of 65536 bytes and then a tail of 123, so the last write is a
  // short one.
  const long bytes = 5 * 1024 * 1024 + 123;
  std::string output = RunTool({"big", std::to_string(bytes)});
  ASSERT_EQ(output.size(), static_cast<size_t>(bytes));
  EXPECT_EQ(output.substr(0, 3), "abc");
  // The alphabet restarts with each block, so offset 26 of the second block is 'a' again; a byte
  // lost or doubled before it would shift the letter.
  EXPECT_EQ(output[65536 + 26], 'a');
}

// The length 5 is given because a string built from the literal alone would stop at the first NUL
// and hold just "a".
TEST(ChildProcess, KeepsNulBytes) { EXPECT_EQ(RunTool({"nul"}), std::string("a\0b\0c", 5)); }

TEST(ChildProcess, FailingExitStatusStillCountsAsStarted) {
  bool started = false;
  EXPECT_EQ(RunTool({"fail"}, &started), "partial output");
  EXPECT_TRUE(started);
}

TEST(ChildProcess, GivesTheToolNoInput) {
  EXPECT_EQ(RunTool({"stdin"}), AsWritten("stdin bytes: 0\n"));
}

TEST(ChildProcess, PassesEachArgumentWhole) {
  const std::vector<std::string> arguments = {
      "plain",      "with blanks", "\"quoted\"",    "-leading-dash",
      "trailing\\", "tab\there",   "back\\\"slash", "non-ascii \xc3\xa9\xe2\x82\xac",
      "",           "line\nbreak",
  };
  std::vector<std::string> call = {"args"};
  call.insert(call.end(), arguments.begin(), arguments.end());
  std::string expected;
  // Sizes count bytes before any CR is added: "line\nbreak" gives 10 on Windows too, and the empty
  // argument must still show up as "0:".
  for (const std::string& a : arguments) expected += std::to_string(a.size()) + ":" + a + "\n";
  EXPECT_EQ(RunTool(call), AsWritten(expected));
}

TEST(ChildProcess, RunsAProgramWhosePathHasBlanks) {
  fs::path folder = fs::temp_directory_path() / "tolvane runner test 'x'";
  fs::create_directories(folder);
  fs::path copy = folder / fs::path(HelperProgram("test_tool")).filename();
  fs::copy_file(HelperProgram("test_tool"), copy, fs::copy_options::overwrite_existing);
  ChildProcess process;
  std::string output;
  EXPECT_TRUE(process.Run(copy.string(), {"args", "a b"}, &output));
  EXPECT_EQ(output, AsWritten("3:a b\n"));
  // Run returns at the end of the output, perhaps before the program has ended, and Windows does
  // not delete the file of a running program. The destructor would wait too late, after the
  // removal.
  process.Close(true);
  fs::remove_all(folder);
}

struct CommandLineCase {
  const char* argument;
  const char* quoted;
};

class WindowsCommandLineTable : public testing::TestWithParam<CommandLineCase> {};

TEST_P(WindowsCommandLineTable, QuotesSoTheRunTimeGivesTheArgumentBack) {
  EXPECT_EQ(WindowsCommandLine("C:\\t\\ctags.exe", {GetParam().argument}),
            std::string("\"C:\\t\\ctags.exe\" ") + GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Arguments, WindowsCommandLineTable,
                         testing::Values(CommandLineCase{"--fields=+afkKSz", "--fields=+afkKSz"},
                                         CommandLineCase{"-", "-"}, CommandLineCase{"", "\"\""},
                                         CommandLineCase{"C:\\My Headers\\a.h",
                                                         "\"C:\\My Headers\\a.h\""},
                                         CommandLineCase{"C:\\x\\a.h", "\"C:\\x\\a.h\""},
                                         CommandLineCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                         CommandLineCase{"dir\\", "\"dir\\\\\""},
                                         CommandLineCase{"a\\\\\"b", "\"a\\\\\\\\\\\"b\""}));

TEST(WindowsCommandLine, MatchesATagGeneratorsUsualCommand) {
  std::vector<std::string> arguments = {"--c++-kinds=-ntued", "--fields=+afkKSz",
                                        "--file-scope=yes",   "-f",
                                        "-",                  "C:\\src\\foo.h"};
  EXPECT_EQ(WindowsCommandLine("C:\\Tools\\ctags.exe", arguments),
            "\"C:\\Tools\\ctags.exe\" --c++-kinds=-ntued --fields=+afkKSz --file-scope=yes -f - "
            "\"C:\\src\\foo.h\"");
}

}  // namespace
}  // namespace tolvane
