// ExtractReturnType on arbitrary text: its result is a piece of the declaration (read
// up to its first NUL) that starts within the leading white space, and it is empty
// unless an opening parenthesis follows it. A declaration is one line; in a text with
// line feeds a later line can hold the match, so there the piece may start further on.
// When the engine gives up there is no result to check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "classic/declaration_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> returnType = tolvane::ExtractReturnType(input);
  if (!returnType) return 0;
  const std::string& result = *returnType;
  std::string_view text = input.substr(0, input.find('\0'));
  size_t lead = 0;
  while (lead < text.size() && std::strchr(" \t\n\r\v\f", text[lead]) && text[lead]) ++lead;
  size_t lastStart = text.find('\n') == std::string_view::npos ? lead : text.size();
  bool found = false;
  for (size_t k = 0; k <= lastStart && !found; ++k)
    found = text.substr(k, result.size()) == result &&
            (result.empty() || text.find('(', k + result.size()) != std::string_view::npos);
  if (!found) std::abort();
  return 0;
}
