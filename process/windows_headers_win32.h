// <windows.h> as every Windows file of Tolvane includes it: without the min and max
// macros, which break std::min and std::max, and without the rarely used parts.
#ifndef TOLVANE_PROCESS_WINDOWS_HEADERS_WIN32_H_
#define TOLVANE_PROCESS_WINDOWS_HEADERS_WIN32_H_

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#endif  // TOLVANE_PROCESS_WINDOWS_HEADERS_WIN32_H_
