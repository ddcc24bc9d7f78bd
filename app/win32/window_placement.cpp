#include "app/win32/window_placement.h"

namespace tolvane {

int CenteredStart(int referenceStart, int referenceEnd, int size, int areaStart, int areaEnd) {
  int start = (referenceStart + referenceEnd) / 2 - size / 2;
  // The end first, then the start: a window longer than the area keeps its start (and
  // with it the caption) on screen.
  if (start + size > areaEnd) start = areaEnd - size;
  if (start < areaStart) start = areaStart;
  return start;
}

void CenterWindow(HWND window) {
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT reference = area;
  HWND owner = GetWindow(window, GW_OWNER);
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &reference);

  RECT rect;
  GetWindowRect(window, &rect);
  int left =
      CenteredStart(reference.left, reference.right, rect.right - rect.left, area.left, area.right);
  int top =
      CenteredStart(reference.top, reference.bottom, rect.bottom - rect.top, area.top, area.bottom);
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tolvane
