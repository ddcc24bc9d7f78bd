#include <sys/resource.h>

#include <fstream>
#include <string>

#include "bench/process_usage.h"

namespace tolvane {

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; }

double CpuSeconds(int who) {
  rusage usage{};
  if (getrusage(who, &usage) != 0) return 0;
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace

// VmHWM, not getrusage: a program started with posix_spawn runs at first in its
// parent's memory, and ru_maxrss keeps that peak across the exec.
long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmHWM:") == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Linux counts ru_maxrss in KiB.
long ChildrenPeakResidentKiB() {
  rusage usage{};
  return getrusage(RUSAGE_CHILDREN, &usage) == 0 ? usage.ru_maxrss : -1;
}

double CpuSecondsWithChildren() { return CpuSeconds(RUSAGE_SELF) + CpuSeconds(RUSAGE_CHILDREN); }

double CpuSecondsOfThisProcess() { return CpuSeconds(RUSAGE_SELF); }

double CpuSecondsOfChildren() { return CpuSeconds(RUSAGE_CHILDREN); }

}  // namespace tolvane
