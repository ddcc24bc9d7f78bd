// What the windows' tests compare a set of headers loaded in a window with.
#ifndef TOLVANE_SESSION_HEADER_SET_TEST_SUPPORT_H_
#define TOLVANE_SESSION_HEADER_SET_TEST_SUPPORT_H_

#include <string>
#include <vector>

#include "cpp/universal_ctags.h"
#include "session/header_session.h"
#include "session/header_set.h"
#include "tree/memory_tree.h"
#include "tree/output_area.h"
#include "tree/tree_dump.h"

namespace tolvane {

// The set |paths| name, loaded into memory by the AngelScript 2 target with the reader it
// takes by default (Universal Ctags beside the program, or libclang where the build has
// it), as the windows read: how it loaded, its tree and its file with |lineEnd|.
struct SetInMemory {
  HeaderSet set;
  ToolOutput loaded;
  std::string tree;
  std::string file;
};

inline SetInMemory LoadSetInMemory(const std::vector<std::string>& paths, const char* lineEnd) {
  SetInMemory result{FindHeaderSet(paths, {}), ToolOutput::kCaptured, {}, {}};
  HeaderSession session(Target::kAs2);
  MemoryTree tree;
  result.loaded = session.Read(tree, UniversalCtagsPath(), result.set, false).m_tool;
  result.tree = DumpTree(tree);
  StringOutputArea file;
  GenerateOptions options;
  options.m_lineEnd = lineEnd;
  session.Generate(tree, file, options);
  result.file = file.text();
  return result;
}

}  // namespace tolvane

#endif  // TOLVANE_SESSION_HEADER_SET_TEST_SUPPORT_H_
