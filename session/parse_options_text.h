#ifndef TOLVANE_SESSION_PARSE_OPTIONS_TEXT_H_
#define TOLVANE_SESSION_PARSE_OPTIONS_TEXT_H_

#include <string>
#include <vector>

#include "session/read_options.h"

namespace tolvane {

// The "Parse options..." dialog's fields as the user edits them: folders and defines one
// a line, the standard as the list shows it.
struct ParseOptionsText {
  std::string m_includeDirs;
  std::string m_defines;
  std::string m_standard;
};

// The standards the dialog offers, oldest first; the first reading uses kDefaultStandard.
const std::vector<std::string>& OfferedStandards();
extern const char* const kDefaultStandard;

// The dialog's fields for |read|, lines ended with |lineEnd|.
ParseOptionsText ParseOptionsTextOf(const ReadOptions& read, const char* lineEnd);

// Sets |read|'s folders, defines and standard from |text|: blank lines and the spaces
// around each line are dropped. Returns why a line is unfit, naming it, and leaves |read|
// as it was; empty when everything was taken.
std::string ApplyParseOptionsText(const ParseOptionsText& text, ReadOptions* read);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_PARSE_OPTIONS_TEXT_H_
