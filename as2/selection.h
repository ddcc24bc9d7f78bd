#ifndef TOLVANE_AS2_SELECTION_H_
#define TOLVANE_AS2_SELECTION_H_

#include <map>
#include <string>
#include <vector>

#include "as2/binding_plan.h"
#include "tree/binding_tree.h"

namespace tolvane {

// An entry the file registers, with the label the user left it.
struct SelectedEntry {
  const PlanEntry* m_entry;
  std::string m_label;
};

// What the tree's ticks select of the plan.
struct Selection {
  std::vector<SelectedEntry> m_entries;         // tree order
  std::map<ClassId, std::string> m_classNames;  // each selected class's script name (its label)
  std::map<EnumId, std::string> m_enumNames;
  std::vector<LeftOutEntry> m_leftOut;  // unticked, or needing an unticked type
};

// A label as the file takes it: without the blanks around it.
std::string TrimmedLabel(std::string label);

// The ticked entries of |tree| (filled from |plan|), with their labels trimmed, less
// those that need a type whose entry is unticked; those and the unticked go to the
// left-out list. The selection points into |plan|.
Selection Select(const BindingTree& tree, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SELECTION_H_
