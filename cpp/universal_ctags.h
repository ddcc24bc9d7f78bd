#ifndef TOLVANE_CPP_UNIVERSAL_CTAGS_H_
#define TOLVANE_CPP_UNIVERSAL_CTAGS_H_

#include <string>
#include <vector>

namespace tolvane {

// The AngelScript 2 target reads headers with Universal Ctags, which the programs find
// in their own folder: "uctags.exe" on Windows, "uctags" elsewhere.
std::string UniversalCtagsPath();

// What to tell a user whose Universal Ctags is missing: which file, where, and what it is.
std::string UniversalCtagsMissingText(const std::string& expectedPath);

// What a user tells the reading of a header, as a compiler's -D and -I would.
struct PreprocessorOptions {
  std::vector<std::string> m_defines;         // "NAME" (which stands for nothing) or "NAME=VALUE"
  std::vector<std::string> m_includeFolders;  // where <lib/x.h> includes are looked for
};

// Universal Ctags' arguments for one header: no option files, C++ whatever the file's
// extension, declarations and prototypes (using-declarations among them) with their type, access,
// signature, scope, properties, template, base-class and end-line fields, in header order, one tag
// a line on standard output, addresses as line numbers. Then "-DNAME=" for each export or attribute
// macro the header uses (FindAttributeMacros; "-DNAME=[[deprecated]]" for one that may
// mark a declaration deprecated), then "-D" and each of the user's defines,
// which come later and so win. Then the header, as HeaderArgument gives it. Adds to
// |filesRead|, when given, every file the search for those macros read (the header
// first), which is what the reading depends on.
std::vector<std::string> UniversalCtagsArguments(const std::string& headerPath,
                                                 const PreprocessorOptions& preprocessor = {},
                                                 std::vector<std::string>* filesRead = nullptr);

// The same for a set of headers read in one run: the macros every header uses, each once
// in the order first found, then the user's defines, then the headers in |headerPaths|'
// order. What one header's macros stand for is what they stand for in the others too, as
// in a file that includes them all.
std::vector<std::string> UniversalCtagsArguments(const std::vector<std::string>& headerPaths,
                                                 const PreprocessorOptions& preprocessor,
                                                 std::vector<std::string>* filesRead = nullptr);

}  // namespace tolvane

#endif  // TOLVANE_CPP_UNIVERSAL_CTAGS_H_
