#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "process/child_process.h"
#include "process/spawn_posix.h"

namespace tolvane {

namespace {

// Collects |pid| if it ends within |milliseconds|; false if it is still running then.
// Polls with growing pauses, so a program that has already ended costs no pause.
bool ReapWithin(pid_t pid, unsigned milliseconds) {
  unsigned waited = 0;
  for (unsigned pause = 1;; pause = pause < 50 ? pause * 2 : pause) {
    pid_t reaped = waitpid(pid, nullptr, WNOHANG);
    if (reaped == pid || (reaped < 0 && errno != EINTR)) return true;
    if (waited >= milliseconds) return false;
    timespec delay = {0, static_cast<long>(pause) * 1000000L};
    nanosleep(&delay, nullptr);
    waited += pause;
  }
}

// How much the pipe holds: the most an unprivileged program may ask of Linux. The tool
// then never waits for this program while it pauses between reads.
constexpr int kPipeCapacity = 1 << 20;

// A read that finds less than this has caught up with the tool: the next one waits.
constexpr size_t kShortRead = size_t{16} << 10;

// The wait: long enough for a tag generator to write tens of kilobytes, short beside its
// run.
constexpr timespec kReadPause = {0, 1000000L};

}  // namespace

// The show state only concerns a Windows console.
ChildProcess::ChildProcess(uint16_t /*showState*/, size_t maxOutput) : m_maxOutput(maxOutput) {}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments) {
  int fds[2];
  // Close-on-exec on both ends: the child gets the writer only as its stdout and
  // stderr, and no other program we start later inherits either end.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  m_read = fds[0];
  int writer = fds[1];
  m_pauseBeforeRead = false;
  // A larger pipe is only a help: where it is refused, the pauses are merely shorter.
  fcntl(m_read, F_SETPIPE_SZ, kPipeCapacity);

  pid_t pid = SpawnWithOutputs(program, arguments, writer, writer);
  close(writer);
  if (pid < 0) return false;
  m_pid = pid;
  return true;
}

// A tool that writes in small pieces (a tag generator's sort writes 4 KiB at a time)
// wakes a waiting reader for each. Once a read has caught up with it, a short pause
// lets its writes gather in the pipe for the next read to take at once: every wake-up
// costs both programs, and on a virtual machine more than copying the bytes.
size_t ChildProcess::ReadPiece(char* room, size_t most) {
  if (m_pauseBeforeRead) nanosleep(&kReadPause, nullptr);
  ssize_t n;
  do {
    n = read(m_read, room, most);
  } while (n < 0 && errno == EINTR);
  m_pauseBeforeRead = n > 0 && static_cast<size_t>(n) < kShortRead;
  return n > 0 ? static_cast<size_t>(n) : 0;
}

void ChildProcess::EndChild() {
  if (m_pid > 0) kill(m_pid, SIGKILL);
}

void ChildProcess::Close(bool wait) {
  if (m_pid > 0) {
    if (wait && !ReapWithin(m_pid, kToolExitGraceMs)) {
      EndChild();
      while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    m_pid = -1;
  }
  if (m_read >= 0) {
    close(m_read);
    m_read = -1;
  }
}

}  // namespace tolvane
