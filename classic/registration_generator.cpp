#include "classic/registration_generator.h"

#include <optional>
#include <string>

#include "classic/declaration_rules.h"
#include "tree/drawing_suspended.h"

namespace tolvane {

namespace {

bool IsUnticked(const BindingTree& tree, NodeHandle node) {
  return tree.GetCheckState(node) == kUnticked;
}

// A method counts as overloaded when its C++ name equals that of the method formatted
// just before it in the same class, or of the node right after it.
bool IsOverload(const BindingTree& tree, NodeHandle method, const BindingItem& item,
                const std::string& previousMethodName) {
  if (previousMethodName == item.m_name) return true;
  NodeHandle next = tree.GetNextSibling(method);
  return next && tree.GetItem(next)->m_name == item.m_name;
}

// Writes one registration line into |line|, replacing what it held; the buffer is
// reused from line to line. |classLabel| is the class node's label, |label| the
// member's.
class LineWriter {
 public:
  explicit LineWriter(const char* lineEnd) : m_lineEnd(lineEnd) {}

  const std::string& line() const { return m_line; }

  void Type(const std::string& classLabel, const BindingItem& cls) {
    m_line.assign("pEngine->RegisterObjectType(\"")
        .append(classLabel)
        .append("\", sizeof(")
        .append(cls.m_className)
        .append("), asOBJ_CLASS);")
        .append(m_lineEnd);
  }

  void Property(const std::string& classLabel, const std::string& label, const BindingItem& item) {
    m_line.assign("pEngine->RegisterObjectProperty(\"")
        .append(classLabel)
        .append("\", \"")
        .append(label)
        .append("\", offsetof(")
        .append(item.m_className)
        .append(",")
        .append(item.m_name)
        .append("));")
        .append(m_lineEnd);
  }

  // An overload goes with its full signature, whose return type is read from the
  // label; false, with no line, when the engine gave up on reading it.
  bool Method(const std::string& classLabel, const std::string& label, const BindingItem& item,
              bool overload) {
    std::optional<std::string> returnType;
    if (overload) {
      returnType = ExtractReturnType(label);
      if (!returnType) return false;
    }
    m_line.assign("pEngine->RegisterObjectMethod(\"")
        .append(classLabel)
        .append("\", \"")
        .append(label)
        .append("\", ");
    if (overload)
      AppendMethodPointer(item, *returnType);
    else
      m_line.append("asMETHOD(")
          .append(item.m_className)
          .append(",")
          .append(item.m_name)
          .append(")");
    m_line.append(", asCALL_THISCALL);").append(m_lineEnd);
    return true;
  }

 private:
  void AppendMethodPointer(const BindingItem& item, const std::string& returnType) {
    m_line.append("asMETHODPR(")
        .append(item.m_className)
        .append(",")
        .append(item.m_name)
        .append(",")
        .append(item.m_params)
        .append(",")
        .append(returnType)
        .append(")");
  }

  const char* m_lineEnd;
  std::string m_line;
};

// The lines of the members of the class node |cls|, whose label is |classLabel|.
void WriteMembers(const BindingTree& tree, NodeHandle cls, const std::string& classLabel,
                  LineWriter& writer, OutputArea& output) {
  std::string previousMethodName;
  for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
    const BindingItem& item = *tree.GetItem(child);
    bool written;
    if (item.m_kind == BindingItem::kProperty) {
      writer.Property(classLabel, tree.GetLabel(child), item);
      written = true;
    } else if (item.m_kind == BindingItem::kMethod) {
      written = writer.Method(classLabel, tree.GetLabel(child), item,
                              IsOverload(tree, child, item, previousMethodName));
      // Set before the check mark is looked at: an unticked method still counts as the
      // previous method for the next one.
      previousMethodName = item.m_name;
    } else {
      continue;
    }
    if (written && !IsUnticked(tree, child)) output.Append(writer.line());
  }
}

}  // namespace

void GenerateRegistration(const BindingTree& tree, OutputArea& output, const char* lineEnd) {
  DrawingSuspended<OutputArea> suspended(output);
  output.Clear();
  LineWriter writer(lineEnd);
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (IsUnticked(tree, cls)) continue;
    const std::string classLabel = tree.GetLabel(cls);
    writer.Type(classLabel, *tree.GetItem(cls));
    output.Append(writer.line());
    WriteMembers(tree, cls, classLabel, writer, output);
    output.Append(lineEnd);
  }
}

}  // namespace tolvane
