#ifndef TOLVANE_APP_CLI_CLI_PLATFORM_H_
#define TOLVANE_APP_CLI_CLI_PLATFORM_H_

namespace tolvane {

// Makes standard output binary, so that the CR LF of the registration text reaches a
// file or pipe as written and no LF gains a CR of its own.
void UseBinaryStdout();

// How to put a tag generator where the programs look for it, one or more whole lines.
const char* TagGeneratorInstallHint();

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_CLI_PLATFORM_H_
