#ifndef TOLVANE_APP_CLI_UNTICK_H_
#define TOLVANE_APP_CLI_UNTICK_H_

#include <string_view>

#include "scan/binding_tree.h"

namespace tolvane {

// Unticks what |name| names, as a user would in the window: "Class" unticks every
// class node of that C++ name (its members keep their marks, but nothing of the class
// is generated); "Class::member" unticks every data member and member function of that
// C++ name in those classes, so all overloads of a method go together. The text after
// the last "::" is the member, so "Vec::operator +=" and "Vec::~Vec" work; a class is
// named as the tree shows it, by its last identifier. Returns whether anything matched.
bool Untick(BindingTree& tree, std::string_view name);

}  // namespace tolvane

#endif  // TOLVANE_APP_CLI_UNTICK_H_
