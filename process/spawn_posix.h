#ifndef TOLVANE_PROCESS_SPAWN_POSIX_H_
#define TOLVANE_PROCESS_SPAWN_POSIX_H_

#include <sys/types.h>

#include <string>
#include <vector>

namespace tolvane {

// Starts |program| with |arguments| and returns its process id, or -1 when it could not
// be started. No shell and no search of PATH: the program named is the one that runs,
// and each argument reaches it as one argument. Its standard input is /dev/null, its
// standard output |out| and its standard error |err| (they may be the same descriptor);
// it inherits no other descriptor of ours. The caller waits for it.
pid_t SpawnWithOutputs(const std::string& program, const std::vector<std::string>& arguments,
                       int out, int err);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_SPAWN_POSIX_H_
