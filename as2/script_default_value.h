#ifndef TOLVANE_AS2_SCRIPT_DEFAULT_VALUE_H_
#define TOLVANE_AS2_SCRIPT_DEFAULT_VALUE_H_

#include <optional>
#include <string>

#include "as2/script_type_mapping.h"
#include "cpp/header_model.h"

namespace tolvane {

// A parameter's C++ default value as a script declaration can keep it: numbers for
// numbers, true and false for bool, string literals for string, enumerators of the
// parameter's enum (qualified for |scriptNamespace|), null for handles. Nothing for
// any other value: an expression, a call, a character literal.
std::optional<std::string> ScriptDefaultValue(const std::string& value, const MappedType& type,
                                              const HeaderModel& model,
                                              const std::string& scriptNamespace);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SCRIPT_DEFAULT_VALUE_H_
