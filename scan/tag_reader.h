#ifndef TOLVANE_SCAN_TAG_READER_H_
#define TOLVANE_SCAN_TAG_READER_H_

#include <string>
#include <string_view>

#include "scan/binding_tree.h"

namespace tolvane {

// Runs the tag generator at |toolPath| on |headerPath| and rebuilds |tree| from its
// output: one ticked node per class, under it one ticked node per public data member,
// then one per public member function. Returns false, leaving |tree| untouched, when
// the generator could not be started or wrote more than kMaxToolOutput (it is ended
// then); true otherwise, also when the tree ends up empty. Returns only after the
// generator has ended.
bool Load(BindingTree& tree, const std::string& toolPath, const std::string& headerPath);

// The three passes of Load over captured generator output, which is read up to its
// first NUL. Empties |tree| first; draws nothing between.
void ReadTags(BindingTree& tree, std::string_view output);

}  // namespace tolvane

#endif  // TOLVANE_SCAN_TAG_READER_H_
