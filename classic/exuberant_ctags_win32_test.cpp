// Where the Windows program finds Exuberant Ctags.
#include <gtest/gtest.h>

#include <string>

#include "classic/exuberant_ctags.h"
#include "process/windows_headers_win32.h"

namespace tolvane {
namespace {

TEST(ExuberantCtagsPath, NamesTheCtagsExeBesideThisProgram) {
  std::string tool = ExuberantCtagsPath();
  char module[MAX_PATH];
  ASSERT_NE(GetModuleFileNameA(nullptr, module, MAX_PATH), 0u);
  std::string folder(module);
  // Cutting one past the last backslash keeps the separator, so the bare file name can be
  // appended.
  folder.erase(folder.rfind('\\') + 1);
  EXPECT_EQ(tool, folder + "ctags.exe");
  // Comparing strings needs no file; this check also requires ctags.exe to exist beside the test
  // program.
  EXPECT_NE(GetFileAttributesA(tool.c_str()), INVALID_FILE_ATTRIBUTES) << tool;
}

}  // namespace
}  // namespace tolvane
