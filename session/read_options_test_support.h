// Read options as the tests of the windows' and the session's parse options spell them.
#ifndef TOLVANE_SESSION_READ_OPTIONS_TEST_SUPPORT_H_
#define TOLVANE_SESSION_READ_OPTIONS_TEST_SUPPORT_H_

#include <string>
#include <utility>
#include <vector>

#include "session/read_options.h"

namespace tolvane {

inline ReadOptions ReadOptionsOf(Reader reader, std::vector<std::string> folders,
                                 std::vector<std::string> defines, std::string standard = "") {
  ReadOptions read;
  read.m_reader = reader;
  read.m_preprocessor.m_includeFolders = std::move(folders);
  read.m_preprocessor.m_defines = std::move(defines);
  read.m_standard = std::move(standard);
  return read;
}

}  // namespace tolvane

#endif  // TOLVANE_SESSION_READ_OPTIONS_TEST_SUPPORT_H_
