#ifndef TOLVANE_APP_CLI_UNTICK_H_
#define TOLVANE_APP_CLI_UNTICK_H_

#include <string_view>

#include "tree/binding_tree.h"

namespace tolvane {

// Unticks what |name| names, as a user would in the window. A top-level node is named
// by its C++ name or its qualified one ("Bed", "garden::Bed"; a class of the classic
// tree by its last identifier): that unticks it, and nothing of it is generated though
// its members keep their marks. Otherwise "Class::member" unticks every member of that
// C++ name in those classes, so all overloads of a method go together; the text after
// the last "::" is the member, so "Vec::operator +=" and "Vec::~Vec" work. Returns
// whether anything matched.
bool Untick(BindingTree& tree, std::string_view name);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_UNTICK_H_
