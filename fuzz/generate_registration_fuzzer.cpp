// The generator on an arbitrary tree (see tree_bytes.h). Beyond not crashing: the
// output is, for each ticked class in order, its type line, one line per ticked data
// member or member function, and the separator; unticked classes and unknown kinds
// give nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "classic/registration_generator.h"
#include "fuzz/tree_bytes.h"
#include "tree/memory_tree.h"

namespace {

using tolvane::BindingItem;
using tolvane::NodeHandle;

// A line end no field can hold, so the output splits into its lines exactly.
constexpr char kLineEnd[] = "\x01";

void Check(bool condition) {
  if (!condition) std::abort();
}

bool StartsWith(std::string_view text, const std::string& start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  bool splittable = bytes.find(kLineEnd[0]) == std::string::npos;
  tolvane::MemoryTree tree;
  tolvane::TreeFromBytes(bytes, tree);
  tolvane::StringOutputArea output;
  output.Append("stale text");
  tolvane::GenerateRegistration(tree, output, kLineEnd);
  if (!splittable) return 0;

  std::vector<std::string_view> lines;
  std::string_view text = output.text();
  for (size_t end; (end = text.find(kLineEnd[0])) != std::string_view::npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  Check(text.empty());

  size_t at = 0;
  for (NodeHandle cls = tree.GetFirstRoot(); cls; cls = tree.GetNextSibling(cls)) {
    if (tree.GetCheckState(cls) == tolvane::kUnticked) continue;
    const std::string classLabel = tree.GetLabel(cls);
    Check(at < lines.size());
    Check(lines[at++] == "pEngine->RegisterObjectType(\"" + classLabel + "\", sizeof(" +
                             tree.GetItem(cls)->m_className + "), asOBJ_CLASS);");
    for (NodeHandle child = tree.GetFirstChild(cls); child; child = tree.GetNextSibling(child)) {
      const BindingItem& item = *tree.GetItem(child);
      bool known = item.m_kind == BindingItem::kProperty || item.m_kind == BindingItem::kMethod;
      if (!known || tree.GetCheckState(child) == tolvane::kUnticked) continue;
      std::string start = "pEngine->RegisterObject";
      start += item.m_kind == BindingItem::kProperty ? "Property(\"" : "Method(\"";
      start += classLabel + "\", \"" + tree.GetLabel(child) + "\", ";
      Check(at < lines.size());
      std::string_view line = lines[at++];
      if (item.m_kind == BindingItem::kProperty) {
        Check(StartsWith(line, start + "offsetof(" + item.m_className + ","));
      } else {
        Check(StartsWith(line, start + "asMETHOD(" + item.m_className + ",") ||
              StartsWith(line, start + "asMETHODPR(" + item.m_className + ","));
      }
    }
    Check(at < lines.size() && lines[at++].empty());
  }
  Check(at == lines.size());
  return 0;
}
