// What a process sets up before it can make Tolvane's windows: COM, the window manager
// for its thread, the common controls, and the rich-edit library, whose loading
// registers the output area's window class (without it the main window cannot be
// created). Released in reverse order at the end of the scope. The program, its tests
// and its benchmark each hold one.
#ifndef TOLVANE_APP_WIN32_WINDOW_LIBRARIES_H_
#define TOLVANE_APP_WIN32_WINDOW_LIBRARIES_H_

#include "app/win32/windows_api.h"

namespace tolvane {

class WindowLibraries {
 public:
  WindowLibraries() {
    CoInitialize(nullptr);
    // Makes sure the window manager is set up for this thread before any window exists.
    DefWindowProcA(nullptr, WM_NULL, 0, 0);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    m_richEdit = LoadLibraryA("RICHED32.DLL");
  }
  ~WindowLibraries() {
    FreeLibrary(m_richEdit);
    CoUninitialize();
  }
  WindowLibraries(const WindowLibraries&) = delete;
  WindowLibraries& operator=(const WindowLibraries&) = delete;

 private:
  HMODULE m_richEdit;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_WINDOW_LIBRARIES_H_
