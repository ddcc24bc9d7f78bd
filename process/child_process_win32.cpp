#include "process/child_process.h"

namespace tolvane {

namespace {

// A handle that lives only until Start returns; closed exactly once.
class LocalHandle {
 public:
  LocalHandle() = default;
  ~LocalHandle() { Reset(); }
  LocalHandle(const LocalHandle&) = delete;
  LocalHandle& operator=(const LocalHandle&) = delete;

  HANDLE get() const { return m_handle; }
  HANDLE* receive() { return &m_handle; }
  void Reset() {
    if (m_handle) CloseHandle(m_handle);
    m_handle = nullptr;
  }

 private:
  HANDLE m_handle = nullptr;
};

bool Duplicate(HANDLE source, bool inheritable, HANDLE* copy) {
  HANDLE self = GetCurrentProcess();
  return DuplicateHandle(self, source, self, copy, 0, inheritable ? TRUE : FALSE,
                         DUPLICATE_SAME_ACCESS) != FALSE;
}

}  // namespace

ChildProcess::ChildProcess(uint16_t showState, size_t maxOutput)
    : m_maxOutput(maxOutput), m_processInfo(), m_startupInfo() {
  m_startupInfo.cb = sizeof m_startupInfo;
  m_startupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  m_startupInfo.wShowWindow = showState;
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  LocalHandle reader, writer, errorWriter, nothing;
  if (!CreatePipe(reader.receive(), writer.receive(), &inherit, 0)) return false;
  // The tool's errors go to a copy of the same writer, so both streams share one pipe.
  if (!Duplicate(writer.get(), true, errorWriter.receive())) return false;
  // Our end stays ours: neither this child nor any program started later inherits it.
  if (!Duplicate(reader.get(), false, &m_read)) {
    m_read = nullptr;
    return false;
  }
  reader.Reset();
  // The tool's input is the NUL device, not a null handle: Wine hands a child with a
  // null standard input the input of its new console, where a read waits for keys.
  *nothing.receive() = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, 0, nullptr);
  if (nothing.get() == INVALID_HANDLE_VALUE) {
    *nothing.receive() = nullptr;
    return false;
  }

  m_startupInfo.hStdInput = nothing.get();
  m_startupInfo.hStdOutput = writer.get();
  m_startupInfo.hStdError = errorWriter.get();

  std::string line = WindowsCommandLine(program, arguments);
  // CreateProcessA may write into the command line, so it gets a copy it owns.
  std::vector<char> commandLine(line.begin(), line.end());
  commandLine.push_back('\0');
  // A console of its own, hidden by the show state, so no window flashes up and the
  // tool never shares ours.
  BOOL created =
      CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_NEW_CONSOLE, nullptr, nullptr, &m_startupInfo, &m_processInfo);
  if (!created) m_processInfo = PROCESS_INFORMATION();
  // From here on only the child holds writers, so our reads end when it closes them.
  writer.Reset();
  errorWriter.Reset();
  nothing.Reset();
  return created != FALSE;
}

size_t ChildProcess::ReadPiece(char* room, size_t most) {
  DWORD n = 0;
  if (!ReadFile(m_read, room, static_cast<DWORD>(most), &n, nullptr)) return 0;
  return n;
}

void ChildProcess::EndChild() {
  if (m_processInfo.hProcess) TerminateProcess(m_processInfo.hProcess, 1);
}

void ChildProcess::Close(bool wait) {
  if (m_processInfo.hProcess) {
    if (wait && WaitForSingleObject(m_processInfo.hProcess, kToolExitGraceMs) == WAIT_TIMEOUT) {
      EndChild();
      WaitForSingleObject(m_processInfo.hProcess, INFINITE);
    }
    CloseHandle(m_processInfo.hProcess);
    CloseHandle(m_processInfo.hThread);
    m_processInfo = PROCESS_INFORMATION();
  }
  if (m_read) {
    CloseHandle(m_read);
    m_read = nullptr;
  }
}

}  // namespace tolvane
