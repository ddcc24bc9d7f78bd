// The export-macro scan on arbitrary header text. The input up to its first NUL byte is
// the header, Lib/a.h; the rest is Lib/b.h, which the header may include as "b.h" or
// <Lib/b.h> (and either may include the other, or itself). Beyond not crashing: every
// macro found is an identifier, found once; and the two read as a set find a.h's macros
// first, as a.h alone does, then b.h's own.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cpp/attribute_macros.h"
#include "cpp/cpp_declaration.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& Folder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvane-macros-XXXXXX";
    Check(mkdtemp(&pattern[0]) != nullptr);
    std::filesystem::create_directory(pattern + "/Lib");
    return pattern;
  }();
  return folder;
}

void Write(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  Check(out.good());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string_view header = input.substr(0, split);
  std::string_view other = split == std::string_view::npos ? "" : input.substr(split + 1);
  Write(Folder() + "/Lib/a.h", header);
  Write(Folder() + "/Lib/b.h", other);
  const std::string a = Folder() + "/Lib/a.h", b = Folder() + "/Lib/b.h";
  std::vector<tolvane::AttributeMacro> ofA = tolvane::FindAttributeMacros(a, {Folder()});
  std::set<std::string> names;
  for (const tolvane::AttributeMacro& macro : ofA) {
    Check(tolvane::IsIdentifier(macro.m_name));
    Check(names.insert(macro.m_name).second);
  }
  // Read as a set with b.h, whose files a.h's scan has read already: a.h's macros first,
  // as a.h alone finds them, then those of b.h alone that a.h does not use.
  std::vector<tolvane::AttributeMacro> ofSet =
      tolvane::FindAttributeMacros(std::vector<std::string>{a, b}, {Folder()});
  Check(ofSet.size() >= ofA.size() && std::equal(ofA.begin(), ofA.end(), ofSet.begin()));
  for (const tolvane::AttributeMacro& macro : tolvane::FindAttributeMacros(b, {Folder()}))
    Check(names.count(macro.m_name) || std::find(ofSet.begin(), ofSet.end(), macro) != ofSet.end());
  return 0;
}
