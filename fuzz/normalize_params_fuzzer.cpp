// NormalizeParams on arbitrary text: it must end, and it only ever deletes, so its
// result is a subsequence of its input; when the engine gives up, the input stays whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/declaration_rules.h"

namespace {

bool IsSubsequence(const std::string& part, const std::string& whole) {
  size_t at = 0;
  for (char c : part) {
    at = whole.find(c, at);
    if (at == std::string::npos) return false;
    ++at;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string text = input;
  bool normalized = tolvane::NormalizeParams(text);
  if (normalized ? !IsSubsequence(text, input) : text != input) std::abort();
  return 0;
}
