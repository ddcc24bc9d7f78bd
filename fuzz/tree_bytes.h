#ifndef TOLVANE_FUZZ_TREE_BYTES_H_
#define TOLVANE_FUZZ_TREE_BYTES_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "tree/binding_tree.h"

namespace tolvane {

// The byte form of a binding tree that the generator fuzzer reads and the seed maker
// writes. One record a node: a head byte, then the label, the name, the class name and
// the parameters, each ended by a NUL (missing ones are empty). The head's low two bits
// are the check mark (3 counts as 2); the rest is the kind: 0 a class, any other value
// a child of the last class with the kind value one less, so unknown kinds occur too.

// Builds |tree| from |bytes|; a child before any class gets an unnamed class of its own.
void TreeFromBytes(std::string_view bytes, BindingTree& tree);

// The byte form of |tree|, which TreeFromBytes turns back into the same tree.
std::string TreeToBytes(const BindingTree& tree);

}  // namespace tolvane

#endif  // TOLVANE_FUZZ_TREE_BYTES_H_
