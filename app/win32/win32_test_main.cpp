// Prepares the test process as the program's entry prepares its own, so that the tests
// can create the real dialogs.
#include <gtest/gtest.h>

#include "app/win32/window_libraries.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tolvane::WindowLibraries libraries;
  return RUN_ALL_TESTS();
}
