#include "generate/registration_generator.h"

#include <optional>
#include <string>

#include "scan/declaration_rules.h"
#include "scan/drawing_suspended.h"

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

}  // namespace

void GenerateRegistration(const BindingTree& tree, OutputArea& output, const char* lineEnd) {
  DrawingSuspended<OutputArea> suspended(output);
  output.Clear();
  std::string line;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (IsUnticked(tree, cls)) continue;
    const std::string classLabel = tree.GetLabel(cls);
    line.assign("pEngine->RegisterObjectType(\"")
        .append(classLabel)
        .append("\", sizeof(")
        .append(tree.GetItem(cls)->m_className)
        .append("), asOBJ_CLASS);")
        .append(lineEnd);
    output.Append(line);

    std::string previousMethodName;
    for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
      const BindingItem& item = *tree.GetItem(child);
      const std::string memberLabel = tree.GetLabel(child);
      if (item.m_kind == BindingItem::kProperty) {
        line.assign("pEngine->RegisterObjectProperty(\"")
            .append(classLabel)
            .append("\", \"")
            .append(memberLabel)
            .append("\", offsetof(")
            .append(item.m_className)
            .append(",")
            .append(item.m_name)
            .append("));")
            .append(lineEnd);
      } else if (item.m_kind == BindingItem::kMethod) {
        line.assign("pEngine->RegisterObjectMethod(\"")
            .append(classLabel)
            .append("\", \"")
            .append(memberLabel)
            .append("\", ");
        if (IsOverload(tree, child, item, previousMethodName)) {
          std::optional<std::string> returnType = ExtractReturnType(memberLabel);
          // The engine gave up on the label: no line rather than one without a type.
          if (!returnType) {
            previousMethodName = item.m_name;
            continue;
          }
          line.append("asMETHODPR(")
              .append(item.m_className)
              .append(",")
              .append(item.m_name)
              .append(",")
              .append(item.m_params)
              .append(",")
              .append(*returnType)
              .append(")");
        } else {
          line.append("asMETHOD(")
              .append(item.m_className)
              .append(",")
              .append(item.m_name)
              .append(")");
        }
        line.append(", asCALL_THISCALL);").append(lineEnd);
        // Set before the check mark is looked at: an unticked method still counts as
        // the previous method for the next one.
        previousMethodName = item.m_name;
      } else {
        continue;
      }
      if (!IsUnticked(tree, child)) output.Append(line);
    }
    output.Append(lineEnd);
  }
}

}  // namespace tolvane
