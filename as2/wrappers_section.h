#ifndef TOLVANE_AS2_WRAPPERS_SECTION_H_
#define TOLVANE_AS2_WRAPPERS_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// The wrapper functions the registration calls, in tree order, then the destructor
// wrapper of each value type.
void WriteWrappers(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_WRAPPERS_SECTION_H_
