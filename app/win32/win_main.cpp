// The program's entry: prepares the process for the window, runs the main window until
// the user ends it, takes everything down in reverse order and returns the window's
// result as the exit code (1006 after Cancel, -1 when the window could not be made).
#include "app/win32/main_dialog.h"
#include "app/win32/window_libraries.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  tolvane::WindowLibraries libraries;
  tolvane::CMainDialog dialog;
  return static_cast<int>(dialog.DoModal(instance, GetActiveWindow()));
}
