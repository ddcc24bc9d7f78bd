#ifndef TOLVANE_AS2_SCRIPT_BINDING_READER_H_
#define TOLVANE_AS2_SCRIPT_BINDING_READER_H_

#include <string>
#include <string_view>

#include "as2/binding_plan.h"
#include "tree/binding_tree.h"

namespace tolvane {

// Builds the AngelScript 2 plan for captured Universal Ctags output (read up to its
// first NUL) of the header |headerPath|.
BindingPlan ReadBindingPlan(std::string_view output, const std::string& headerPath);

// Rebuilds |tree| from |plan|: one ticked node per entry, members under their class
// and enumerators under their enum, the script declarations as labels. Each item's
// m_entry is its entry's index in |plan|, which must outlive the tree's use.
void FillBindingTree(BindingTree& tree, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SCRIPT_BINDING_READER_H_
