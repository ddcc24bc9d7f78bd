#ifndef TOLVANE_BENCH_TAG_CAPTURE_H_
#define TOLVANE_BENCH_TAG_CAPTURE_H_

#include <string>

namespace tolvane {

// Runs the tag generator beside the program on |headerPath| with the arguments Load
// uses and returns everything it wrote; empty when the output was not captured whole.
std::string CaptureTags(const std::string& headerPath);

// Writes |text| to |path| as it is; false when the file could not be written.
bool SaveText(const std::string& path, const std::string& text);

// Writes |text| as a header named |fileName| in a new folder under the temporary one,
// captures the tag generator's output for it, and removes both again.
std::string CaptureTagsOfText(const std::string& text, const std::string& fileName);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_TAG_CAPTURE_H_
