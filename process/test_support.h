#ifndef TOLVANE_PROCESS_TEST_SUPPORT_H_
#define TOLVANE_PROCESS_TEST_SUPPORT_H_

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process/tool_path.h"

namespace tolvane {

// The folder of the running test program, with its trailing separator: the build
// places the tag generator and the helper programs there.
inline std::string ProgramFolder() {
  std::string tool = ToolPathBesideProgram("helper");
  return tool.substr(0, tool.find_last_of("/\\") + 1);
}

// A helper program built beside the tests.
inline std::string HelperProgram(const std::string& name) {
#ifdef _WIN32
  return ProgramFolder() + name + ".exe";
#else
  return ProgramFolder() + name;
#endif
}

// A path the build wrote into the tests, as the running program names it. A cross
// build compiles in the build machine's Unix path; Wine shows the Unix root as drive Z:,
// and a Windows program such as ctags.exe needs the drive to open it.
inline std::string BuildPath(std::string path) {
#ifdef _WIN32
  if (path.compare(0, 1, "/") == 0) path = "Z:" + path;
#endif
  return path;
}

inline std::string Fixture(const std::string& name) {
  return BuildPath(TOLVANE_TESTDATA_DIR) + "/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

#ifdef TOLVANE_AS2_BUILT_DIR
// The engine fixtures whose AngelScript 2 file the build wrote into |folder|, by default
// TOLVANE_AS2_BUILT_DIR ("values" for values_as2.cpp), in name order.
inline std::vector<std::string> BuiltAs2Fixtures(
    const std::string& folder = BuildPath(TOLVANE_AS2_BUILT_DIR)) {
  const std::string suffix = "_as2";
  std::vector<std::string> fixtures;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".cpp" && stem.size() > suffix.size() &&
        stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
      fixtures.push_back(stem.substr(0, stem.size() - suffix.size()));
  }
  std::sort(fixtures.begin(), fixtures.end());
  return fixtures;
}
#endif

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_TEST_SUPPORT_H_
