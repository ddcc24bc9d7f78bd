#ifndef TOLVANE_CLASSIC_DECLARATION_RULES_H_
#define TOLVANE_CLASSIC_DECLARATION_RULES_H_

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The two rules that turn a member function's tag line into its label. Both work by
// regular-expression searches, and the engine gives up on a search that takes too many
// steps (its match limit, which only texts of megabytes reach). A rule whose search the
// engine gave up on gives no result rather than a partial one, and its caller leaves
// the line out: the tag reader skips the tag line, as it skips one its own patterns
// give up on, and the generator skips the registration line. A limit never makes a
// wrong label or a wrong line.

// Rewrites a member function's parameter list, as the tag generator writes it in the
// signature field, into the list of parameter types: "(int a, float b = 1.0f)" becomes
// "(int , float )". Works only by deleting what six fixed searches find; blanks around
// a deleted range stay. |text| is a single line. Returns false, leaving |text| as it
// was, when the engine gave up.
[[nodiscard]] bool NormalizeParams(std::string& text);

// Returns what stands before the method name in a declaration: "int " from
// "int foo(int a)", "const char *" from "const char *name() const". Returns the empty
// text when no name preceded by white space and followed by "(" is found (most
// constructors, destructors and operators), and nothing when the engine gave up. Reads
// |declaration| up to its first NUL.
std::optional<std::string> ExtractReturnType(std::string_view declaration);

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_DECLARATION_RULES_H_
