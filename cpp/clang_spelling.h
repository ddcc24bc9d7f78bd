#ifndef TOLVANE_CPP_CLANG_SPELLING_H_
#define TOLVANE_CPP_CLANG_SPELLING_H_

#include <string>

namespace tolvane {

// How the clang reader writes what clang spells its own way, so that the model reads
// alike from either reader.

// An operator's name with a blank after "operator", as the model writes it: "operator =="
// of "operator==", "operator ()" of "operator()". Other names stay as they are.
std::string ModelOperatorName(const std::string& spelling);

// A parameter or member declared with |name| and a type clang spells alone: the name goes
// inside a function pointer's or array reference's parentheses ("int (* handler)(int)"),
// before an array's bounds ("int table[3]") and after anything else ("const Point & p").
std::string DeclaratorText(const std::string& type, const std::string& name);

// A type with clang's descriptions of unnamed classes and enums ("(unnamed struct at
// a.h:5:3)", "(anonymous union at ...)") replaced by "__anon": a name no header gives,
// as Universal Ctags names them; "(anonymous namespace)::" is dropped, as the model
// names what an unnamed namespace declares from the namespace around it.
std::string WithoutUnnamedTypes(const std::string& type);

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_SPELLING_H_
