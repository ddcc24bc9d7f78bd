#include "cpp/base_clause.h"

#include <fstream>
#include <sstream>
#include <string>

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

bool HasWord(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    bool before = at > 0 && IsIdentifierChar(text[at - 1]);
    bool after = at + word.size() < text.size() && IsIdentifierChar(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// How deep in brackets a scan stands: '<' and '>' count outside parentheses only, where
// they are no comparison.
class Depth {
 public:
  void Step(char c) {
    if (c == '(') ++m_parentheses;
    if (c == ')') --m_parentheses;
    if (m_parentheses == 0 && c == '<') ++m_angles;
    if (m_parentheses == 0 && c == '>') --m_angles;
  }
  bool Outside() const { return m_parentheses == 0 && m_angles == 0; }

 private:
  int m_parentheses = 0;
  int m_angles = 0;
};

// Where the base clause starts: past the first ':' that is no part of "::" and stands
// outside brackets, before the body; npos for none.
size_t ClauseStart(std::string_view head) {
  Depth depth;
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    depth.Step(c);
    if (depth.Outside() && (c == '{' || c == ';')) return std::string_view::npos;
    if (c != ':') continue;
    if (i + 1 < head.size() && head[i + 1] == ':') {
      ++i;
      continue;
    }
    if (depth.Outside()) return i + 1;
  }
  return std::string_view::npos;
}

// A header's text with where each of its lines starts, so that finding a class's line
// does not walk the header again for every class.
class HeaderText {
 public:
  explicit HeaderText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    m_text = text.str();
    m_lineStarts.push_back(0);
    for (size_t at = m_text.find('\n'); at != std::string::npos; at = m_text.find('\n', at + 1))
      m_lineStarts.push_back(at + 1);
  }

  // The text from the start of line |line| (counted from 1); empty past the end.
  std::string_view FromLine(size_t line) const {
    if (line == 0 || line > m_lineStarts.size()) return std::string_view();
    return std::string_view(m_text).substr(m_lineStarts[line - 1]);
  }

 private:
  std::string m_text;
  std::vector<size_t> m_lineStarts;
};

// Each header's text, read once; empty for one that cannot be read.
class HeaderTexts {
 public:
  const HeaderText& Of(const std::string& path) {
    auto found = m_texts.find(path);
    if (found == m_texts.end()) found = m_texts.emplace(path, HeaderText(path)).first;
    return found->second;
  }

 private:
  std::unordered_map<std::string, HeaderText> m_texts;
};

}  // namespace

void ReadBaseAccesses(HeaderModel* model,
                      const std::unordered_map<std::string, std::string>& fileOf) {
  HeaderTexts texts;
  for (CppClass& cls : model->m_classes) {
    auto file = fileOf.find(cls.QualifiedName());
    if (cls.m_bases.empty() || cls.m_line == 0 || file == fileOf.end()) continue;
    std::string_view head = texts.Of(file->second).FromLine(cls.m_line);
    cls.m_baseAccess = ReadBaseAccess(head, cls.m_struct || cls.m_union, cls.m_bases.size());
  }
}

std::vector<Access> ReadBaseAccess(std::string_view head, bool defaultPublic, size_t count) {
  size_t start = ClauseStart(head);
  if (start == std::string_view::npos) return {};
  std::vector<Access> accesses;
  Depth depth;
  size_t part = start;
  for (size_t i = start; i <= head.size(); ++i) {
    char c = i < head.size() ? head[i] : '{';
    depth.Step(c);
    if (!depth.Outside() || (c != ',' && c != '{')) continue;
    std::string_view base = head.substr(part, i - part);
    accesses.push_back(HasWord(base, "public")      ? Access::kPublic
                       : HasWord(base, "protected") ? Access::kProtected
                       : HasWord(base, "private")   ? Access::kPrivate
                       : defaultPublic              ? Access::kPublic
                                                    : Access::kPrivate);
    part = i + 1;
    if (c == '{') break;
  }
  if (accesses.size() != count) return {};
  return accesses;
}

}  // namespace tolvane
