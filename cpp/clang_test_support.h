#ifndef TOLVANE_CPP_CLANG_TEST_SUPPORT_H_
#define TOLVANE_CPP_CLANG_TEST_SUPPORT_H_

#include <filesystem>
#include <fstream>
#include <string>

namespace tolvane {

// A build folder of its own for one test, holding |database| as its
// compile_commands.json; removed at the end. Tests run in parallel.
class BuildFolder {
 public:
  BuildFolder(const std::string& name, const std::string& database)
      : m_path(std::filesystem::temp_directory_path() / ("tolvane-clang-" + name)) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
    std::ofstream(m_path / "compile_commands.json") << database;
  }
  ~BuildFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  BuildFolder(const BuildFolder&) = delete;
  BuildFolder& operator=(const BuildFolder&) = delete;

  std::string Path() const { return m_path.string(); }

 private:
  std::filesystem::path m_path;
};

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_TEST_SUPPORT_H_
