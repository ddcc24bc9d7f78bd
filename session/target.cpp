/*
 * Converts between a Target and its name.
 */
#include "session/target.h"

namespace tolvane {

const char* TargetName(Target target) { return target == Target::kAs2 ? "as2" : "classic"; }

// The match is exact and case-sensitive; any other name gives nullopt, not a default.
std::optional<Target> FindTarget(std::string_view name) {
  if (name == "classic") return Target::kClassic;
  if (name == "as2") return Target::kAs2;
  return std::nullopt;
}

}  // namespace tolvane
