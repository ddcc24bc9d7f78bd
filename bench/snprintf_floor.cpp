#include "bench/snprintf_floor.h"

#include <cstdarg>
#include <cstdio>
#include <optional>

#include "classic/declaration_rules.h"

namespace tolvane {

namespace {

// Appends one formatted line; lines longer than the stack buffer take a second pass.
void AppendFormatted(std::string* text, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
    text->append(buffer, static_cast<size_t>(n));
  } else if (n >= 0) {
    size_t at = text->size();
    text->resize(at + static_cast<size_t>(n) + 1);
    std::vsnprintf(&(*text)[at], static_cast<size_t>(n) + 1, format, again);
    text->resize(at + static_cast<size_t>(n));
  }
  va_end(again);
}

}  // namespace

std::vector<FloorClass> ReadFloorLines(const BindingTree& tree) {
  std::vector<FloorClass> classes;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (tree.GetCheckState(cls) == kUnticked) continue;
    FloorClass& block = classes.emplace_back();
    block.label = tree.GetLabel(cls);
    block.className = tree.GetItem(cls)->m_className;
    std::string previousMethod;
    for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
      const BindingItem& item = *tree.GetItem(child);
      if (item.m_kind != BindingItem::kProperty && item.m_kind != BindingItem::kMethod) continue;
      FloorMember member;
      member.kind = item.m_kind;
      member.label = tree.GetLabel(child);
      member.className = item.m_className;
      member.name = item.m_name;
      member.params = item.m_params;
      if (item.m_kind == BindingItem::kMethod) {
        NodeHandle next = tree.GetNextSibling(child);
        member.overload =
            previousMethod == item.m_name || (next && tree.GetItem(next)->m_name == item.m_name);
        std::optional<std::string> returnType;
        if (member.overload) returnType = ExtractReturnType(member.label);
        previousMethod = item.m_name;
        // As the generator, no line for a label the engine gave up on.
        if (member.overload && !returnType) continue;
        member.returnType = returnType.value_or(std::string());
      }
      if (tree.GetCheckState(child) != kUnticked) block.members.push_back(std::move(member));
    }
  }
  return classes;
}

void FormatWithSnprintf(const std::vector<FloorClass>& classes, const char* lineEnd,
                        std::string* text) {
  for (const FloorClass& cls : classes) {
    const char* label = cls.label.c_str();
    AppendFormatted(text, "pEngine->RegisterObjectType(\"%s\", sizeof(%s), asOBJ_CLASS);%s", label,
                    cls.className.c_str(), lineEnd);
    for (const FloorMember& m : cls.members) {
      if (m.kind == BindingItem::kProperty) {
        AppendFormatted(text, "pEngine->RegisterObjectProperty(\"%s\", \"%s\", offsetof(%s,%s));%s",
                        label, m.label.c_str(), m.className.c_str(), m.name.c_str(), lineEnd);
      } else if (m.overload) {
        AppendFormatted(text,
                        "pEngine->RegisterObjectMethod(\"%s\", \"%s\", asMETHODPR(%s,%s,%s,%s), "
                        "asCALL_THISCALL);%s",
                        label, m.label.c_str(), m.className.c_str(), m.name.c_str(),
                        m.params.c_str(), m.returnType.c_str(), lineEnd);
      } else {
        AppendFormatted(text,
                        "pEngine->RegisterObjectMethod(\"%s\", \"%s\", asMETHOD(%s,%s), "
                        "asCALL_THISCALL);%s",
                        label, m.label.c_str(), m.className.c_str(), m.name.c_str(), lineEnd);
      }
    }
    text->append(lineEnd);
  }
}

}  // namespace tolvane
