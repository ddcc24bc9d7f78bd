#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "app/cli/process_capture.h"
#include "process/spawn_posix.h"

namespace tolvane {

namespace {

// A file rather than a pipe for each stream: the program can write any amount to
// both without our reading them side by side.
class TempFile {
 public:
  TempFile() {
    m_path = (std::filesystem::temp_directory_path() / "tolvane-capture-XXXXXX").string();
    m_fd = mkstemp(&m_path[0]);
  }
  ~TempFile() {
    if (m_fd >= 0) {
      close(m_fd);
      unlink(m_path.c_str());
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return m_fd; }

  std::string Contents() const {
    std::string text;
    char buffer[4096];
    ssize_t n;
    off_t offset = 0;
    while ((n = pread(m_fd, buffer, sizeof buffer, offset)) > 0) {
      text.append(buffer, static_cast<size_t>(n));
      offset += n;
    }
    return text;
  }

 private:
  std::string m_path;
  int m_fd = -1;
};

}  // namespace

CapturedRun RunAndCapture(const std::string& program, const std::vector<std::string>& arguments) {
  CapturedRun run;
  TempFile out;
  TempFile err;
  if (out.fd() < 0 || err.fd() < 0) return run;

  pid_t pid = SpawnWithOutputs(program, arguments, out.fd(), err.fd());
  if (pid < 0) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.m_status = WEXITSTATUS(status);
  run.m_out = out.Contents();
  run.m_err = err.Contents();
  return run;
}

}  // namespace tolvane
