/*
 * Turns the ticks of the tree into the entries to register, in two passes. The first walks roots
 * and their children, collecting ticked entries and the names of ticked classes and enums. The
 * second drops candidates that mention a type outside that set. It has to wait for the full walk,
 * as an entry may mention a type that stands later in the tree. The plan must outlive the result.
 */
#include "as2/selection.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace tolvane {

std::string TrimmedLabel(std::string label) {
  while (!label.empty() && std::isspace(static_cast<unsigned char>(label.back()))) label.pop_back();
  // A label of blanks alone is already empty here, so the result is an empty string.
  size_t start = 0;
  while (start < label.size() && std::isspace(static_cast<unsigned char>(label[start]))) ++start;
  return label.substr(start);
}

Selection Select(const BindingTree& tree, const BindingPlan& plan) {
  Selection selection;
  std::vector<SelectedEntry> candidates;
  std::set<std::string> activeTypes;
  // Gives null for a node without an item or with an index outside the plan's entries.
  auto entryOf = [&](NodeHandle node) -> const PlanEntry* {
    const BindingItem* item = tree.GetItem(node);
    if (!item || item->m_entry < 0 || static_cast<size_t>(item->m_entry) >= plan.m_entries.size())
      return nullptr;
    return &plan.m_entries[static_cast<size_t>(item->m_entry)];
  };
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    const PlanEntry* entry = entryOf(root);
    if (!entry) continue;
    // An unticked root takes its children with it: they are not visited, and only the root is
    // listed as left out.
    if (tree.GetCheckState(root) == kUnticked) {
      selection.m_leftOut.push_back({entry->m_description, "unticked", entry->m_header});
      continue;
    }
    candidates.push_back({entry, TrimmedLabel(tree.GetLabel(root))});
    if (entry->m_kind == PlanEntry::kClass || entry->m_kind == PlanEntry::kEnum)
      activeTypes.insert(entry->m_cppName);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child)) {
      const PlanEntry* member = entryOf(child);
      if (!member) continue;
      if (tree.GetCheckState(child) == kUnticked)
        selection.m_leftOut.push_back({member->m_description, "unticked", member->m_header});
      else
        candidates.push_back({member, TrimmedLabel(tree.GetLabel(child))});
    }
  }
  for (SelectedEntry& candidate : candidates) {
    const PlanEntry& entry = *candidate.m_entry;
    // Only the first missing type is named in the reason.
    auto missing = std::find_if(entry.m_mentions.begin(), entry.m_mentions.end(),
                                [&](const std::string& type) { return !activeTypes.count(type); });
    if (missing != entry.m_mentions.end()) {
      selection.m_leftOut.push_back(
          {entry.m_description, "needs " + *missing + ", which is unticked", entry.m_header});
      continue;
    }
    if (entry.m_kind == PlanEntry::kClass)
      selection.m_classNames[entry.m_class] = candidate.m_label;
    if (entry.m_kind == PlanEntry::kEnum) selection.m_enumNames[entry.m_enum] = candidate.m_label;
    // Moved last, because the maps above copy the label.
    selection.m_entries.push_back(std::move(candidate));
  }
  return selection;
}

}  // namespace tolvane
