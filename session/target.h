#ifndef TOLVANE_SESSION_TARGET_H_
#define TOLVANE_SESSION_TARGET_H_

#include <optional>
#include <string_view>

namespace tolvane {

// What Tolvane writes for a header. Classic is Exuberant Ctags read by three patterns
// into RegisterObjectType/Property/Method lines; AngelScript 2 is Universal Ctags read
// into a complete source file for today's engine.
enum class Target { kClassic, kAs2 };

// "classic" and "as2", as the command line names them.
const char* TargetName(Target target);
std::optional<Target> FindTarget(std::string_view name);

}  // namespace tolvane

#endif  // TOLVANE_SESSION_TARGET_H_
