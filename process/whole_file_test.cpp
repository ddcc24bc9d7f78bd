#include "process/whole_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "process/test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

TEST(WriteWholeFile, ReplacesTheFileOrLeavesItAsItWas) {
  const fs::path folder = fs::temp_directory_path() / "tolvane_whole_file";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string path = (folder / "out.txt").string();
  std::ofstream(path, std::ios::binary) << "old text, longer than the new";
  std::string reason;
  ASSERT_TRUE(WriteWholeFile(path, "new\r\ntext", &reason)) << reason;
  EXPECT_EQ(ReadFile(path), "new\r\ntext");
  EXPECT_FALSE(fs::exists(path + ".partial"));

  // The same text leaves the file untouched, its time too.
  const fs::file_time_type earlier = fs::last_write_time(path) - std::chrono::hours(1);
  fs::last_write_time(path, earlier);
  ASSERT_TRUE(WriteWholeFile(path, "new\r\ntext", &reason)) << reason;
  EXPECT_EQ(fs::last_write_time(path), earlier);

  const std::string unwritable = (folder / "no such folder" / "x.txt").string();
  EXPECT_FALSE(WriteWholeFile(unwritable, "text", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(unwritable + ".partial"));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tolvane
