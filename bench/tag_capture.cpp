#include "bench/tag_capture.h"

#include <fstream>

#include "scan/child_process.h"
#include "scan/tag_generator.h"

namespace tolvane {

std::string CaptureTags(const std::string& headerPath) {
  std::string output;
  CChildProcess tool(0);
  tool.Run(TagGeneratorPath(), TagGeneratorArguments(headerPath), &output);
  return output;
}

bool SaveText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace tolvane
