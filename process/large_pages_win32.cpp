#include "process/large_pages.h"

namespace tolvane {

// Windows gives large pages only to programs holding the right to lock memory, which a
// desktop program does not have.
void PreferLargePages(void*, size_t) {}

}  // namespace tolvane
