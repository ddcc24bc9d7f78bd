#ifndef TOLVANE_TREE_BINDING_ITEM_H_
#define TOLVANE_TREE_BINDING_ITEM_H_

#include <cstdint>
#include <string>

namespace tolvane {

// The C++ side of one binding-tree node, made by the tag reader from one tag line and
// never changed afterwards. The user edits only the node's label, never this record.
struct BindingItem {
  enum Kind : int32_t { kClass = 0, kProperty = 1, kMethod = 2 };

  int32_t m_kind = kClass;
  std::string m_name;       // class, data member or member function name
  std::string m_label;      // a method's initial script declaration; empty otherwise
  std::string m_className;  // the owning class (the class itself for a class node)
  std::string m_params;     // a method's normalized parameter list; empty otherwise

  // The AngelScript 2 target's node: its entry in the binding plan, and what the tree
  // shows beside the label (how a class is registered). -1 and empty in the classic tree.
  int32_t m_entry = -1;
  std::string m_note;
};

}  // namespace tolvane

#endif  // TOLVANE_TREE_BINDING_ITEM_H_
