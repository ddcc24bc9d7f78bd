// Filling the Windows program's real tree-view from a large header: a whole load as the
// window does it (the tag generator, the three passes, the control), and the three passes
// alone into the control from output captured beforehand. Under Wine the figures are an
// indication only: Wine's common controls and its server are not Windows'.
//   tolvane_win32_tree_bench [CLASSES] [ROUNDS]
// Prints each round's elapsed and processor time of this process; the tag generator's
// own time shows only in the elapsed one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/win32/main_dialog.h"
#include "app/win32/tree_view_binding_tree.h"
#include "app/win32/win32_test_support.h"
#include "app/win32/window_libraries.h"
#include "app/win32/windows_api.h"
#include "bench/synthetic_header.h"
#include "bench/tag_capture.h"
#include "classic/tag_reader.h"
#include "resources/resource.h"
#include "tree/drawing_suspended.h"

namespace tolvane {
namespace {

double ElapsedSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// User and kernel time of this process.
double ProcessorSeconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  auto seconds = [](const FILETIME& time) {
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return static_cast<double>(ticks.QuadPart) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

// Runs |work|, lets the window paint what it changed, and prints what that took.
template <typename Work>
void Timed(const char* what, HWND window, Work work) {
  double elapsed = ElapsedSeconds(), processor = ProcessorSeconds();
  work();
  UpdateWindow(window);
  PumpMessages();
  std::printf("%-12s elapsed %8.1f ms   this process %8.1f ms\n", what,
              (ElapsedSeconds() - elapsed) * 1e3, (ProcessorSeconds() - processor) * 1e3);
}

int Main(int classes, int rounds) {
  SyntheticHeader synthetic = MakeSyntheticHeader(classes);
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  std::string header = std::string(folder) + "tolvane-win32-tree-bench.h";
  if (!SaveText(header, synthetic.text)) {
    std::fprintf(stderr, "cannot write %s\n", header.c_str());
    return 1;
  }
  std::string tags = CaptureTags(header);
  WindowLibraries libraries;
  CMainDialog dialog;
  if (!dialog.Create(GetModuleHandleA(nullptr), IDD_MAIN, nullptr)) return 1;
  HWND window = dialog.window();
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  TreeViewBindingTree tree(GetDlgItem(window, IDC_TREE));
  std::printf("%d classes, %zu tag lines\n", classes, synthetic.tagLines);
  for (int round = 0; round < rounds; ++round) {
    Timed("whole load", window, [&] { dialog.Load(header); });
    Timed("own load", window, [&] {
      DrawingSuspended<BindingTree> suspended(tree);
      ReadTags(tree, tags);
    });
  }
  std::printf("nodes in the tree: %u\n",
              static_cast<unsigned>(TreeView_GetCount(GetDlgItem(window, IDC_TREE))));
  DestroyWindow(window);
  DeleteFileA(header.c_str());
  return 0;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) {
  int classes = argc > 1 ? std::atoi(argv[1]) : 8000;
  int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  return tolvane::Main(classes > 0 ? classes : 8000, rounds > 0 ? rounds : 3);
}
