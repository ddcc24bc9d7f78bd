#include "app/cli/cli_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/exit_status.h"
#include "process/test_support.h"

namespace tolvane {
namespace {

// A stream that fails every write, as standard output does on a full disk or a closed pipe.
class FailingStream : public std::ostream {
 public:
  FailingStream() : std::ostream(nullptr) {}
};

TEST(RunCli, ReportsOutputThatCannotBeWritten) {
  const std::vector<std::string> runs[] = {
      {"--version"}, {"--help"}, {"--lf", Fixture("shapes.h")}, {"-l", Fixture("nested.h")}};
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    FailingStream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(arguments, out, err), kExitOutputFailed);
    EXPECT_EQ(err.str(), "tolvane-cli: cannot write to standard output\n");
  }
}

}  // namespace
}  // namespace tolvane
