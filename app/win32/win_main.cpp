// The program's entry: prepares the process for the window, runs the main window until
// the user ends it, takes everything down in reverse order and returns the window's
// result as the exit code (1006 after Cancel, -1 when the window could not be made).
#include "app/win32/main_dialog.h"
#include "app/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CoInitialize(nullptr);
  // Makes sure the window manager is set up for this thread before any window exists.
  DefWindowProcA(nullptr, WM_NULL, 0, 0);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Loading it registers the output area's window class; without it the window
  // cannot be created and the program ends with -1.
  HMODULE richEdit = LoadLibraryA("RICHED32.DLL");

  INT_PTR result;
  {
    tolvane::CMainDialog dialog;
    result = dialog.DoModal(instance, GetActiveWindow());
  }

  FreeLibrary(richEdit);
  CoUninitialize();
  return static_cast<int>(result);
}
