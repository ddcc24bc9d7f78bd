#include "tree/memory_tree.h"

#include <algorithm>
#include <new>
#include <utility>

#include "process/large_pages.h"

namespace tolvane {

struct MemoryTree::Node {
  Node* parent = nullptr;
  Node* firstChild = nullptr;
  Node* lastChild = nullptr;
  Node* next = nullptr;  // next sibling, null after the last
  int mark = kNoMark;
  bool labelInItem = false;  // the label is the item's m_label, unchanged
  std::string label;
  BindingItem item;
};

namespace {

// Blocks grow from a few nodes for a small tree to megabytes for a large one; a large
// block starts on a large page and fills whole ones.
constexpr size_t kFirstBlockBytes = size_t{16} << 10;
constexpr size_t kLargePageBytes = size_t{2} << 20;
constexpr size_t kLargestBlockBytes = 4 * kLargePageBytes;

}  // namespace

// Room for a number of nodes that never moves; nodes are made in it one after the other
// and go with it.
class MemoryTree::NodeBlock {
 public:
  explicit NodeBlock(size_t bytes)
      : m_nodes(static_cast<Node*>(::operator new(bytes, Alignment(bytes)))),
        m_alignment(Alignment(bytes)),
        m_bytes(bytes) {
    PreferLargePages(m_nodes, bytes);
  }
  ~NodeBlock() {
    std::destroy_n(m_nodes, m_used);
    ::operator delete(m_nodes, m_alignment);
  }
  NodeBlock(const NodeBlock&) = delete;
  NodeBlock& operator=(const NodeBlock&) = delete;

  size_t bytes() const { return m_bytes; }
  // A new node, or null when the block is full.
  Node* Add() {
    return (m_used + 1) * sizeof(Node) <= m_bytes ? new (m_nodes + m_used++) Node() : nullptr;
  }

 private:
  static std::align_val_t Alignment(size_t bytes) {
    return std::align_val_t(bytes >= kLargePageBytes ? kLargePageBytes : alignof(Node));
  }

  Node* m_nodes;
  std::align_val_t m_alignment;
  size_t m_bytes;
  size_t m_used = 0;
};

MemoryTree::MemoryTree() = default;
MemoryTree::~MemoryTree() = default;

MemoryTree::MemoryTree(MemoryTree&& other) noexcept
    : m_blocks(std::move(other.m_blocks)),
      m_firstRoot(std::exchange(other.m_firstRoot, nullptr)),
      m_lastRoot(std::exchange(other.m_lastRoot, nullptr)) {}

MemoryTree& MemoryTree::operator=(MemoryTree&& other) noexcept {
  m_blocks = std::move(other.m_blocks);
  m_firstRoot = std::exchange(other.m_firstRoot, nullptr);
  m_lastRoot = std::exchange(other.m_lastRoot, nullptr);
  return *this;
}

void MemoryTree::ClearTree() {
  m_blocks.clear();
  m_firstRoot = m_lastRoot = nullptr;
}

MemoryTree::Node* MemoryTree::NewNode() {
  Node* node = m_blocks.empty() ? nullptr : m_blocks.back()->Add();
  if (node) return node;
  size_t bytes = m_blocks.empty() ? kFirstBlockBytes
                                  : std::min(2 * m_blocks.back()->bytes(), kLargestBlockBytes);
  m_blocks.push_back(std::make_unique<NodeBlock>(bytes));
  return m_blocks.back()->Add();
}

NodeHandle MemoryTree::InsertNode(NodeHandle parent, const std::string& label,
                                  std::unique_ptr<BindingItem> item) {
  Node* node = NewNode();
  node->parent = AsNode(parent);
  // |label| may be the item's own: look at it before the item moves.
  node->labelInItem = !label.empty() && label == item->m_label;
  if (!node->labelInItem) node->label = label;
  node->item = std::move(*item);
  Node*& last = parent ? node->parent->lastChild : m_lastRoot;
  Node*& first = parent ? node->parent->firstChild : m_firstRoot;
  (last ? last->next : first) = node;
  last = node;
  return node;
}

void MemoryTree::SetCheckState(NodeHandle node, int mark) { AsNode(node)->mark = mark; }

int MemoryTree::GetCheckState(NodeHandle node) const { return AsNode(node)->mark; }

std::string MemoryTree::GetLabel(NodeHandle node) const {
  const Node* n = AsNode(node);
  return n->labelInItem ? n->item.m_label : n->label;
}

const BindingItem* MemoryTree::GetItem(NodeHandle node) const { return &AsNode(node)->item; }

NodeHandle MemoryTree::GetFirstRoot() const { return m_firstRoot; }

NodeHandle MemoryTree::GetFirstChild(NodeHandle node) const { return AsNode(node)->firstChild; }

NodeHandle MemoryTree::GetNextSibling(NodeHandle node) const { return AsNode(node)->next; }

void MemoryTree::SetLabel(NodeHandle node, const std::string& label) {
  Node* n = AsNode(node);
  n->label = label;
  n->labelInItem = false;
}

}  // namespace tolvane
