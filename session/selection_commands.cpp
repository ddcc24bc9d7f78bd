/*
 * Joins the selection file to a session and its tree, with results given as text a window can
 * show. Opening parses the whole file before the session touches the tree; saving asks the session
 * for the decisions and writes them.
 */
#include "session/selection_commands.h"

#include "session/selection_file.h"
#include "session/short_list.h"

namespace tolvane {

OpenedSelection OpenSelection(HeaderSession& session, BindingTree& tree, const std::string& path,
                              const char* newline) {
  OpenedSelection opened;
  std::vector<SelectionDecision> decisions;
  if (!ReadSelectionFile(path, &decisions, &opened.m_error)) return opened;
  const std::vector<std::string> unmatched = session.ApplySelection(tree, decisions);
  // Left empty when every key matched, since UnmatchedSelectionText writes its heading even for no
  // keys.
  if (!unmatched.empty()) opened.m_unmatched = UnmatchedSelectionText(unmatched, newline);
  return opened;
}

std::string SaveSelection(const HeaderSession& session, const BindingTree& tree,
                          const std::string& path) {
  std::string error;
  // The returned bool is not needed: |error| is filled on failure alone.
  WriteSelectionFile(path, session.SelectionOf(tree), &error);
  return error;
}

std::string UnmatchedSelectionText(const std::vector<std::string>& keys, const char* newline) {
  return std::string(
             "These decisions of the selection name nothing in the headers; saving the "
             "selection keeps them:") +
         newline + ShortList(keys, newline);
}

}  // namespace tolvane
