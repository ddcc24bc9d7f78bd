#ifndef TOLVANE_BENCH_SNPRINTF_FLOOR_H_
#define TOLVANE_BENCH_SNPRINTF_FLOOR_H_

#include <string>
#include <vector>

#include "tree/binding_tree.h"

namespace tolvane {

// What one registration line is made of, read out of a tree ahead of time so that
// formatting it costs nothing else.
struct FloorMember {
  int kind = 0;            // BindingItem::Kind
  std::string label;       // the node's current label
  std::string className;   // C++ class the member belongs to
  std::string name;        // C++ name
  std::string params;      // normalized parameter list
  std::string returnType;  // taken from the label; only for an overload
  bool overload = false;   // registered with its full signature
};

struct FloorClass {
  std::string label;
  std::string className;
  std::vector<FloorMember> members;  // ticked ones only
};

// The ticked classes of |tree| with their ticked members, in tree order.
std::vector<FloorClass> ReadFloorLines(const BindingTree& tree);

// The same text GenerateRegistration writes for the tree |classes| came from, made
// with one snprintf per line appended to |text|: the least generation can cost.
void FormatWithSnprintf(const std::vector<FloorClass>& classes, const char* lineEnd,
                        std::string* text);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_SNPRINTF_FLOOR_H_
