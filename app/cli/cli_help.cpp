#include "app/cli/cli_help.h"

#include "app/cli/exit_status.h"
#include "scan/child_process.h"

namespace tolvane {

namespace {

std::string StatusLine(int status, const std::string& meaning) {
  return "  " + std::to_string(status) + "  " + meaning + "\n";
}

}  // namespace

std::string ToolOutputBound() { return std::to_string(kMaxToolOutput >> 20) + " MiB"; }

std::string HelpText() {
  return std::string(
             "Usage: tolvane-cli [OPTION]... HEADER\n"
             "Runs the tag generator (Exuberant Ctags) on one C++ header and prints the\n"
             "AngelScript registration code for its classes, public data members and public\n"
             "member functions, as Tolvane's Generate button writes it with every entry\n"
             "ticked.\n"
             "\n"
             "  -l, --list          print the binding tree instead: one line a node, members\n"
             "                      indented under their class, \"[x]\" ticked or \"[ ]\"\n"
             "                      unticked, then the label; lines end with LF\n"
             "  -u, --untick=NAME   untick the class NAME, or with CLASS::MEMBER every data\n"
             "                      member and member function of that name in CLASS (all\n"
             "                      overloads); may be given more than once\n"
             "      --ctags=PATH    run the tag generator at PATH instead of the one beside\n"
             "                      this program ('ctags', on Windows 'ctags.exe')\n"
             "      --lf            end the registration lines with LF instead of CR LF\n"
             "  -h, --help          print this help and exit\n"
             "  -V, --version       print the version and exit\n"
             "  --                  end the options, so that a HEADER beginning with '-'\n"
             "                      can be named\n"
             "\n"
             "Output goes to standard output only when everything succeeded; messages go\n"
             "to standard error.\n"
             "\n"
             "Exit status:\n") +
         StatusLine(kExitOk, "success, also when an --untick NAME matched nothing (a warning)") +
         StatusLine(kExitHeaderUnreadable, "the header is missing or cannot be read") +
         StatusLine(kExitUsage, "unknown option, missing option value, or not one HEADER") +
         StatusLine(kExitToolNotStarted, "the tag generator cannot be started") +
         StatusLine(kExitOutputFailed, "standard output cannot be written") +
         StatusLine(kExitToolOutputTooLarge,
                    "the tag generator wrote more than " + ToolOutputBound() + " and was ended");
}

std::string VersionText() { return "tolvane-cli " TOLVANE_VERSION "\n"; }

}  // namespace tolvane
