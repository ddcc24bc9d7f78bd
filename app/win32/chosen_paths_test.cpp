#include "app/win32/chosen_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

TEST(ChosenPaths, ReadsOneFullPathOrAFolderFollowedByNames) {
  struct Case {
    std::string buffer;  // as the dialog leaves it, the closing NULs included
    std::vector<std::string> paths;
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"\0\0"s, {}},
      {"C:\\yard\\shed.h\0\0"s, {"C:\\yard\\shed.h"}},
      {"C:\\yard\0shed.h\0tool.h\0\0"s, {"C:\\yard\\shed.h", "C:\\yard\\tool.h"}},
      {"C:\\\0a.h\0b.h\0c.h\0\0"s, {"C:\\a.h", "C:\\b.h", "C:\\c.h"}},
      {"Z:\\work\\a b\0my file.h\0x.hpp\0\0"s,
       {"Z:\\work\\a b\\my file.h", "Z:\\work\\a b\\x.hpp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buffer.c_str());
    EXPECT_EQ(ChosenPaths(c.buffer.c_str()), c.paths);
  }
}

}  // namespace
}  // namespace tolvane
