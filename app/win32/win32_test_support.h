// Helpers of the tests and the benchmark that drive the real windows: the program's
// folder, window texts, pending messages, and dialogs found among the thread's windows.
#ifndef TOLVANE_APP_WIN32_WIN32_TEST_SUPPORT_H_
#define TOLVANE_APP_WIN32_WIN32_TEST_SUPPORT_H_

#include <functional>
#include <string>
#include <vector>

#include "app/win32/windows_api.h"

namespace tolvane {

// The test program's folder with its trailing backslash: the build puts Tolvane.exe,
// ctags.exe and testdata\ there.
inline std::string TestFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

inline std::string TestHeader(const std::string& name) {
  return TestFolder() + "testdata\\" + name;
}

inline std::string WindowText(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

// Handles every message already waiting for this thread.
inline void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

struct DialogSearch {
  HWND except;
  std::vector<HWND> found;
};

inline BOOL CALLBACK CollectDialog(HWND window, LPARAM lParam) {
  DialogSearch* search = reinterpret_cast<DialogSearch*>(lParam);
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (window != search->except && IsWindowVisible(window) && std::string(className) == "#32770") {
    search->found.push_back(window);
  }
  return TRUE;
}

// The visible dialog windows (class "#32770") of this thread other than |except|.
inline std::vector<HWND> ThreadDialogs(HWND except) {
  DialogSearch search{except, {}};
  EnumThreadWindows(GetCurrentThreadId(), &CollectDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Calls |action| from the thread's message loop, whichever modal loop runs it, once
// |period| milliseconds have passed, then again every |period| until it returns true.
class RepeatingTimer {
 public:
  RepeatingTimer(UINT period, std::function<bool()> action) : m_action(std::move(action)) {
    s_current = this;
    m_id = SetTimer(nullptr, 0, period, &Tick);
  }
  ~RepeatingTimer() {
    KillTimer(nullptr, m_id);
    s_current = nullptr;
  }
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    RepeatingTimer* timer = s_current;
    if (!timer || timer->m_id != id || timer->m_done) return;
    timer->m_done = timer->m_action();
  }

  static inline RepeatingTimer* s_current = nullptr;
  std::function<bool()> m_action;
  UINT_PTR m_id = 0;
  bool m_done = false;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_WIN32_WIN32_TEST_SUPPORT_H_
