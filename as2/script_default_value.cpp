#include "as2/script_default_value.h"

#include <algorithm>
#include <cctype>

#include "as2/plan_names.h"

namespace tolvane {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A decimal or hexadecimal number with an optional sign; integer suffixes are dropped,
// since scripts know none, and a float's "f" is kept. Empty when |value| is no number.
std::string ScriptNumber(std::string value, bool integerOnly) {
  std::string sign;
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) {
    sign = value[0] == '-' ? "-" : "";
    value.erase(0, 1);
  }
  if (value.empty()) return {};
  bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  while (!value.empty() && std::string_view("uUlL").find(value.back()) != std::string_view::npos)
    value.pop_back();
  bool floating = false;
  for (size_t i = hex ? 2 : 0; i < value.size(); ++i) {
    char c = value[i];
    bool ok = hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : IsDigit(c);
    if (ok) continue;
    if (hex) return {};
    if (c == '.' || ((c == 'e' || c == 'E') && i > 0)) {
      floating = true;
      if ((c == 'e' || c == 'E') && i + 1 < value.size() && (value[i + 1] == '-' || value[i + 1] == '+')) ++i;
    } else if (!((c == 'f' || c == 'F') && i + 1 == value.size() && floating)) {
      return {};
    }
  }
  if (value.empty() || value == "." || (floating && integerOnly)) return {};
  // C++ reads a leading zero as octal, scripts as decimal.
  if (!hex && !floating && value.size() > 1 && value[0] == '0') return {};
  return sign + value;
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// One string literal whose escapes scripts read as C++ does: \\ \" \' \n \r \t, \0
// not followed by an octal digit, and \x with one or two hex digits. Scripts read the
// others (\a, \v, octal, \x with more digits, ...) otherwise or not at all.
bool IsPlainStringLiteral(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  std::string_view body(value.data() + 1, value.size() - 2);
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '"') return false;  // two literals side by side
    if (body[i] != '\\') continue;
    if (++i == body.size()) return false;  // the closing quote is escaped
    char escaped = body[i];
    bool more = i + 1 < body.size();
    if (std::string_view("\\\"'nrt").find(escaped) != std::string_view::npos) continue;
    if (escaped == '0' && !(more && IsOctalDigit(body[i + 1]))) continue;
    if (escaped != 'x') return false;
    size_t digits = 0;
    while (i + 1 + digits < body.size() &&
           std::isxdigit(static_cast<unsigned char>(body[i + 1 + digits])))
      ++digits;
    if (digits < 1 || digits > 2) return false;
    i += digits;
  }
  return true;
}

// The bare script type of a parameter, without const and reference: "string", "int".
std::string BareScriptType(std::string script) {
  if (script.compare(0, 6, "const ") == 0) script.erase(0, 6);
  size_t blank = script.find(' ');
  return blank == std::string::npos ? script : script.substr(0, blank);
}

bool IsIntegerScriptType(const std::string& type) {
  static const char* const kIntegers[] = {"int8",  "int16",  "int",    "int64", "uint8",
                                          "uint16", "uint", "uint64"};
  return std::find(std::begin(kIntegers), std::end(kIntegers), type) != std::end(kIntegers);
}

std::optional<std::string> Enumerator(const std::string& value, const std::string& enumName,
                                      const HeaderModel& model,
                                      const std::string& scriptNamespace) {
  const CppEnum* e = model.FindEnum(enumName);
  if (!e) return std::nullopt;
  std::string name = UnqualifiedName(value);
  std::string prefix = ScopeOf(value);
  // "Kind::X" or "geo::Kind::X" must end in this enum's name; a plain "X" is the
  // unscoped way to name it.
  bool prefixFits = prefix.empty()
                        ? !e->m_scoped
                        : enumName == prefix || (enumName.size() > prefix.size() + 2 &&
                                                 enumName.compare(enumName.size() - prefix.size() - 2,
                                                                  std::string::npos, "::" + prefix) == 0);
  if (!prefixFits) return std::nullopt;
  if (std::find(e->m_enumerators.begin(), e->m_enumerators.end(), name) == e->m_enumerators.end() ||
      IsReservedInScripts(name))
    return std::nullopt;
  return ScriptTypeName(enumName, scriptNamespace) + "::" + name;
}

}  // namespace

std::optional<std::string> ScriptDefaultValue(const std::string& value, const MappedType& type,
                                              const HeaderModel& model,
                                              const std::string& scriptNamespace) {
  std::string bare = BareScriptType(type.m_script);
  if (type.m_isHandle)
    return value == "nullptr" || value == "NULL" || value == "0" ? std::optional<std::string>("null")
                                                                 : std::nullopt;
  if (type.m_isEnum && !type.m_mentions.empty())
    return Enumerator(value, type.m_mentions.front(), model, scriptNamespace);
  if (bare == "string") return IsPlainStringLiteral(value) ? std::optional(value) : std::nullopt;
  if (bare == "bool")
    return value == "true" || value == "false" ? std::optional(value) : std::nullopt;
  if (bare == "float" || bare == "double" || IsIntegerScriptType(bare)) {
    std::string number = ScriptNumber(value, IsIntegerScriptType(bare));
    // C++ wraps a negative value into an unsigned parameter; scripts warn of it.
    bool wraps = bare.compare(0, 4, "uint") == 0 && number.compare(0, 1, "-") == 0;
    if (!number.empty() && !wraps) return number;
  }
  return std::nullopt;
}

}  // namespace tolvane
