#ifndef TOLVANE_PROCESS_WHOLE_FILE_H_
#define TOLVANE_PROCESS_WHOLE_FILE_H_

#include <string>

namespace tolvane {

// Writes |text| to a file beside |path| and moves it over |path|, so that whoever reads
// |path| never sees half a file, and a failed write leaves the old one. A file that holds
// the text already is left untouched, so that a build does not recompile what includes
// it for nothing. False, with why in |reason|, when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string* reason);

// Moves the file |from| over |to|, replacing it; false, with errno set where the
// platform sets it, when it cannot.
bool MoveOver(const std::string& from, const std::string& to);

}  // namespace tolvane

#endif  // TOLVANE_PROCESS_WHOLE_FILE_H_
