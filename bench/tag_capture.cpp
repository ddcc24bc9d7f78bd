#include "bench/tag_capture.h"

#include <filesystem>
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

std::string CaptureTagsOfText(const std::string& text, const std::string& fileName) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / fileName;
  std::string output = SaveText(path.string(), text) ? CaptureTags(path.string()) : std::string();
  std::filesystem::remove(path);
  return output;
}

}  // namespace tolvane
