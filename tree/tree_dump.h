#ifndef TOLVANE_TREE_TREE_DUMP_H_
#define TOLVANE_TREE_TREE_DUMP_H_

#include <string>

#include "tree/binding_tree.h"

namespace tolvane {

// One line per node, children indented by two blanks: the check mark in brackets
// ("[x]" ticked, "[ ]" unticked, "[?]" none) and the label, then the item's note in
// parentheses when it has one. What the command line shows
// of a tree, and what tests compare trees by.
std::string DumpTree(const BindingTree& tree);

}  // namespace tolvane

#endif  // TOLVANE_TREE_TREE_DUMP_H_
