#ifndef TOLVANE_SESSION_SELECTION_COMMANDS_H_
#define TOLVANE_SESSION_SELECTION_COMMANDS_H_

#include <string>
#include <vector>

#include "session/header_session.h"
#include "tree/binding_tree.h"

namespace tolvane {

// What a window's "Open selection..." ends with. At most one text is set: |m_error| (the
// file could not be read, or a line is malformed: "PATH:N: why"; nothing was applied)
// or |m_unmatched| (the file was applied, and these keys named nothing).
struct OpenedSelection {
  std::string m_error;
  std::string m_unmatched;
};

// Reads the selection file at |path| and applies it to |tree| as |session| last filled
// it; the texts' lines end with |newline|.
OpenedSelection OpenSelection(HeaderSession& session, BindingTree& tree, const std::string& path,
                              const char* newline);

// Writes the selection |tree| shows to |path|; returns why it could not, or nothing.
std::string SaveSelection(const HeaderSession& session, const BindingTree& tree,
                          const std::string& path);

// The message about the keys of a selection file that named nothing in the headers: a
// line saying so, then a ShortList of the keys, each line ended by |newline|.
std::string UnmatchedSelectionText(const std::vector<std::string>& keys, const char* newline);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_SELECTION_COMMANDS_H_
