#include "process/tool_output.h"

#include "process/child_process.h"

namespace tolvane {

ToolOutput CaptureToolOutput(const std::string& program, const std::vector<std::string>& arguments,
                             std::string* output) {
  // The runner waits for the tool when it goes out of scope, so the result is final.
  ChildProcess tool;
  if (!tool.Run(program, arguments, output)) return ToolOutput::kNotStarted;
  return tool.OutputOverflowed() ? ToolOutput::kTooLarge : ToolOutput::kCaptured;
}

}  // namespace tolvane
