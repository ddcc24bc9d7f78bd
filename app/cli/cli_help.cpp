/*
 * Builds the texts behind --help and --version, and the wording of the tag generator's output
 * limit. The functions take no command-line state and print nothing: each returns a finished
 * string, so the help reads the same whatever other options were given. The help is a fixed block
 * of usage and options followed by a table of exit statuses, whose numbers and size limit come
 * from the constants the code is built with. The option descriptions have no such link to the
 * parser's option table and are matched to it by hand.
 */
#include "app/cli/cli_help.h"

#include "app/cli/exit_status.h"
#include "process/child_process.h"

namespace tolvane {

namespace {

// Formats one row of the exit status table. The meaning is inserted as it is, without wrapping, so
// a caller with a long text puts in its own line breaks and indents what follows them; the last
// line needs no break, since one is added here.
std::string StatusLine(int status, const std::string& meaning) {
  // Two spaces, the number and two more spaces put the meaning of a one-digit status at column 5,
  // counting from 0. That is why continuation lines in the meanings below begin with five spaces;
  // a two-digit status would push its first line one column to the right of them.
  return "  " + std::to_string(status) + "  " + meaning + "\n";
}

}  // namespace

// Shifting right by 20 bits divides by 1048576, the bytes in a MiB, so 268435456 gives "256 MiB".
// The division drops any remainder: a limit that is not a whole number of MiB is shown rounded
// down, and one below 1 MiB would read "0 MiB".
std::string ToolOutputBound() { return std::to_string(kMaxToolOutput >> 20) + " MiB"; }

// A new or changed option needs its entry here as well as in kOptions, because nothing checks one
// against the other. The text for kExitUsage likewise repeats the combinations that CheckPaths,
// CheckReader and ReadAll reject, so a rule changed there has to be changed here too.
std::string HelpText() {
  // The compiler joins the adjacent literals into one, so each line of help carries its own "\n";
  // without it, two lines would run together. Descriptions start at column 22, counting from 0: "
  // --target=NAME" takes 19 characters and three spaces fill the rest. An option that leaves no
  // room for a space, such as "      --selection=FILE" with exactly 22, has its description start
  // on the next line. The status rows appear in the order of the calls, not sorted by number.
  return std::string(
             "Usage: tolvane-cli [OPTION]... HEADER\n"
             "  or:  tolvane-cli --target=as2 [OPTION]... PATH...\n"
             "Runs the tag generator on one C++ header and prints the AngelScript\n"
             "registration code for it, as Tolvane's Generate button writes it with every\n"
             "entry ticked. The classic target (the default) reads the header with\n"
             "Exuberant Ctags and writes registration lines for its classes, public data\n"
             "members and public member functions; the as2 target reads it with Universal\n"
             "Ctags and writes a complete C++ source file for AngelScript 2.\n"
             "The as2 target also reads a set of headers as one: each PATH a header or a\n"
             "folder (its .h, .hh, .hpp and .hxx files, in subfolders too, in path order),\n"
             "every file once; one source file registers them all, each header's types\n"
             "known to the others.\n"
             "\n"
             "      --target=NAME   classic (the default) or as2\n"
             "  -l, --list          print the binding tree instead: one line a node, members\n"
             "                      indented under their class, \"[x]\" ticked or \"[ ]\"\n"
             "                      unticked, then the label; lines end with LF\n"
             "  -u, --untick=NAME   untick the class NAME, or with CLASS::MEMBER every data\n"
             "                      member and member function of that name in CLASS (all\n"
             "                      overloads); as2 also takes enums, functions and\n"
             "                      qualified names; may be given more than once\n"
             "      --ctags=PATH    run the tag generator at PATH instead of the one beside\n"
             "                      this program ('ctags', or for as2 'uctags'; with .exe\n"
             "                      on Windows)\n"
             "      --function=NAME as2: name the registering function NAME instead of\n"
             "                      Register and the header's name (garden.h: RegisterGarden;\n"
             "                      for a set, the first PATH's name: SFML/ RegisterSFML)\n"
             "      --include=TEXT  as2: include the one header as TEXT (\"lib/garden.h\" or\n"
             "                      <lib/garden.h>) instead of by its file name\n"
             "  -D, --define=NAME[=VALUE]\n"
             "                      as2: read the header with the macro NAME standing for\n"
             "                      VALUE, or for nothing; export and attribute macros of\n"
             "                      the header's own library are found without it; may be\n"
             "                      given more than once\n"
             "  -I, --include-dir=DIR\n"
             "                      as2: look for the header's <lib/x.h> includes in DIR\n"
             "                      too, when searching for those macros, and include a\n"
             "                      header DIR holds as <path below DIR>; repeatable\n"
             "      --reader=NAME   as2: read the headers with clang (libclang, as the\n"
             "                      compiler reads them with -D, -I, --std and -p; the\n"
             "                      default where this build has it and libclang is\n"
             "                      installed) or uctags (Universal Ctags)\n"
             "      --std=STD       as2 with clang: the C++ standard, c++17 by default\n"
             "  -p, --build-path=DIR\n"
             "                      as2 with clang: take the flags of the build whose\n"
             "                      compile_commands.json is in DIR\n"
             "      --lf            end the registration lines with LF instead of CR LF\n"
             "  -o, --output=FILE   write to FILE instead of standard output: the whole\n"
             "                      text replaces FILE, or FILE stays as it was; a FILE\n"
             "                      that holds the text already is not touched\n"
             "      --depfile=FILE  with -o: write to FILE, as Make and Ninja read it, the\n"
             "                      headers the file written depends on, with those they\n"
             "                      include that were read\n"
             "      --selection=FILE\n"
             "                      as2: untick and relabel what the selection FILE says,\n"
             "                      by C++ name, before the --untick options; a line that\n"
             "                      names nothing in the headers only warns\n"
             "      --write-selection=FILE\n"
             "                      as2: write to FILE the selection the run ends with\n"
             "                      (--selection's and --untick's), for --selection to\n"
             "                      read after the headers change\n"
             "  -h, --help          print this help and exit\n"
             "  -V, --version       print the version and exit\n"
             "  --                  end the options, so that a HEADER beginning with '-'\n"
             "                      can be named\n"
             "\n"
             "Output goes to standard output only when everything succeeded; messages go\n"
             "to standard error.\n"
             "\n"
             "Exit status:\n") +
         StatusLine(kExitOk,
                    "success, also when an --untick NAME or a line of the --selection FILE\n"
                    "     matched nothing (a warning)") +
         StatusLine(kExitHeaderUnreadable,
                    "a header is missing or cannot be read, a folder holds none, or\n"
                    "     clang cannot read the headers at all") +
         StatusLine(kExitUsage,
                    "unknown option, missing option value, not one HEADER, -D, -I,\n"
                    "     --reader, --selection or --write-selection without --target=as2,\n"
                    "     --std or -p without the clang reader, --include for a set, or\n"
                    "     --depfile without -o") +
         StatusLine(kExitToolNotStarted, "the tag generator cannot be started") +
         StatusLine(kExitOutputFailed,
                    "standard output, or a file to write (-o, --depfile,\n"
                    "     --write-selection), cannot be written") +
         StatusLine(kExitToolOutputTooLarge,
                    "the tag generator wrote more than " + ToolOutputBound() + " and was ended") +
         StatusLine(kExitSelectionUnreadable,
                    "the --selection FILE cannot be read, or a line of it is malformed\n"
                    "     (the message names FILE:LINE); nothing is written");
}

// The pieces are joined at compile time, so TOLVANE_VERSION must be a macro that expands to a
// string literal; a variable or a bare number would not compile here. The line break is included.
std::string VersionText() { return "tolvane-cli " TOLVANE_VERSION "\n"; }

}  // namespace tolvane
