// The AngelScript 2 target on arbitrary Universal Ctags output: the plan read from it,
// the tree filled from the plan and the file written from the tree. Beyond not
// crashing: every node's entry is in range and the nodes hold the entries in order,
// members under the class or enum they belong to; the file defines the registering
// function and lists what it leaves out, one comment line an entry; and it still does
// with every other top-level node unticked and a label changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "as2/file_writer.h"
#include "as2/script_binding_reader.h"
#include "tree/memory_tree.h"

namespace {

using tolvane::BindingPlan;
using tolvane::NodeHandle;
using tolvane::PlanEntry;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsTopLevel(PlanEntry::Kind kind) {
  return kind == PlanEntry::kClass || kind == PlanEntry::kEnum || kind == PlanEntry::kFunction ||
         kind == PlanEntry::kVariable;
}

// Every entry once, in order; members under their owner's node.
void CheckTree(const tolvane::MemoryTree& tree, const BindingPlan& plan) {
  size_t next = 0;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    const tolvane::BindingItem* item = tree.GetItem(root);
    Check(item && item->m_entry >= 0 && static_cast<size_t>(item->m_entry) == next++);
    const PlanEntry& owner = plan.m_entries[static_cast<size_t>(item->m_entry)];
    Check(IsTopLevel(owner.m_kind));
    Check(tree.GetLabel(root) == owner.m_label);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child)) {
      const tolvane::BindingItem* member = tree.GetItem(child);
      Check(member && member->m_entry >= 0 && static_cast<size_t>(member->m_entry) == next++);
      const PlanEntry& entry = plan.m_entries[static_cast<size_t>(member->m_entry)];
      Check(!IsTopLevel(entry.m_kind) && entry.m_class == owner.m_class &&
            entry.m_enum == owner.m_enum);
      Check((entry.m_kind == PlanEntry::kEnumValue) == (owner.m_kind == PlanEntry::kEnum));
      Check(tree.GetFirstChild(child) == nullptr);
    }
  }
  Check(next == plan.m_entries.size());
  // An enum's entries name their enum, a class's their class, and nothing else.
  for (const PlanEntry& entry : plan.m_entries) {
    bool enumPart = entry.m_kind == PlanEntry::kEnum || entry.m_kind == PlanEntry::kEnumValue;
    Check(entry.m_enum.Valid() == enumPart);
    Check(!enumPart || entry.m_enum.Index() < plan.m_enums.size());
    Check(!enumPart || !entry.m_class.Valid());
    Check(entry.m_kind != PlanEntry::kClass || entry.m_class.Valid());
    Check(!entry.m_class.Valid() || entry.m_class.Index() < plan.m_classes.size());
  }
}

// The file's text, with its lines ended by LF: it names the registering function and
// ends with the left-out list, one line for each entry the plan leaves out and, when
// not |allTicked|, more for what the ticks leave out.
std::string CheckFile(const tolvane::BindingTree& tree, const BindingPlan& plan, bool allTicked) {
  tolvane::StringOutputArea output;
  output.Append("stale text");
  tolvane::As2FileOptions options;
  options.m_lineEnd = "\n";
  tolvane::WriteAs2File(tree, plan, options, output);
  const std::string& text = output.text();
  std::string function = tolvane::RegisterFunctionName(plan.m_headerName);
  Check(text.find("\nint " + function + "(asIScriptEngine *") != std::string::npos);
  // The area's old text is replaced: the file starts with its heading.
  Check(text.rfind("// AngelScript 2 registration of " + plan.m_headerName + ",", 0) == 0);
  size_t list = text.rfind("\n// Left out:");
  Check(list != std::string::npos);
  size_t lines = 0;
  for (size_t at = text.find("\n//   ", list); at != std::string::npos;
       at = text.find("\n//   ", at + 1))
    ++lines;
  Check(allTicked ? lines == plan.m_leftOut.size() : lines >= plan.m_leftOut.size());
  Check(text.back() == '\n');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  BindingPlan plan = tolvane::ReadBindingPlan(input, "/fuzz/fuzz.h");
  Check(plan.m_headerName == "fuzz.h");
  tolvane::MemoryTree tree;
  tolvane::FillBindingTree(tree, plan);
  CheckTree(tree, plan);
  std::string all = CheckFile(tree, plan, true);
  if (!plan.m_entries.empty()) Check(all.find("  return 0;\n}\n") != std::string::npos);

  // What the user may do: untick nodes and edit labels.
  bool untick = false;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    if (untick) tree.SetCheckState(root, tolvane::kUnticked);
    untick = !untick;
    if (NodeHandle child = tree.GetFirstChild(root)) tree.SetLabel(child, "int64 edited(uint64)");
  }
  CheckFile(tree, plan, false);
  return 0;
}
