// Tolvane.exe itself, started as a separate process beside the tests: how it ends.
#include <gtest/gtest.h>

#include <string>

#include "app/win32/win32_test_support.h"
#include "resources/dialog_geometry.h"
#include "resources/resource.h"

namespace tolvane {
namespace {

constexpr DWORD kPatience = 30000;  // milliseconds; only a failing run waits this long

// Keeps Wine from loading the rich-edit libraries into Tolvane.exe while it lives. Wine
// reads WINEDLLOVERRIDES for a new process from the Unix environment it inherits, which
// a Windows parent cannot set (the environment block given to CreateProcessA does not
// reach it); Wine's per-program overrides in the registry have the same effect.
class RichEditDisabledForTolvane {
 public:
  RichEditDisabledForTolvane() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kOverrides, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return;
    }
    // An empty load order disables the library.
    m_set = RegSetValueExA(key, "riched20", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) ==
                ERROR_SUCCESS &&
            RegSetValueExA(key, "riched32", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) ==
                ERROR_SUCCESS;
    RegCloseKey(key);
  }
  ~RichEditDisabledForTolvane() { RegDeleteTreeA(HKEY_CURRENT_USER, kProgramKey); }
  RichEditDisabledForTolvane(const RichEditDisabledForTolvane&) = delete;
  RichEditDisabledForTolvane& operator=(const RichEditDisabledForTolvane&) = delete;

  bool set() const { return m_set; }

 private:
  static constexpr const char* kProgramKey = "Software\\Wine\\AppDefaults\\Tolvane.exe";
  static constexpr const char* kOverrides =
      "Software\\Wine\\AppDefaults\\Tolvane.exe\\DllOverrides";
  bool m_set = false;
};

class Program {
 public:
  // Starts Tolvane.exe with |arguments|.
  explicit Program(const std::string& arguments) {
    std::string commandLine = "\"" + TestFolder() + "Tolvane.exe\"" + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    m_started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &m_process) != FALSE;
  }
  ~Program() {
    if (!m_started) return;
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(m_process.hProcess, 99);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return m_started; }

  // The program's main window, found by its caption once it shows; null if it does not.
  HWND MainWindow() const {
    for (DWORD waited = 0; waited < kPatience; waited += 50) {
      for (HWND w = FindWindowA("#32770", MAIN_CAPTION); w;
           w = FindWindowExA(nullptr, w, "#32770", MAIN_CAPTION)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == m_process.dwProcessId && IsWindowVisible(w)) return w;
      }
      if (WaitForSingleObject(m_process.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
  }

  // The exit code once the program has ended; STILL_ACTIVE if it does not end.
  DWORD ExitCode() const {
    WaitForSingleObject(m_process.hProcess, kPatience);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION m_process = {};
  bool m_started = false;
};

TEST(TolvaneExe, ACancelClickEndsItWith1006) {
  for (const char* arguments : {"", " ignored.h --arguments"}) {
    SCOPED_TRACE(arguments);
    Program program(arguments);
    ASSERT_TRUE(program.started());
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    PostMessageA(GetDlgItem(window, IDC_CANCEL_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(program.ExitCode(), static_cast<DWORD>(MAIN_DIALOG_CANCELLED));
  }
}

TEST(TolvaneExe, TheCloseBoxEndsItWith1006) {
  Program program("");
  ASSERT_TRUE(program.started());
  HWND window = program.MainWindow();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(program.ExitCode(), static_cast<DWORD>(MAIN_DIALOG_CANCELLED));
}

TEST(TolvaneExe, WithoutTheRichEditLibraryItEndsAtOnceWithMinusOne) {
  RichEditDisabledForTolvane disabled;
  ASSERT_TRUE(disabled.set());
  Program program("");
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.ExitCode(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace tolvane
