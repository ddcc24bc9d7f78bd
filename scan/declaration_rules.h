#ifndef TOLVANE_SCAN_DECLARATION_RULES_H_
#define TOLVANE_SCAN_DECLARATION_RULES_H_

#include <string>
#include <string_view>

namespace tolvane {

// Rewrites a member function's parameter list, as the tag generator writes it in the
// signature field, into the list of parameter types: "(int a, float b = 1.0f)" becomes
// "(int , float )". Works only by deleting what six fixed searches find; blanks around
// a deleted range stay. |text| is a single line.
void NormalizeParams(std::string& text);

// Returns what stands before the method name in a declaration: "int " from
// "int foo(int a)", "const char *" from "const char *name() const". Returns the empty
// text when no name preceded by white space and followed by "(" is found (most
// constructors, destructors and operators). Reads |declaration| up to its first NUL.
std::string ExtractReturnType(std::string_view declaration);

}  // namespace tolvane

#endif  // TOLVANE_SCAN_DECLARATION_RULES_H_
