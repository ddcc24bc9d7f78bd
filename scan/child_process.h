#ifndef TOLVANE_SCAN_CHILD_PROCESS_H_
#define TOLVANE_SCAN_CHILD_PROCESS_H_

#include <cstdint>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/types.h>
#endif

namespace tolvane {

// Runs one program with its standard output and standard error on one pipe, reads
// that pipe to its end, and waits for the program when destroyed. No shell is
// involved: each argument reaches the program as exactly one argument. The program
// gets no input and inherits no other handle or descriptor of ours.
class CChildProcess {
 public:
  // |showState| is the program's window show state on Windows (0 hides its console).
  explicit CChildProcess(uint16_t showState = 0);
  // Waits for a started program to end.
  virtual ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // Empties |output|, starts |program| with |arguments| and appends everything the
  // program writes to |output| until it closes its output. Returns whether the
  // program was started; does not wait for it to end.
  bool Run(const std::string& program, const std::vector<std::string>& arguments,
           std::string* output);

  // Creates the pipe and the child. Returns whether the child was created.
  bool Start(const std::string& program, const std::vector<std::string>& arguments);

  // If a child is held: waits for it to end when |wait| is set, then lets it go.
  // Then closes the reading end of the pipe.
  void Close(bool wait);

 private:
  // Appends to |output| what one read delivers; false at the end of the output or on
  // a failed read.
  bool ReadPiece(std::string* output);

#ifdef _WIN32
  PROCESS_INFORMATION m_processInfo;
  STARTUPINFOA m_startupInfo;
  HANDLE m_read = nullptr;
#else
  pid_t m_pid = -1;
  int m_read = -1;
#endif
};

}  // namespace tolvane

#endif  // TOLVANE_SCAN_CHILD_PROCESS_H_
