#ifndef TOLVANE_PROCESS_TOOL_OUTPUT_H_
#define TOLVANE_PROCESS_TOOL_OUTPUT_H_

#include <string>
#include <vector>

namespace tolvane {

// How a run of a tool whose output is wanted whole ended.
enum class ToolOutput {
  kCaptured,    // the tool ran and closed its output; all of it was kept
  kNotStarted,  // the tool could not be started (missing, no program, not allowed)
  kTooLarge,    // the tool wrote more than kMaxToolOutput and was ended
};

// Runs |program| with |arguments| through the runner (child_process.h: no shell, no
// input, a hidden console on Windows) and puts everything it writes, standard output and
// standard error together, in |output|. Returns only after the tool has ended. |output|
// holds what was read also when the result is not kCaptured: nothing for kNotStarted,
// a cut text for kTooLarge.
ToolOutput CaptureToolOutput(const std::string& program, const std::vector<std::string>& arguments,
                             std::string* output);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_TOOL_OUTPUT_H_
