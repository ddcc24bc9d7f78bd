#ifndef TOLVANE_CLASSIC_TAG_READER_H_
#define TOLVANE_CLASSIC_TAG_READER_H_

#include <string>
#include <string_view>

#include "process/tool_output.h"
#include "tree/binding_tree.h"

namespace tolvane {

// Runs the tag generator at |toolPath| on |headerPath| and rebuilds |tree| from its
// output: one ticked node per class, under it one ticked node per public data member,
// then one per public member function. Returns kCaptured when the tree was rebuilt, also
// when it ends up empty; kNotStarted when the generator could not be started and
// kTooLarge when it wrote more than kMaxToolOutput (it is ended then), both leaving
// |tree| untouched. Returns only after the generator has ended.
ToolOutput Load(BindingTree& tree, const std::string& toolPath, const std::string& headerPath);

// The three passes of Load over captured generator output, which is read up to its
// first NUL. Empties |tree| first; draws nothing between.
void ReadTags(BindingTree& tree, std::string_view output);

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_TAG_READER_H_
