#ifndef TOLVANE_PROCESS_CHILD_PROCESS_H_
#define TOLVANE_PROCESS_CHILD_PROCESS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#ifdef _WIN32
#include "process/windows_headers_win32.h"
#else
#include <sys/types.h>
#endif

namespace tolvane {

// The most output Run keeps. Far above the tags of any real header (a header of 5 MiB
// gives about 16 MiB), so only a misbehaving tool reaches it; memory then stays bounded
// (the text's capacity is under twice this) instead of growing until the program dies.
constexpr size_t kMaxToolOutput = size_t{256} << 20;

// How long Close waits for a program that has closed its output before ending it. A tag
// generator closes its output by exiting, so only one that lingers without output
// waits this long; it would otherwise block the window for good.
constexpr unsigned kToolExitGraceMs = 5000;

// Runs one program with its standard output and standard error on one pipe, reads
// that pipe to its end, and waits for the program when destroyed. No shell is
// involved: each argument reaches the program as exactly one argument. The program
// gets no input and inherits no other handle or descriptor of ours.
// CaptureToolOutput (tool_output.h) is the way to run a tool; the class itself serves
// the runner's own tests.
class ChildProcess {
 public:
  // |showState| is the program's window show state on Windows; the default, SW_HIDE,
  // keeps the console it gets hidden. |maxOutput| is the most output Run keeps; only
  // tests ask for less than the bound.
  explicit ChildProcess(uint16_t showState = 0, size_t maxOutput = kMaxToolOutput);
  // Waits for a started program to end.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Empties |output|, starts |program| with |arguments| and appends everything the
  // program writes to |output| until it closes its output. Returns whether the
  // program was started; does not wait for it to end. Output beyond the most this
  // runner keeps ends the program and the reading: see OutputOverflowed.
  bool Run(const std::string& program, const std::vector<std::string>& arguments,
           std::string* output);

  // Whether the last Run stopped reading because the output passed the most this
  // runner keeps (by less than one read); the program has been ended then, and the
  // output is cut.
  bool OutputOverflowed() const { return m_overflowed; }

  // If a child is held: waits for it to end when |wait| is set, ending it if it is
  // still running kToolExitGraceMs later, then lets it go. Then closes the reading end
  // of the pipe.
  void Close(bool wait);

 private:
  // Creates the pipe and the child. Returns whether the child was created.
  bool Start(const std::string& program, const std::vector<std::string>& arguments);
  // Reads at most |most| bytes into |room|, which ReadRoom made; returns how many, 0 at
  // the end of the output or on a failed read.
  size_t ReadPiece(char* room, size_t most);
  // Ends the held child at once; Close still collects it.
  void EndChild();

  size_t m_maxOutput;
  bool m_overflowed = false;

#ifdef _WIN32
  PROCESS_INFORMATION m_processInfo;
  STARTUPINFOA m_startupInfo;
  HANDLE m_read = nullptr;
#else
  pid_t m_pid = -1;
  int m_read = -1;
  bool m_pauseBeforeRead = false;
#endif
};

// The Windows command line for |program| and |arguments|: the program in double
// quotes, then each argument after one blank, quoted when it holds anything but
// letters, digits and "_+=-.,:/" so that the C run time's parsing gives it back whole.
// Windows hands a program one line, not a list; the runner builds it here.
std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_CHILD_PROCESS_H_
