#ifndef TOLVANE_AS2_INCLUDES_SECTION_H_
#define TOLVANE_AS2_INCLUDES_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// The includes the file needs: the system headers, then the header it registers; the
// engine's namespace made visible; and a macro for the script type of each platform
// type the labels use, which differs between platforms.
void WriteIncludes(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_INCLUDES_SECTION_H_
