#ifndef TOLVANE_CLASSIC_STRAIGHTFORWARD_READER_H_
#define TOLVANE_CLASSIC_STRAIGHTFORWARD_READER_H_

#include <string>
#include <string_view>

#include "tree/binding_tree.h"

namespace tolvane {

// The tag reader written the plain way, for tests to hold the real one to: the three
// passes with their patterns as first written, each a leftmost search of the rest of
// the output after the match before, and the declaration rules as searches repeated
// from the start of the text. Slow on large output; only tests use it.

// What ReadTags(tree, output) builds, built this way.
void ReadTagsStraightforwardly(BindingTree& tree, std::string_view output);

// The six deletions of NormalizeParams, each repeated until its pattern finds nothing.
std::string DeleteNamesAndDefaultsBySearches(std::string text);

// What ExtractReturnType returns, by its one search.
std::string ReturnTypeBySearch(const std::string& declaration);

// Every node of |tree| with everything its item holds, one node a line: what two trees
// must share to be the same.
std::string DumpTreeWithItems(const BindingTree& tree);

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_STRAIGHTFORWARD_READER_H_
