#ifndef TOLVANE_CLASSIC_DECLARATION_SCAN_H_
#define TOLVANE_CLASSIC_DECLARATION_SCAN_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

// The declaration rules (declaration_rules.h) read without the engine: each function
// gives what the rule's searches give, search for search, as the engine would with no
// limit. They read texts of one line only (no line feed), which the rules check.

// The six deletions of NormalizeParams, in order, on |text|.
void DeleteNamesAndDefaultsByScan(std::string& text);

// What ExtractReturnType returns for |declaration|.
std::string ReturnTypeByScan(std::string_view declaration);

// The longest text the rules read without the engine. Searches on longer texts are left
// to it, so that where its match limit stops one, the rule still gives no result: the
// searches for names can reach that limit from about 8 KiB on (a parameter list of many
// "a b=" pieces and no end), and none does below this length.
constexpr size_t kMaxScannedDeclaration = size_t{2} << 10;

}  // namespace tolvane

#endif  // TOLVANE_CLASSIC_DECLARATION_SCAN_H_
