#ifndef TOLVANE_AS2_FILE_WRITER_H_
#define TOLVANE_AS2_FILE_WRITER_H_

#include <string>

#include "as2/binding_plan.h"
#include "as2/file_options.h"
#include "tree/binding_tree.h"
#include "tree/output_area.h"

namespace tolvane {

// Replaces the content of |output| with a complete C++ source file that registers the
// ticked entries of |tree| (filled from |plan|) with an AngelScript 2 engine: the
// includes, the wrappers and the checks it needs, then one function that registers the
// types, the enums and everything that uses them, and last a comment listing what is
// not registered and why. The script side of each registration is the node's current
// label; the C++ side comes from |plan|. A ticked entry that needs an unticked type is
// left out and listed. Only reads |tree|.
void WriteAs2File(const BindingTree& tree, const BindingPlan& plan, const As2FileOptions& options,
                  OutputArea& output);

// "RegisterGarden" for "garden.h": the file name without its extension, reduced to
// letters, digits and underscores, each part starting upper case.
std::string RegisterFunctionName(const std::string& headerName);

}  // namespace tolvane

#endif  // TOLVANE_AS2_FILE_WRITER_H_
