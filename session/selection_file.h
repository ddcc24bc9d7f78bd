#ifndef TOLVANE_SESSION_SELECTION_FILE_H_
#define TOLVANE_SESSION_SELECTION_FILE_H_

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tolvane {

// One choice the user made in the AngelScript 2 tree, keyed by what it names in C++
// (EntryKey), so that it finds its entry again after the headers change.
struct SelectionDecision {
  enum Kind { kUntick, kLabel };
  Kind m_kind = kUntick;
  std::string m_key;    // EntryKey of what it decides
  std::string m_label;  // kLabel: the label the user gave it

  bool operator==(const SelectionDecision& other) const {
    return m_kind == other.m_kind && m_key == other.m_key && m_label == other.m_label;
  }
  // The order of the file: by key, then kind.
  bool operator<(const SelectionDecision& other) const {
    return std::tie(m_key, m_kind, m_label) < std::tie(other.m_key, other.m_kind, other.m_label);
  }
};

// A selection file holds one decision a line, "untick KEY" or "label KEY => LABEL";
// blank lines and lines whose first non-blank is '#' are comments, and blanks around a
// line do not count.
//
// Parses a selection file's text. On a malformed line: false, *error = "line N: why",
// nothing in *decisions.
bool ParseSelection(std::string_view text, std::vector<SelectionDecision>* decisions,
                    std::string* error);
// The file's text: a first comment line saying what the file is, then one line per
// decision sorted by key, then kind; LF ends.
std::string SelectionText(const std::vector<SelectionDecision>& decisions);
// Read/parse a file: error "PATH:N: why" for a malformed line, "cannot read 'PATH': reason"
// otherwise.
bool ReadSelectionFile(const std::string& path, std::vector<SelectionDecision>* decisions,
                       std::string* error);
// Replaces the file whole (WriteWholeFile); error "cannot write 'PATH': reason".
bool WriteSelectionFile(const std::string& path, const std::vector<SelectionDecision>& decisions,
                        std::string* error);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_SELECTION_FILE_H_
