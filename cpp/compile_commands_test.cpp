/*
 * Tests the path from a compilation database to the flags for a header, step by step. HeaderFlags
 * and PickCompileCommand get commands built in memory, with paths that need not exist, as both
 * work on the text of paths. ReadCompileCommands gets a real compile_commands.json in a temporary
 * folder, and a folder without one for the failure.
 */
#include "cpp/compile_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpp/clang_test_support.h"

namespace tolvane {
namespace {

using Flags = std::vector<std::string>;

// Joined and separate values come out alike, as two arguments, in the command's order. Relative
// folders start from /work/kit/build, so "-I../include" becomes "/work/kit/include", while
// "/opt/gen" stays. Optimization, warning, output and source arguments drop out.
TEST(HeaderFlags, KeepWhatChangesHowAHeaderReads) {
  CompileCommand command{"/work/kit/build", "../src/kit.cpp",
                         {"/usr/bin/c++", "-DKIT_STATIC", "-D", "LEVEL=3", "-I../include",
                          "-I", "/opt/gen", "-isystem", "third_party", "-iquote", "quoted",
                          "-idirafter", "/late", "-include", "prefix.h", "-UNDEBUG",
                          "-std=gnu++17", "-O2", "-Wall", "-fPIC", "-o", "kit.o", "-c",
                          "../src/kit.cpp"}};
  EXPECT_EQ(HeaderFlags(command),
            (Flags{"-D", "KIT_STATIC", "-D", "LEVEL=3", "-I", "/work/kit/include", "-I", "/opt/gen",
                   "-isystem", "/work/kit/build/third_party", "-iquote", "/work/kit/build/quoted",
                   "-idirafter", "/late", "-include", "/work/kit/build/prefix.h", "-U", "NDEBUG",
                   "-std=gnu++17"}));
}

// The closing "-I" has nothing after it, so neither the flag nor an empty value may appear.
TEST(HeaderFlags, ReadTheDoubleDashStandardAndIgnoreAFlagWithoutItsValue) {
  CompileCommand command{"/b", "a.cpp", {"g++", "--std=c++20", "-I"}};
  EXPECT_EQ(HeaderFlags(command), (Flags{"-std=c++20"}));
}

// The entry PickCompileCommand takes for headers, by its file.
struct PickCase {
  std::vector<std::string> m_headers;
  // the entry's m_file as written, not made absolute
  const char* m_picked;
};

// The order of the entries is part of the test, since ties go to the first.
TEST(PickCompileCommand, TakesTheEntryThatFitsTheHeadersBest) {
  const std::vector<CompileCommand> commands = {
      {"/p/build", "/p/src/main.cpp", {"c++"}},
      {"/p/build", "../lib/deep/garden.cpp", {"c++"}},
      {"/p/build", "/p/lib/deep/other.cpp", {"c++"}},
      {"/p", "lib/shed.h", {"c++"}},
  };
  // For "/p/lib/deep/bed.h" main.cpp shares 2 path elements, garden.cpp and other.cpp 4 each, and
  // shed.h 3, so garden.cpp wins as the first of the two. For "/elsewhere/bed.h" every entry
  // shares just the root, and the first one stays.
  const PickCase cases[] = {
      {{"/p/lib/shed.h"}, "lib/shed.h"},                        // the header's own entry
      {{"/p/lib/garden.h", "/p/lib/shed.h"}, "lib/shed.h"},     // any header's
      {{"/p/include/garden.h"}, "../lib/deep/garden.cpp"},      // named as the header
      {{"/p/lib/deep/bed.h"}, "../lib/deep/garden.cpp"},        // nearest, the first of equals
      {{"/p/src/sub/bed.h"}, "/p/src/main.cpp"},
      {{"/elsewhere/bed.h"}, "/p/src/main.cpp"},                // nothing near: the first
  };
  for (const PickCase& c : cases) {
    const CompileCommand* picked = PickCompileCommand(commands, c.m_headers);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->m_file, c.m_picked) << c.m_headers.front();
  }
  EXPECT_EQ(PickCompileCommand({}, {"/p/lib/shed.h"}), nullptr);
}

TEST(ReadCompileCommands, ReadsBothFormsOfAnEntry) {
  // The folder is deleted when |build| goes out of scope, so it has to outlive the read. Its name
  // must differ from other tests' names, as the constructor first removes a folder of the same
  // name.
  BuildFolder build("read",
                    R"([{"directory": "/p/build", "file": "a.cpp", "arguments": ["c++", "-DA=1", "-c", "a.cpp"]},
                        {"directory": "/p/build", "file": "b.cpp", "command": "c++ -I../inc \"-DNAME=two words\" -c b.cpp"}])");
  std::vector<CompileCommand> commands;
  std::string error;
  ASSERT_TRUE(ReadCompileCommands(build.Path(), &commands, &error)) << error;
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].m_file, "a.cpp");
  EXPECT_EQ(commands[0].m_directory, "/p/build");
  EXPECT_EQ(HeaderFlags(commands[0]), (Flags{"-D", "A=1"}));
  // The quotes in the "command" form group words as in a shell: "-DNAME=two words" arrives as one
  // argument without them.
  EXPECT_EQ(HeaderFlags(commands[1]), (Flags{"-I", "/p/inc", "-D", "NAME=two words"}));
}

// The message must hold the full path of the file, not just the folder that was passed in.
TEST(ReadCompileCommands, NamesTheDatabaseItCannotRead) {
  std::vector<CompileCommand> commands;
  std::string error;
  EXPECT_FALSE(ReadCompileCommands("/no/such/build", &commands, &error));
  EXPECT_NE(error.find("/no/such/build/compile_commands.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace tolvane
