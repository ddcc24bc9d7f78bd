#ifndef TOLVANE_AS2_CHECKS_SECTION_H_
#define TOLVANE_AS2_CHECKS_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// What the registration assumes of the header's types that the compiler can check, as
// static_asserts: that value types are copyable and destructible, that an implicit
// default constructor exists, that enums are as wide as an int, and on x86-64 System V
// that value types passed by value fit their register hints. Nothing when nothing is
// assumed. A class whose kind the compiler decides is not assumed a value type.
void WriteChecks(FileContext& file);

// IsScriptValue, which chooses the kind of each class whose kind the compiler decides,
// and the checks of what such a class needs where it is a value type; nothing when the
// selection has none. The unnamed namespace holds it.
void WriteKindTest(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_CHECKS_SECTION_H_
