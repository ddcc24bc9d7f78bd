#ifndef TOLVANE_AS2_SOURCE_TEXT_H_
#define TOLVANE_AS2_SOURCE_TEXT_H_

#include <string>
#include <vector>

#include "as2/binding_plan.h"

namespace tolvane {

// Whether the wrappers written here give a parameter of their own this name ("memory",
// "self", "gen"): a wrapped function's parameter must not take it.
bool IsWrapperParameterName(const std::string& name);

// |text| as a C++ string literal: in double quotes, with backslashes, quotes and
// control characters escaped.
std::string CppStringLiteral(const std::string& text);

// |text| fit for the rest of a // comment line: line breaks become blanks, blanks at
// the end go, and a backslash at the end, which would continue the comment onto the
// next line, is followed by " .".
std::string CommentText(const std::string& text);

// The platform type of each "int64" and "uint64" in |label|, when the label still has
// as many of them as the entry's declaration had; otherwise none, as the user has
// changed them and what they wrote stands.
std::vector<PlatformType> UsablePlatformTypes(const PlanEntry& entry, const std::string& label);

// |label| as a string literal for the engine, with the script types of platform types
// taken from the macros the file defines: "void Resize(" SCRIPT_SIZE_T ")".
std::string DeclarationLiteral(const PlanEntry& entry, const std::string& label);

// The C++ types of |parameters|, joined by ", ".
std::string ParameterTypes(const std::vector<PlanParameter>& parameters);

// The wrapper function |entry| registers, named |name|, ending with a line end; empty
// when it needs none.
std::string WrapperText(const PlanEntry& entry, const BindingPlan& plan, const std::string& name,
                        const char* lineEnd);

// The destructor wrapper of a value type, named |name|; a template over the class for
// a class whose kind the compiler decides, which the engine destroys only where it is a
// value type.
std::string DestructorWrapperText(const ClassPlan& cls, const std::string& name,
                                  const char* lineEnd);

// The wrapper of an entry registered under conditions (PlanEntry::m_onlyIf), named
// |name|, as WrapperText or, for a generic entry, GenericWrapperText write it, made a
// template over the classes the conditions name (BranchParameters). A class the entry
// needs to be a value type is written there as its parameter, so that the compiler
// reads what copies, makes or destroys it only where it is one. Empty when the entry
// needs no wrapper.
std::string BranchWrapperText(const PlanEntry& entry, const BindingPlan& plan,
                              const std::string& name, const char* lineEnd);

// A wrapper named |name| that makes the call |entry| registers through the engine's
// generic calling convention: it takes the arguments from the engine's generic
// interface and puts the result in its return location.
std::string GenericWrapperText(const PlanEntry& entry, const BindingPlan& plan,
                               const std::string& name, const char* lineEnd);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SOURCE_TEXT_H_
