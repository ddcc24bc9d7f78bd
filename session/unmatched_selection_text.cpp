/*
 * Puts a fixed sentence ahead of the shortened list of keys.
 */
#include "session/unmatched_selection_text.h"

#include "session/short_list.h"

namespace tolvane {

std::string UnmatchedSelectionText(const std::vector<std::string>& keys, const char* newline) {
  // ShortList ends its own lines, so only the sentence needs a newline here.
  return std::string("These decisions of the selection name nothing in the headers; saving the "
                     "selection keeps them:") +
         newline + ShortList(keys, newline);
}

}  // namespace tolvane
