#ifndef TOLVANE_SESSION_HEADER_SET_H_
#define TOLVANE_SESSION_HEADER_SET_H_

#include <string>
#include <vector>

#include "session/target.h"

namespace tolvane {

// Headers the AngelScript 2 target reads as one and registers in one file, as the paths
// a user names give them: a header, or a folder with every header under it (.h, .hh,
// .hpp, .hxx), in the order of their paths. Each file counts once, however often it is
// named or reached (a link to a folder above it ends there).
struct HeaderSet {
  std::vector<std::string> m_paths;     // in the set's order, each as it was named or found
  std::vector<std::string> m_includes;  // how the file includes each (IncludeText)
  std::string m_name;  // the first path's last part: "SFML" of "/usr/include/SFML/"
};

// The set |paths| name, their headers included as IncludeText says.
HeaderSet FindHeaderSet(const std::vector<std::string>& paths,
                        const std::vector<std::string>& includeFolders);

// The headers |paths| name as a front end reads them: the first path alone, or where
// |set| (NamesHeaderSet) the set FindHeaderSet finds, which folders without a header
// leave empty.
HeaderSet HeadersNamed(const std::vector<std::string>& paths, bool set,
                       const std::vector<std::string>& includeFolders);

// What a window's file-name field shows for |set|: the |paths| named, joined by ", ",
// and how many headers they hold, "shed.h, tool.h (2 headers)".
std::string HeaderSetLabel(const std::vector<std::string>& paths, const HeaderSet& set);

// Whether |path| names a folder (through links too).
bool IsFolder(const std::string& path);

// Whether |target| reads |paths| as one set: AngelScript 2 does so with several paths,
// or with a folder; everything else is one header.
bool NamesHeaderSet(Target target, const std::vector<std::string>& paths);

// How a file includes |headerPath| as a compiler finds it: "<SFML/Audio/Music.hpp>" from
// the first of |includeFolders| that holds it (-I /usr/include); otherwise by the path
// as given, in quotes, with '/' between its parts.
std::string IncludeText(const std::string& headerPath,
                        const std::vector<std::string>& includeFolders);

// The <...> form of IncludeText; empty when no folder holds the header.
std::string IncludeFromFolders(const std::string& headerPath,
                               const std::vector<std::string>& includeFolders);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_HEADER_SET_H_
