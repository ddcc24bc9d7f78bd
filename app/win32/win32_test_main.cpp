// Prepares the test process as the program's entry prepares its own (COM, the common
// controls, the rich-edit library), so that the tests can create the real dialogs.
#include <gtest/gtest.h>

#include "app/win32/windows_api.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  CoInitialize(nullptr);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HMODULE richEdit = LoadLibraryA("RICHED32.DLL");
  int result = RUN_ALL_TESTS();
  FreeLibrary(richEdit);
  CoUninitialize();
  return result;
}
