#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "scan/child_process.h"
#include "scan/spawn_posix.h"

namespace tolvane {

namespace {

constexpr size_t kReadPiece = 4096;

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

  pid_t pid = SpawnWithOutputs(program, arguments, writer, writer);
  close(writer);
  if (pid < 0) return false;
  m_pid = pid;
  return true;
}

bool ChildProcess::ReadPiece(std::string* output) {
  char buffer[kReadPiece];
  ssize_t n;
  do {
    n = read(m_read, buffer, sizeof buffer);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  output->append(buffer, static_cast<size_t>(n));
  return true;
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
