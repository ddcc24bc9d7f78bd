// tolvane-cli loads libclang, through the clang module beside it, only when it reads
// with clang: the other runs do not pay for loading libclang and LLVM. Where the module
// cannot load (no libclang installed), the program reads as a build without libclang.
#include <gtest/gtest.h>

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

const std::string kHeader = std::string(TOLVANE_TESTDATA_DIR) + "/shapes.h";

// What the dynamic loader reports it loaded while tolvane-cli ran with |arguments|
// (glibc's LD_DEBUG=files, on standard error).
std::string LoadedFiles(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"LD_DEBUG=files", HelperProgram("tolvane-cli")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  CapturedRun run = RunAndCapture("/usr/bin/env", command);
  EXPECT_EQ(run.m_status, 0) << run.m_err;
  return run.m_err;
}

bool LoadsLibclang(const std::string& loaded) {
  return loaded.find("libtolvane-clang") != std::string::npos ||
         loaded.find("libclang") != std::string::npos;
}

TEST(ClangModuleLoading, OnlyAReadingWithClangLoadsLibclang) {
  const std::vector<std::vector<std::string>> withoutClang = {
      {"--version"},
      {"--help"},
      {"--list", kHeader},
      {"--target=as2", "--reader=uctags", "--list", kHeader}};
  for (const std::vector<std::string>& arguments : withoutClang) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_FALSE(LoadsLibclang(LoadedFiles(arguments)));
  }
  const std::string withClang = LoadedFiles({"--target=as2", "--list", kHeader});
  EXPECT_NE(withClang.find("libtolvane-clang.so"), std::string::npos) << withClang;
  EXPECT_NE(withClang.find("libclang-16.so"), std::string::npos) << withClang;
}

// A copy of the program with its tag generators but no clang module beside it, as on a
// machine where the module cannot load.
class ProgramWithoutModule {
 public:
  ProgramWithoutModule() : m_folder(fs::temp_directory_path() / "tolvane-cli without module") {
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    fs::copy_file(HelperProgram("tolvane-cli"), m_folder / "tolvane-cli");
    fs::create_symlink(HelperProgram("uctags"), m_folder / "uctags");
  }
  ~ProgramWithoutModule() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }
  CapturedRun Run(const std::vector<std::string>& arguments) const {
    return RunAndCapture((m_folder / "tolvane-cli").string(), arguments);
  }

 private:
  fs::path m_folder;
};

TEST(ClangModuleLoading, ReadsWithUniversalCtagsWhereTheModuleDoesNotLoad) {
  ProgramWithoutModule program;
  CapturedRun byDefault = program.Run({"--target=as2", "--list", kHeader});
  CapturedRun uctags =
      RunAndCapture(HelperProgram("tolvane-cli"), {"--target=as2", "--reader=uctags", "--list", kHeader});
  EXPECT_EQ(byDefault.m_status, 0) << byDefault.m_err;
  EXPECT_NE(byDefault.m_out, "");
  EXPECT_EQ(byDefault.m_out, uctags.m_out);

  CapturedRun clang = program.Run({"--target=as2", "--reader=clang", "--list", kHeader});
  EXPECT_EQ(clang.m_status, kExitHeaderUnreadable);
  EXPECT_EQ(clang.m_out, "");
  EXPECT_NE(clang.m_err.find("the clang reader did not load (it needs libclang 16): "),
            std::string::npos)
      << clang.m_err;
  // The loader's own words name what is missing.
  EXPECT_NE(clang.m_err.find("libtolvane-clang.so: cannot open shared object file"),
            std::string::npos)
      << clang.m_err;
}

}  // namespace
}  // namespace tolvane
