#ifndef TOLVANE_APP_CLI_PROCESS_CAPTURE_H_
#define TOLVANE_APP_CLI_PROCESS_CAPTURE_H_

#include <string>
#include <vector>

namespace tolvane {

// How a program run by the tests ended: its exit status (-1 when it could not be
// started or did not exit normally) and, kept apart, the bytes it wrote to standard
// output and to standard error.
struct CapturedRun {
  int m_status = -1;
  std::string m_out;
  std::string m_err;
};

// Runs |program| with |arguments| (no shell), in the current folder, with no input,
// waits for it and returns what it wrote. For tests that drive a built program.
CapturedRun RunAndCapture(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_PROCESS_CAPTURE_H_
