#ifndef TOLVANE_PROCESS_LARGE_PAGES_H_
#define TOLVANE_PROCESS_LARGE_PAGES_H_

#include <cstddef>

namespace tolvane {

// Asks the system to back |size| bytes from |data| with large pages where it can, before
// they are first written. A load fills tens of megabytes at once (the captured output,
// the tree), and the first write to each small page costs a fault; in a virtual machine
// a fault costs tens of microseconds, more than reading the page's text. Memory already
// written keeps its pages. Does nothing where the system offers no such choice.
void PreferLargePages(void* data, size_t size);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_LARGE_PAGES_H_
