/*
 * Turns captured tag output, or a header model made by another reader, into a binding plan, and
 * lays a plan out as a tree of ticked nodes. The reading functions parse their output into a
 * HeaderModel and pass it to the planning functions, so both sources go through the same planning.
 * Filling the tree walks the plan's entries once, in order, and relies on a class or enum coming
 * before its own members.
 */
#include "as2/script_binding_reader.h"

#include <memory>

#include "as2/plan_branches.h"
#include "cpp/header_model.h"

namespace tolvane {

namespace {

// Both separators count on either platform: "C:\src\p.h" gives "p.h". A path without a separator
// comes back whole, and one that ends in a separator gives an empty name.
std::string FileName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The C++ name a command line unticks an entry by: the class's own name for its
// constructors, the member's name for members, the whole name outside classes.
std::string MemberName(const PlanEntry& entry, const BindingPlan& plan) {
  switch (entry.m_kind) {
    case PlanEntry::kConstructor:
      return plan.ClassOf(entry.m_class).m_scriptName;
    case PlanEntry::kEnumValue:
      return entry.m_label;
    default:
      return UnqualifiedName(entry.m_cppName);
  }
}

// Enums and enumerators answer from m_enum, so they are tested before m_class. What belongs to
// neither an enum nor a class is its own owner: the function geo::Total yields "geo::Total".
std::string OwnerName(const PlanEntry& entry, const BindingPlan& plan) {
  if (entry.m_kind == PlanEntry::kEnum || entry.m_kind == PlanEntry::kEnumValue)
    return plan.EnumOf(entry.m_enum).m_cppName;
  if (entry.m_class.Valid()) return plan.ClassOf(entry.m_class).m_cppName;
  return entry.m_cppName;
}

std::string KindNote(const PlanEntry& entry, const BindingPlan& plan) {
  if (entry.m_kind == PlanEntry::kClass) return DescribeClassKind(plan.ClassOf(entry.m_class));
  if (entry.m_kind == PlanEntry::kEnum) return "enum";
  if (entry.m_kind == PlanEntry::kStaticMethod || entry.m_kind == PlanEntry::kStaticProperty)
    return "static";
  return {};
}

// What kind of entry it is, and where it is registered if not everywhere.
std::string Note(const PlanEntry& entry, const BindingPlan& plan) {
  std::string note = KindNote(entry, plan);
  if (entry.m_onlyIf.empty()) return note;
  return (note.empty() ? "" : note + ", ") + DescribeConditions(entry.m_onlyIf, plan);
}

bool IsTopLevel(PlanEntry::Kind kind) {
  return kind == PlanEntry::kClass || kind == PlanEntry::kEnum || kind == PlanEntry::kFunction ||
         kind == PlanEntry::kVariable;
}

}  // namespace

BindingPlan ReadBindingPlan(std::string_view output, const std::string& headerPath) {
  return PlanHeaderModel(ReadHeaderModel(output), headerPath);
}

BindingPlan ReadSetBindingPlan(std::string_view output, const std::vector<std::string>& headerPaths,
                               const std::vector<std::string>& includes,
                               const std::string& setName) {
  return PlanHeaderSetModel(ReadHeaderSetModel(output, headerPaths), includes, setName);
}

BindingPlan PlanHeaderModel(const HeaderModel& model, const std::string& headerPath) {
  return PlanBindings(model, FileName(headerPath));
}

BindingPlan PlanHeaderSetModel(const HeaderModel& model, const std::vector<std::string>& includes,
                               const std::string& setName) {
  BindingPlan plan = PlanBindings(model, setName);
  // PlanBindings gets only the model and a name, so the includes of a set are added to the
  // finished plan.
  plan.m_setIncludes = includes;
  return plan;
}

void FillBindingTree(BindingTree& tree, const BindingPlan& plan) {
  tree.ClearTree();
  NodeHandle parent = nullptr;
  for (size_t i = 0; i < plan.m_entries.size(); ++i) {
    const PlanEntry& entry = plan.m_entries[i];
    auto item = std::make_unique<BindingItem>();
    // Enums share kClass with classes because both head a group of child nodes; constructors,
    // methods and free functions fall through to kMethod.
    item->m_kind =
        entry.m_kind == PlanEntry::kClass || entry.m_kind == PlanEntry::kEnum ? BindingItem::kClass
        : entry.m_kind == PlanEntry::kProperty || entry.m_kind == PlanEntry::kStaticProperty ||
                entry.m_kind == PlanEntry::kEnumValue || entry.m_kind == PlanEntry::kVariable
            ? BindingItem::kProperty
            : BindingItem::kMethod;
    item->m_name = MemberName(entry, plan);
    item->m_className = OwnerName(entry, plan);
    item->m_label = entry.m_label;
    item->m_entry = static_cast<int32_t>(i);
    item->m_note = Note(entry, plan);
    bool topLevel = IsTopLevel(entry.m_kind);
    // The tree takes the item over here, so its fields must be filled in before this call.
    NodeHandle node = tree.InsertNode(topLevel ? nullptr : parent, entry.m_label, std::move(item));
    tree.SetCheckState(node, kTicked);
    // Functions and variables leave the parent as it is. With the entries Point, x, Side, kLeft, x
    // lands under Point and kLeft under Side.
    if (entry.m_kind == PlanEntry::kClass || entry.m_kind == PlanEntry::kEnum) parent = node;
  }
}

}  // namespace tolvane
