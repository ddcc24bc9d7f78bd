#ifndef TOLVANE_AS2_ENTRY_KEY_H_
#define TOLVANE_AS2_ENTRY_KEY_H_

#include <string>

#include "as2/binding_plan.h"

namespace tolvane {

// What |entry| of |plan| names in C++, as a selection file keys its decisions: a type by
// its qualified name ("geo::Point"), an enumerator, member or variable by the qualified
// name ("geo::Color::kRed", "geo::Point::x"), a function by its qualified name and
// parameter types, " const" for a const method ("geo::Point::Set(int, char *)"). A
// member is keyed under the class whose node holds it, an inherited one too. Neither
// where the header declares it nor its parameters' names count, so that the key
// survives edits elsewhere. What Tolvane adds itself is keyed by what it is made of: an implicit constructor or assignment as C++ declares it, a cast by
// the class it casts to ("geo::Circle::opImplCast to geo::Shape"), opCmp by its class.
// Several entries may share a key (the branches of a class whose kind the compiler
// decides).
std::string EntryKey(const PlanEntry& entry, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_ENTRY_KEY_H_
