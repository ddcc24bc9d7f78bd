#include "app/cli/process_capture.h"
#include "process/child_process.h"
#include "process/windows_headers_win32.h"

namespace tolvane {

namespace {

// A file rather than a pipe for each stream: the program can write any amount to
// both without our reading them side by side.
class TempFile {
 public:
  TempFile() {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "tvc", 0, path) == 0)
      return;
    m_path = path;
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    m_handle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  }
  ~TempFile() {
    if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
    if (!m_path.empty()) DeleteFileA(m_path.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  HANDLE handle() const { return m_handle; }

  std::string Contents() const {
    std::string text;
    SetFilePointer(m_handle, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(m_handle, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
    return text;
  }

 private:
  std::string m_path;
  HANDLE m_handle = INVALID_HANDLE_VALUE;
};

}  // namespace

CapturedRun RunAndCapture(const std::string& program, const std::vector<std::string>& arguments) {
  CapturedRun run;
  TempFile out;
  TempFile err;
  if (out.handle() == INVALID_HANDLE_VALUE || err.handle() == INVALID_HANDLE_VALUE) return run;

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out.handle();
  startup.hStdError = err.handle();
  std::string commandLine = WindowsCommandLine(program, arguments);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process))
    return run;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  if (GetExitCodeProcess(process.hProcess, &status)) run.m_status = static_cast<int>(status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.m_out = out.Contents();
  // Messages go to standard error in text mode, which ends lines with CR LF here;
  // the tests compare them by their words, as on every platform.
  run.m_err = err.Contents();
  for (size_t at; (at = run.m_err.find("\r\n")) != std::string::npos;) run.m_err.erase(at, 1);
  return run;
}

}  // namespace tolvane
