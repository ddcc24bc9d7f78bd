#ifndef TOLVANE_BENCH_TAG_CAPTURE_H_
#define TOLVANE_BENCH_TAG_CAPTURE_H_

#include <string>

namespace tolvane {

// Runs the tag generator beside the program on |headerPath| with the arguments Load
// uses and returns everything it wrote; empty when the output was not captured whole.
std::string CaptureTags(const std::string& headerPath);

// Writes |text| to |path| as it is; false when the file could not be written.
bool SaveText(const std::string& path, const std::string& text);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_TAG_CAPTURE_H_
