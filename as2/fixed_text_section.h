#ifndef TOLVANE_AS2_FIXED_TEXT_SECTION_H_
#define TOLVANE_AS2_FIXED_TEXT_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// The text of the file that varies little from header to header.

// The comment at the top: what the file registers and what calling it needs.
void WriteHeading(FileContext& file);

// A guard class that gives the engine back its default namespace when registration ends.
void WriteDefaultNamespaceGuard(FileContext& file);

// ValueTypeFlags, which the file's value types are registered with; nothing when the
// selection has no value type.
void WriteValueTypeFlags(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_FIXED_TEXT_SECTION_H_
