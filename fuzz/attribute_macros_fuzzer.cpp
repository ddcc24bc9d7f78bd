// The export-macro scan on arbitrary header text. The input up to its first NUL byte is
// the header, Lib/a.h; the rest is Lib/b.h, which the header may include as "b.h" or
// <Lib/b.h> (and either may include the other, or itself). Beyond not crashing: every
// macro found is an identifier, found once.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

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
  std::set<std::string> names;
  for (const tolvane::AttributeMacro& macro :
       tolvane::FindAttributeMacros(Folder() + "/Lib/a.h", {Folder()})) {
    Check(tolvane::IsIdentifier(macro.m_name));
    Check(names.insert(macro.m_name).second);
  }
  return 0;
}
