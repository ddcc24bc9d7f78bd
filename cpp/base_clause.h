#ifndef TOLVANE_CPP_BASE_CLAUSE_H_
#define TOLVANE_CPP_BASE_CLAUSE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// Universal Ctags names a class's bases but not how they are inherited, which decides
// whether scripts may reach the base through the class. This reads it from the class
// head: |head| is the header's text from the line the class's name stands on, and the
// base clause is what follows its first lone ':' up to '{'. "class A : B, public C {"
// gives private, then public; a base that names no access takes the class key's default
// (|defaultPublic| for struct and union). Empty when the clause does not hold |count|
// bases.
std::vector<Access> ReadBaseAccess(std::string_view head, bool defaultPublic, size_t count);

// Fills m_baseAccess of |model|'s classes that have bases from their headers' text:
// |fileOf| names each class's header, by qualified name, as it can be opened. Classes of
// a header that cannot be read are left unknown.
void ReadBaseAccesses(HeaderModel* model,
                      const std::unordered_map<std::string, std::string>& fileOf);

}  // namespace tolvane

#endif  // TOLVANE_CPP_BASE_CLAUSE_H_
