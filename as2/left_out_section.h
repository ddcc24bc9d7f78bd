#ifndef TOLVANE_AS2_LEFT_OUT_SECTION_H_
#define TOLVANE_AS2_LEFT_OUT_SECTION_H_

#include "as2/file_context.h"

namespace tolvane {

// The report at the end of the file: a comment listing what the plan left out and what
// the selection left out, each with its reason, one to a line; for a set of headers,
// under the header each comes from.
void WriteLeftOut(FileContext& file);

}  // namespace tolvane

#endif  // TOLVANE_AS2_LEFT_OUT_SECTION_H_
