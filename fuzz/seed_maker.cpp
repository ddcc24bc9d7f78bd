// Writes the fuzzers' seeds drawn from test headers: for each header, the tag
// generator's output (the reader's seed), the tree read from it in the generator
// fuzzer's byte form, each member function's signature and declaration text, and
// Universal Ctags' output (the AngelScript 2 target's seed).
// Usage: seed_maker <output folder> <header>...
#include <cstdio>
#include <fstream>
#include <string>

#include "classic/exuberant_ctags.h"
#include "classic/tag_reader.h"
#include "cpp/universal_ctags.h"
#include "fuzz/tree_bytes.h"
#include "process/tool_output.h"
#include "tree/memory_tree.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The text of the field that starts with |key| on |line|, up to the next TAB.
std::string Field(const std::string& line, const std::string& key) {
  size_t at = line.find(key);
  if (at == std::string::npos) return std::string();
  at += key.size();
  return line.substr(at, line.find('\t', at) - at);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: seed_maker <output folder> <header>...\n");
    return 2;
  }
  std::string folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string stem = std::to_string(i - 1);
    std::string tags;
    if (tolvane::CaptureToolOutput(tolvane::ExuberantCtagsPath(),
                                   tolvane::ExuberantCtagsArguments(argv[i]),
                                   &tags) != tolvane::ToolOutput::kCaptured) {
      std::fprintf(stderr, "seed_maker: no tags from the tag generator for %s\n", argv[i]);
      return 1;
    }
    Write(folder + "/read_tags/" + stem, tags);
    std::string universalTags;
    if (tolvane::CaptureToolOutput(tolvane::UniversalCtagsPath(),
                                   tolvane::UniversalCtagsArguments(argv[i]),
                                   &universalTags) != tolvane::ToolOutput::kCaptured) {
      std::fprintf(stderr, "seed_maker: Universal Ctags did not start\n");
      return 1;
    }
    Write(folder + "/as2_file/" + stem, universalTags);
    tolvane::MemoryTree tree;
    tolvane::ReadTags(tree, tags);
    Write(folder + "/generate_registration/" + stem, tolvane::TreeToBytes(tree));

    size_t start = 0;
    for (int n = 0; start < tags.size(); ++n) {
      size_t end = tags.find('\n', start);
      std::string line = tags.substr(start, end - start);
      start = end == std::string::npos ? tags.size() : end + 1;
      std::string signature = Field(line, "\tsignature:");
      if (signature.empty()) continue;
      std::string name = stem + "-" + std::to_string(n);
      Write(folder + "/normalize_params/" + name, signature);
      Write(folder + "/extract_return_type/" + name, Field(line, "\t/^"));
    }
  }
  return 0;
}
