#include "fuzz/tree_bytes.h"

#include <memory>

namespace tolvane {

namespace {

std::string NextField(std::string_view& bytes) {
  size_t end = bytes.find('\0');
  std::string field(bytes.substr(0, end));
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  return field;
}

void AppendNode(const BindingTree& tree, NodeHandle node, int kindCode, std::string* bytes) {
  const BindingItem* item = tree.GetItem(node);
  bytes->push_back(static_cast<char>((kindCode << 2) | (tree.GetCheckState(node) & 3)));
  for (const std::string& field :
       {tree.GetLabel(node), item->m_name, item->m_className, item->m_params}) {
    bytes->append(field);
    bytes->push_back('\0');
  }
}

}  // namespace

void TreeFromBytes(std::string_view bytes, BindingTree& tree) {
  tree.ClearTree();
  NodeHandle lastClass = nullptr;
  while (!bytes.empty()) {
    unsigned char head = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    int mark = head & 3;
    int kindCode = head >> 2;
    auto item = std::make_unique<BindingItem>();
    std::string label = NextField(bytes);
    item->m_name = NextField(bytes);
    item->m_className = NextField(bytes);
    item->m_params = NextField(bytes);
    if (kindCode != 0 && !lastClass)
      lastClass = tree.InsertNode(nullptr, "", std::make_unique<BindingItem>());
    item->m_kind = kindCode == 0 ? BindingItem::kClass : kindCode - 1;
    NodeHandle node = tree.InsertNode(kindCode == 0 ? nullptr : lastClass, label, std::move(item));
    tree.SetCheckState(node, mark == 3 ? kTicked : mark);
    if (kindCode == 0) lastClass = node;
  }
}

std::string TreeToBytes(const BindingTree& tree) {
  std::string bytes;
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    AppendNode(tree, root, 0, &bytes);
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      AppendNode(tree, child, tree.GetItem(child)->m_kind + 1, &bytes);
  }
  return bytes;
}

}  // namespace tolvane
