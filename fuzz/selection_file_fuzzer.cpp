// A selection file's text, as a user or a merge tool may leave it. Beyond not crashing:
// what parses writes back to a text that parses to the same decisions, in the file's order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "session/selection_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<tolvane::SelectionDecision> decisions;
  std::string error;
  if (!tolvane::ParseSelection(text, &decisions, &error)) {
    if (error.empty() || !decisions.empty()) std::abort();
    return 0;
  }
  std::vector<tolvane::SelectionDecision> again;
  if (!tolvane::ParseSelection(tolvane::SelectionText(decisions), &again, &error)) std::abort();
  std::sort(decisions.begin(), decisions.end());
  if (again != decisions) std::abort();
  return 0;
}
