#ifndef TOLVANE_AS2_SCRIPT_BINDING_READER_H_
#define TOLVANE_AS2_SCRIPT_BINDING_READER_H_

#include <string>
#include <string_view>
#include <vector>

#include "as2/binding_plan.h"
#include "cpp/header_model.h"
#include "tree/binding_tree.h"

namespace tolvane {

// Builds the AngelScript 2 plan for captured Universal Ctags output (read up to its
// first NUL) of the header |headerPath|.
BindingPlan ReadBindingPlan(std::string_view output, const std::string& headerPath);

// The same for a set of headers read in one run: |headerPaths| as the generator was
// given them, |includes| each as the file includes it ("<lib/a.h>", "\"lib/a.h\""),
// |setName| what the registering function is named after by default.
BindingPlan ReadSetBindingPlan(std::string_view output, const std::vector<std::string>& headerPaths,
                               const std::vector<std::string>& includes,
                               const std::string& setName);

// The same plans for a model another reader (libclang) made of the header, or of the set.
BindingPlan PlanHeaderModel(const HeaderModel& model, const std::string& headerPath);
BindingPlan PlanHeaderSetModel(const HeaderModel& model, const std::vector<std::string>& includes,
                               const std::string& setName);

// Rebuilds |tree| from |plan|: one ticked node per entry, members under their class
// and enumerators under their enum, the script declarations as labels. Each item's
// m_entry is its entry's index in |plan|, which must outlive the tree's use.
void FillBindingTree(BindingTree& tree, const BindingPlan& plan);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SCRIPT_BINDING_READER_H_
