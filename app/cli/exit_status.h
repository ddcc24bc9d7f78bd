#ifndef TOLVANE_APP_CLI_EXIT_STATUS_H_
#define TOLVANE_APP_CLI_EXIT_STATUS_H_

namespace tolvane {

// The statuses tolvane-cli ends with; scripts rely on them, so they never change.
enum ExitStatus : int {
  kExitOk = 0,  // also when an untick name matched nothing
  kExitHeaderUnreadable = 1,
  kExitUsage = 2,
  kExitToolNotStarted = 3,
  kExitOutputFailed = 4,
  kExitToolOutputTooLarge = 5,  // the tag generator wrote more than the runner keeps
  kExitSelectionUnreadable = 6,  // --selection's file cannot be read, or a line of it is malformed
};

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_EXIT_STATUS_H_
