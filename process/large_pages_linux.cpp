#include <sys/mman.h>

#include <cstdint>

#include "process/large_pages.h"

namespace tolvane {

namespace {

// The size of a transparent huge page on x86-64 and most other systems.
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
constexpr uintptr_t kSmallPage = 4096;

}  // namespace

void PreferLargePages(void* data, size_t size) {
  uintptr_t start = reinterpret_cast<uintptr_t>(data);
  uintptr_t end = start + size;
  // Only whole large pages inside the range can be large; a range without one stays as
  // it is, which spares small buffers the call.
  if (((start + kLargePage - 1) & ~(kLargePage - 1)) + kLargePage > end) return;
  start = (start + kSmallPage - 1) & ~(kSmallPage - 1);
  end &= ~(kSmallPage - 1);
  // Advice only: where the system refuses it, the pages stay small.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace tolvane
