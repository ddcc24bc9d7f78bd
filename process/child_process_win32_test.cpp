// The runner's Windows-only behaviour: where the tool is looked for and how it is started.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "process/child_process.h"
#include "process/test_support.h"
#include "process/tool_path_win32.h"

namespace tolvane {
namespace {

TEST(ToolPathFromModulePath, PutsTheToolInTheProgramsFolder) {
  const struct {
    const char* module;
    const char* tool;
  } cases[] = {
      // A drive's root folder already ends with a backslash: no second one.
      {"C:\\Tolvane.exe", "C:\\ctags.exe"},
      {"C:\\dir\\Tolvane.exe", "C:\\dir\\ctags.exe"},
      {"C:\\Program Files\\Tolvane 1.0\\Tolvane.exe", "C:\\Program Files\\Tolvane 1.0\\ctags.exe"},
      {"C:\\a.b\\c\\Tolvane.v2.exe", "C:\\a.b\\c\\ctags.exe"},
      {"\\\\server\\share\\tools\\Tolvane.exe", "\\\\server\\share\\tools\\ctags.exe"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToolPathFromModulePath(c.module, "ctags.exe"), c.tool) << c.module;
}

TEST(ToolPathFromModulePath, GivesNothingWhenThePathWouldNotFit) {
  // The folder, a backslash and "ctags.exe" must leave room for the closing NUL.
  // A short program name, so that the program's own path still fits.
  auto module = [](size_t folderLength) {
    return "C:\\" + std::string(folderLength - 3, 'd') + "\\T.exe";
  };
  std::string longest = ToolPathFromModulePath(module(MAX_PATH - 11).c_str(), "ctags.exe");
  EXPECT_EQ(longest.size(), static_cast<size_t>(MAX_PATH - 1));
  EXPECT_EQ(longest.substr(longest.size() - 10), "\\ctags.exe");
  EXPECT_EQ(ToolPathFromModulePath(module(MAX_PATH - 10).c_str(), "ctags.exe"), "");
  EXPECT_EQ(ToolPathFromModulePath(("C:\\" + std::string(MAX_PATH, 'x')).c_str(), "ctags.exe"), "");
}

// The fields the startup probe writes, by name.
std::map<std::string, std::string> ProbeStartup(uint16_t showState) {
  ChildProcess process(showState);
  std::string output;
  EXPECT_TRUE(process.Run(HelperProgram("startup_probe"), {}, &output));
  std::map<std::string, std::string> fields;
  std::istringstream words(output);
  for (std::string word; words >> word;) {
    std::string::size_type equals = word.find('=');
    if (equals != std::string::npos) fields[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return fields;
}

TEST(ChildProcessWin32, StartsTheToolWithStandardHandlesAndTheShowState) {
  // STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, and the show state of construction.
  for (uint16_t showState : {uint16_t{SW_HIDE}, uint16_t{SW_SHOWMINNOACTIVE}}) {
    std::map<std::string, std::string> fields = ProbeStartup(showState);
    EXPECT_EQ(fields["flags"], "0x101") << showState;
    EXPECT_EQ(fields["show"], std::to_string(showState));
  }
}

}  // namespace
}  // namespace tolvane
