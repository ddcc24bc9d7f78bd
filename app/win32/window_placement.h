#ifndef TOLVANE_APP_WIN32_WINDOW_PLACEMENT_H_
#define TOLVANE_APP_WIN32_WINDOW_PLACEMENT_H_

#include "app/win32/windows_api.h"

namespace tolvane {

// Where a window |size| long starts along one axis when centred on the span
// |referenceStart| to |referenceEnd|, kept inside the work area |areaStart| to
// |areaEnd| (its start wins when the window is longer than the area).
int CenteredStart(int referenceStart, int referenceEnd, int size, int areaStart, int areaEnd);

// Centres |window| on its owner when that is visible and not minimised, else on the
// work area of the desktop; keeps its size, z-order and activation.
void CenterWindow(HWND window);

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_WINDOW_PLACEMENT_H_
