#ifndef TOLVANE_AS2_REGISTRATION_SECTION_H_
#define TOLVANE_AS2_REGISTRATION_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// The registering function: the types first, then the enums, each class's members, and
// the functions and variables outside classes, each call in the engine namespace its
// entry belongs to, returning the first failure. One that registers nothing when
// nothing is selected.
void WriteRegisterFunction(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_REGISTRATION_SECTION_H_
