#ifndef TOLVANE_CLASSIC_REGISTRATION_GENERATOR_H_
#define TOLVANE_CLASSIC_REGISTRATION_GENERATOR_H_

#include "tree/binding_tree.h"
#include "tree/output_area.h"

namespace tolvane {

// Replaces the content of |output| with the engine registration lines for the ticked
// classes of |tree| and their ticked members: a RegisterObjectType line per class, a
// RegisterObjectProperty line per data member and a RegisterObjectMethod line per member
// function, then an empty line. The script side of each line is the node's current
// label, the C++ side comes from its item. A method whose C++ name equals that of the
// method before it or of the node after it is registered with its full signature,
// whose return type is read from the label; a label the engine gives up on reading
// gets no line (declaration_rules.h). Every line ends with |lineEnd|. Only reads |tree|.
void GenerateRegistration(const BindingTree& tree, OutputArea& output,
                          const char* lineEnd = "\r\n");

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_REGISTRATION_GENERATOR_H_
