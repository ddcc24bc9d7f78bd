#include "bench/tag_capture.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "classic/exuberant_ctags.h"
#include "process/tool_output.h"

namespace tolvane {

std::string CaptureTags(const std::string& headerPath) {
  std::string output;
  if (CaptureToolOutput(ExuberantCtagsPath(), ExuberantCtagsArguments(headerPath), &output) !=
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
  // A folder of its own for each call: the test runner starts tests side by side, and
  // two of them writing one temporary file would read each other's header.
  namespace fs = std::filesystem;
  fs::path folder =
      fs::temp_directory_path() / ("tolvane-" + std::to_string(std::random_device()()));
  std::error_code error;
  if (!fs::create_directory(folder, error)) return std::string();
  fs::path path = folder / fileName;
  std::string output = SaveText(path.string(), text) ? CaptureTags(path.string()) : std::string();
  fs::remove_all(folder, error);
  return output;
}

}  // namespace tolvane
