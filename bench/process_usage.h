#ifndef TOLVANE_BENCH_PROCESS_USAGE_H_
#define TOLVANE_BENCH_PROCESS_USAGE_H_

namespace tolvane {

// The most resident memory this process has held since it started its program, in KiB;
// -1 when unknown.
long PeakResidentKiB();

// The most resident memory held by any ended child this process waited for, in KiB.
long ChildrenPeakResidentKiB();

// Processor time, user and system, spent so far by this process and by the ended
// children it waited for, in seconds. The tag generator's work shows up only here, so
// every stage is timed with it alike, whatever else the machine is doing.
double CpuSecondsWithChildren();

// The same of this process alone, and of the ended children alone.
double CpuSecondsOfThisProcess();
double CpuSecondsOfChildren();

}  // namespace tolvane

#endif  // TOLVANE_BENCH_PROCESS_USAGE_H_
