#include "app/cli/dependency_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tolvane {
namespace {

// POSIX paths: on Windows the same files are named from a drive.
#ifndef _WIN32
namespace fs = std::filesystem;

TEST(MakeDependencies, ListsEachFileOnceAbsoluteAndEscapedAsMakeReadsThem) {
  const std::string here = fs::current_path().string();
  EXPECT_EQ(
      MakeDependencies("out/bind.cpp",
                       {"/no-such-root/a.h", "b.h", "/no-such-root/x/../a.h", "/my dir/c#1$.h"}),
      "out/bind.cpp: \\\n  /no-such-root/a.h \\\n  " + here + "/b.h \\\n  /my\\ dir/c\\#1$$.h\n");
}
#endif

TEST(MakeDependencies, EscapesTheTargetAndListsNothingForNoFiles) {
  EXPECT_EQ(MakeDependencies("my out$.cpp", {}), "my\\ out$$.cpp:\n");
}

}  // namespace
}  // namespace tolvane
