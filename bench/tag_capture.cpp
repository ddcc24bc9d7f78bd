#include "bench/tag_capture.h"

#include <fstream>

#include "scan/tag_generator.h"
#include "scan/tool_output.h"

namespace tolvane {

std::string CaptureTags(const std::string& headerPath) {
  std::string output;
  if (CaptureToolOutput(TagGeneratorPath(), TagGeneratorArguments(headerPath), &output) !=
      ToolOutput::kCaptured)
    output.clear();
  return output;
}

bool SaveText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace tolvane
