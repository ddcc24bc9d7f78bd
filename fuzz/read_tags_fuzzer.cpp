// The tag reader on arbitrary generator output. Beyond not crashing: the tree has two
// levels, classes on top; children hang only under the last class of their name, one
// whose class line is in the text; each child belongs to its class by name; and
// reading the same text twice gives the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "classic/tag_reader.h"
#include "tree/memory_tree.h"
#include "tree/tree_dump.h"

namespace {

using tolvane::BindingItem;
using tolvane::NodeHandle;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view text = input.substr(0, input.find('\0'));
  tolvane::MemoryTree tree;
  tolvane::ReadTags(tree, input);

  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    const BindingItem* item = tree.GetItem(root);
    Check(item->m_kind == BindingItem::kClass);
    Check(item->m_name == item->m_className && tree.GetLabel(root) == item->m_name);
    Check(!item->m_name.empty() && text.find(item->m_name + "\t") != std::string_view::npos);
    Check(tree.GetCheckState(root) == tolvane::kTicked);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child)) {
      const BindingItem* member = tree.GetItem(child);
      Check(tree.GetFirstChild(child) == nullptr);
      Check(member->m_className == item->m_name);
      if (member->m_kind == BindingItem::kProperty) {
        Check(member->m_label.empty() && member->m_params.empty());
      } else {
        Check(member->m_kind == BindingItem::kMethod);
        Check(EndsWith(member->m_label, " " + member->m_name + member->m_params));
        Check(tree.GetLabel(child) == member->m_label);
      }
    }
  }
  // Children under a class whose name comes again further down would mean the index
  // kept an older node.
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    for (NodeHandle later = tree.GetNextSibling(root); later; later = tree.GetNextSibling(later))
      if (tree.GetLabel(later) == tree.GetLabel(root)) Check(tree.GetFirstChild(root) == nullptr);
  }

  tolvane::MemoryTree again;
  tolvane::ReadTags(again, text);
  Check(tolvane::DumpTree(again) == tolvane::DumpTree(tree));
  return 0;
}
