// How a class's bases are inherited, read from arbitrary class-head text. The first byte
// chooses the class key's default (bit 0) and how many bases the tag generator named (the
// rest, up to 7); the others are the head. Beyond not crashing: one access for each base
// named, or none when the clause does not hold them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cpp/base_clause.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  bool defaultPublic = (data[0] & 1) != 0;
  size_t count = (data[0] >> 1) % 8;
  std::string_view head(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<tolvane::Access> access = tolvane::ReadBaseAccess(head, defaultPublic, count);
  if (!access.empty() && access.size() != count) std::abort();
  return 0;
}
