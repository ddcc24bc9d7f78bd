#ifndef TOLVANE_TREE_BINDING_TREE_H_
#define TOLVANE_TREE_BINDING_TREE_H_

#include <memory>
#include <string>

#include "tree/binding_item.h"

namespace tolvane {

// Names one node of a binding tree; null names none. What it points at belongs to
// the tree that handed it out (a tree-control item, a widget item, a memory node).
using NodeHandle = void*;

// Check marks, as a tree control's state image numbers them.
enum CheckState : int { kNoMark = 0, kUnticked = 1, kTicked = 2 };

// The two-level tree of classes and their members, as the tag reader fills it and the
// generator reads it. A window's tree control realises it; MemoryTree serves tests and
// batch use.
class BindingTree {
 public:
  virtual ~BindingTree() = default;

  // Deletes every node, and with each node its item.
  virtual void ClearTree() = 0;
  // Appends a node as the last child of |parent|, or as the last top-level node when
  // |parent| is null. The node owns |item| from then on.
  virtual NodeHandle InsertNode(NodeHandle parent, const std::string& label,
                                std::unique_ptr<BindingItem> item) = 0;
  virtual void SetCheckState(NodeHandle node, int mark) = 0;
  virtual int GetCheckState(NodeHandle node) const = 0;
  // The node's current label, whole, as the user left it.
  virtual std::string GetLabel(NodeHandle node) const = 0;
  // Gives the node |label|, as the user would by editing it.
  virtual void SetLabel(NodeHandle node, const std::string& label) = 0;
  virtual const BindingItem* GetItem(NodeHandle node) const = 0;
  virtual NodeHandle GetFirstRoot() const = 0;
  virtual NodeHandle GetFirstChild(NodeHandle node) const = 0;
  virtual NodeHandle GetNextSibling(NodeHandle node) const = 0;

  // A tree on screen suspends its drawing between these two calls, so that a rebuilt
  // tree is drawn once; a tree in memory has nothing to suspend.
  virtual void SuspendDrawing() {}
  virtual void ResumeDrawing() {}
};

}  // namespace tolvane

#endif  // TOLVANE_TREE_BINDING_TREE_H_
