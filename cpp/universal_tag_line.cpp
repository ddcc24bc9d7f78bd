/*
 * Turns one line of Universal Ctags output into a UniversalTagLine. ParseUniversalTagLine first
 * finds where the address ends, then cuts the name, file and line number before it and the
 * "name:value" fields after it. Cutting is done at raw tabs and each piece is unescaped only
 * afterwards, so an escaped tab inside a value can't split it. ApplyField then stores each value
 * under its field's name.
 */
#include "cpp/universal_tag_line.h"

#include <algorithm>
#include <cctype>

namespace tolvane {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The end of the address: a line number and ';"' after the file field. The file name
// is the header's path, which may hold anything, so the address is looked for from
// the end of a run of digits.
size_t FieldsStart(std::string_view line, size_t afterName) {
  // In 'x', tab, 't.h', tab, '1;"', tab, 'kind:member' the ';"' is at 7, the digit at 6 and a tab
  // at 5, so the result is 9, the tab before the first field.
  for (size_t quote = line.find(";\"", afterName); quote != std::string_view::npos;
       quote = line.find(";\"", quote + 1)) {
    size_t digits = quote;
    while (digits > afterName && std::isdigit(static_cast<unsigned char>(line[digits - 1])))
      --digits;
    // The tab before the digits must lie past afterName, or there would be no file field between
    // the name and the address.
    bool numbered = digits < quote && digits > afterName && line[digits - 1] == '\t';
    bool ended = quote + 2 == line.size() || line[quote + 2] == '\t';
    if (numbered && ended) return quote + 2;
  }
  return std::string_view::npos;
}

// Gives 0 for an empty text, a non-digit or a number too large. The limit is tested before
// multiplying, so the result stays at or below 1000000009 and can't overflow 32 bits.
size_t LineNumber(std::string_view digits) {
  size_t number = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c)) || number > 100000000) return 0;
    number = number * 10 + static_cast<size_t>(c - '0');
  }
  return number;
}

// A tag's scope comes in a field named after the scope's kind, as in "class:geo::Vector2".
bool IsScopeKind(std::string_view name) {
  return name == "class" || name == "struct" || name == "union" || name == "namespace" ||
         name == "enum";
}

// A field with a name not listed here is ignored, and a repeated one replaces the earlier value.
void ApplyField(std::string_view name, std::string value, UniversalTagLine* tag) {
  if (name == "kind") {
    tag->m_kind = std::move(value);
  } else if (IsScopeKind(name)) {
    tag->m_scopeKind = std::string(name);
    tag->m_scope = std::move(value);
  } else if (name == "typeref") {
    // "typename:float", "union:S::U": the type is what follows its own kind.
    size_t colon = value.find(':');
    // Only the first colon splits, so "union:S::U" gives "S::U". The value is copied, not moved,
    // because the next line still reads it.
    tag->m_typeref = colon == std::string::npos ? value : value.substr(colon + 1);
    if (colon != std::string::npos) tag->m_typerefKind = value.substr(0, colon);
  } else if (name == "access") {
    tag->m_access = std::move(value);
  } else if (name == "signature") {
    tag->m_signature = std::move(value);
  } else if (name == "properties") {
    tag->m_properties = std::move(value);
  } else if (name == "template") {
    tag->m_template = std::move(value);
  } else if (name == "inherits") {
    tag->m_inherits = std::move(value);
  } else if (name == "end") {
    tag->m_end = LineNumber(value);
  }
}

}  // namespace

std::string UnescapeTagText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // What holds no escape goes in whole: most fields hold none.
    size_t escape = std::min(text.find('\\', i), text.size());
    out.append(text.data() + i, escape - i);
    if (escape == text.size()) break;
    i = escape;
    char c = text[i];
    // A backslash that ends the text has nothing to escape and is kept.
    if (i + 1 == text.size()) {
      out.push_back(c);
      continue;
    }
    char next = text[i + 1];
    const char* simple = nullptr;
    switch (next) {
      case '\\':
        simple = "\\";
        break;
      case 't':
        simple = "\t";
        break;
      case 'r':
        simple = "\r";
        break;
      case 'n':
        simple = "\n";
        break;
      case 'a':
        simple = "\a";
        break;
      case 'b':
        simple = "\b";
        break;
      case 'v':
        simple = "\v";
        break;
      case 'f':
        simple = "\f";
        break;
      default:
        break;
    }
    if (simple) {
      out.push_back(*simple);
      ++i;
    } else if (next == 'x' && i + 3 < text.size() && HexValue(text[i + 2]) >= 0 &&
               HexValue(text[i + 3]) >= 0) {
      // Both digits are known to be valid here: "\x09" gives 0 * 16 + 9, a tab.
      out.push_back(static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3])));
      i += 3;
    } else {
      // For an unknown escape only the backslash is added; the next round copies the character
      // after it, so "\q" stays "\q".
      out.push_back(c);
    }
  }
  return out;
}

std::optional<UniversalTagLine> ParseUniversalTagLine(std::string_view line) {
  size_t tab = line.find('\t');
  // The test for a missing tab comes before line[0], which an empty line doesn't have.
  if (tab == 0 || tab == std::string_view::npos || line[0] == '!') return std::nullopt;
  size_t fields = FieldsStart(line, tab + 1);
  if (fields == std::string_view::npos) return std::nullopt;
  UniversalTagLine tag;
  tag.m_name = UnescapeTagText(line.substr(0, tab));
  // fields - 3 is the last digit of the address, just before ';"'; the nearest tab to its left
  // ends the file field.
  size_t address = line.find_last_of('\t', fields - 3) + 1;
  tag.m_file = UnescapeTagText(line.substr(tab + 1, address - 1 - (tab + 1)));
  tag.m_line = LineNumber(line.substr(address, fields - 2 - address));
  // At the top of each round fields is either at a tab or at the end of the line.
  while (fields < line.size()) {
    size_t start = fields + 1;  // past the tab
    size_t end = line.find('\t', start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view field = line.substr(start, end - start);
    size_t colon = field.find(':');
    if (colon != std::string_view::npos && colon > 0)
      ApplyField(field.substr(0, colon), UnescapeTagText(field.substr(colon + 1)), &tag);
    fields = end;
  }
  // A kind written as a bare letter has no colon and was skipped above, so such a line is refused
  // too.
  if (tag.m_kind.empty()) return std::nullopt;
  return tag;
}

}  // namespace tolvane
