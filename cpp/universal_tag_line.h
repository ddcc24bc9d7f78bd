#ifndef TOLVANE_CPP_UNIVERSAL_TAG_LINE_H_
#define TOLVANE_CPP_UNIVERSAL_TAG_LINE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// One line of Universal Ctags output as the AngelScript 2 reader uses it, with the
// escapes of the tag name and the field values undone. Fields the line lacks are empty.
struct UniversalTagLine {
  std::string m_name;  // "Length", "operator +=", "~Point"
  std::string m_file;  // the file column: the header as the generator was given it
  std::string m_kind;  // "class", "struct", "prototype", "member", "enumerator", ...
  std::string
      m_scopeKind;        // "class", "struct", "union", "namespace" or "enum"; empty at file scope
  std::string m_scope;    // "geo::Point"
  std::string m_typeref;  // the type after its kind: "float" of "typename:float"
  std::string m_typerefKind;  // that kind: "typename", or "struct", "union", "enum", ...
  std::string m_access;       // "public", "protected" or "private"
  std::string m_signature;    // "(float x,float y=2.0f) const"
  std::string m_properties;   // "const,virtual"
  std::string m_template;     // "<typename T>"
  std::string m_inherits;     // "Base,Other"
  size_t m_line = 0;          // the line the declaration starts on
  size_t m_end = 0;           // the line a class's or function's body ends on; 0 if unknown
};

// Reads one line (without its line end) written with line numbers as addresses and
// "kind:" before the kind. Returns nothing for a line that is no tag line: a message
// of the generator, a pseudo-tag, a line without a kind. Fields it does not know are
// skipped, in any order.
std::optional<UniversalTagLine> ParseUniversalTagLine(std::string_view line);

// Undoes the escapes Universal Ctags writes in names and field values: \\, \t, \r, \n,
// \a, \b, \v, \f and \xHH. Any other backslash stays as it is.
std::string UnescapeTagText(std::string_view text);

}  // namespace tolvane

#endif  // TOLVANE_CPP_UNIVERSAL_TAG_LINE_H_
