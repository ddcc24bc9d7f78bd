#include "as2/plan_overloads.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvane {

namespace {

// Where the engine looks for a call's overloads: among a class's methods, among its
// constructors, or among a namespace's functions; empty for what is no function.
std::string OverloadScope(const PlanEntry& entry) {
  switch (entry.m_kind) {
    case PlanEntry::kMethod:
    case PlanEntry::kObjectFunction:
      return "method of " + std::to_string(entry.m_class.m_index);
    case PlanEntry::kConstructor:
      return "constructor of " + std::to_string(entry.m_class.m_index);
    case PlanEntry::kStaticMethod:
    case PlanEntry::kFunction:
      return "function in " + entry.m_scriptNamespace;
    default:
      return {};
  }
}

// A parameter's type as the engine matches an argument to it: a value matches "int"
// and "const int &in" alike, and an object a reference or handle, const or not.
std::string_view AsMatched(std::string_view script) {
  if (script.compare(0, 6, "const ") == 0) script.remove_prefix(6);
  for (std::string_view way : {" &in", " &", "@+", "@"}) {
    if (script.size() > way.size() && script.substr(script.size() - way.size()) == way) {
      script.remove_suffix(way.size());
      break;
    }
  }
  return script;
}

// Conversions are the overloads told apart by what they return.
bool IsConversion(const std::string& scriptName) {
  return scriptName == "opConv" || scriptName == "opImplConv" || scriptName == "opCast" ||
         scriptName == "opImplCast";
}

bool HasPlatformType(const PlanCall& call) {
  return call.m_scriptReturn.m_platform != PlatformType::kNone ||
         std::any_of(call.m_scriptParameters.begin(), call.m_scriptParameters.end(),
                     [](const ScriptType& type) { return type.m_platform != PlatformType::kNone; });
}

// What the engine tells a function of |scope| by on |platform|.
std::string Signature(const std::string& scope, const PlanCall& call, const Platform& platform) {
  std::string text;
  text.reserve(scope.size() + call.m_scriptName.size() + 16 * call.m_scriptParameters.size() + 16);
  text.append(scope).append("\n").append(call.m_scriptName).append("(");
  for (const ScriptType& type : call.m_scriptParameters)
    text.append(AsMatched(platform.Spell(type.m_script, type.m_platform))).append(", ");
  text.append(call.m_const ? ") const" : ")");
  if (IsConversion(call.m_scriptName))
    text.append(" ").append(
        platform.Spell(call.m_scriptReturn.m_script, call.m_scriptReturn.m_platform));
  return text;
}

// Finds the clashes of the entries it is shown in tree order. The entries must stay
// where they are until the last is shown.
class ClashFinder {
 public:
  explicit ClashFinder(PlanningState& state) : m_state(state) {}

  // Takes |entry| off the platforms where it clashes with an entry shown before it;
  // false, and reported left out, when that is every platform.
  bool Settle(PlanEntry& entry) {
    std::string scope = OverloadScope(entry);
    if (scope.empty()) return true;
    bool varies = HasPlatformType(entry.m_call);
    const PlanEntry* clash = nullptr;
    std::vector<const PlanEntry*>* firsts = nullptr;
    for (const Platform& platform : AllPlatforms()) {
      if (varies || !firsts) firsts = &FirstsOf(Signature(scope, entry.m_call, platform));
      const PlanEntry*& first = (*firsts)[platform.Index()];
      if (!first) {
        first = &entry;
        continue;
      }
      entry.m_platforms.Remove(platform);
      if (!clash) clash = first;
    }
    if (!clash) return true;
    bool everywhere = entry.m_platforms.Empty();
    m_state.m_header = entry.m_header;
    m_state.LeaveOut(entry.m_description, (everywhere ? "" : "skipped where ") +
                                              std::string("its script declaration clashes with "
                                                          "that of ") +
                                              clash->m_description);
    return !everywhere;
  }

 private:
  // The entry registered first with |signature| on each platform, by index.
  std::vector<const PlanEntry*>& FirstsOf(const std::string& signature) {
    std::vector<const PlanEntry*>& firsts = m_firsts[signature];
    if (firsts.empty()) firsts.resize(AllPlatforms().size());
    return firsts;
  }

  PlanningState& m_state;
  std::unordered_map<std::string, std::vector<const PlanEntry*>> m_firsts;
};

}  // namespace

void LeaveOutClashingOverloads(PlanningState& state) {
  std::vector<std::vector<PlanEntry>*> lists;
  for (std::vector<PlanEntry>& entries : state.m_classEntries) lists.push_back(&entries);
  lists.push_back(&state.m_freeEntries);
  ClashFinder finder(state);
  std::vector<std::vector<bool>> kept;
  for (std::vector<PlanEntry>* entries : lists) {
    kept.emplace_back();
    for (PlanEntry& entry : *entries) kept.back().push_back(finder.Settle(entry));
  }
  for (size_t i = 0; i < lists.size(); ++i) {
    std::vector<PlanEntry>& entries = *lists[i];
    size_t next = 0;
    for (size_t j = 0; j < entries.size(); ++j) {
      if (!kept[i][j]) continue;
      if (next != j) entries[next] = std::move(entries[j]);
      ++next;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(next), entries.end());
  }
}

}  // namespace tolvane
