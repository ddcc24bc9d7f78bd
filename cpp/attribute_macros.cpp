#include "cpp/attribute_macros.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

namespace fs = std::filesystem;

// How far the scan follows includes: a library's export macros sit a level or two down.
constexpr int kMaxDepth = 6;
constexpr size_t kMaxFiles = 64;
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TakeWord(std::string_view* text) {
  size_t length = 0;
  while (length < text->size() && IsIdentifierChar((*text)[length])) ++length;
  std::string_view word = text->substr(0, length);
  text->remove_prefix(length);
  return word;
}

// Where, from |from| on, the first character is that LogicalLines must look at: in code
// one that may begin a continuation, a line, a comment or a literal; in a comment one
// that may begin a continuation, a line or the comment's end.
size_t NextToLookAt(const std::string& text, size_t from, bool inComment) {
  static constexpr auto kTables = [] {
    std::array<std::array<bool, 256>, 2> tables{};
    for (unsigned char c : std::string_view("\\\n/\"'")) tables[0][c] = true;
    for (unsigned char c : std::string_view("\\\n*")) tables[1][c] = true;
    return tables;
  }();
  const std::array<bool, 256>& stops = kTables[inComment];
  while (from < text.size() && !stops[static_cast<unsigned char>(text[from])]) ++from;
  return from;
}

// The file's lines as the preprocessor sees them: comments gone, continued lines joined.
// String and character literals are kept as they are, so that "//" in one stays.
std::vector<std::string> LogicalLines(const std::string& text) {
  std::vector<std::string> lines(1);
  bool inComment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // What no rule below looks at goes in whole, or in a comment not at all.
    size_t next = NextToLookAt(text, i, inComment);
    if (!inComment) lines.back().append(text, i, next - i);
    if (next == text.size()) break;
    i = next;
    char c = text[i];
    std::string_view rest = std::string_view(text).substr(i);
    if (c == '\\' && (rest.substr(1, 1) == "\n" || rest.substr(1, 2) == "\r\n")) {
      i += rest[1] == '\r' ? 2 : 1;
    } else if (c == '\n') {
      lines.emplace_back();
    } else if (inComment) {
      if (rest.substr(0, 2) == "*/") {
        inComment = false;
        ++i;
        lines.back() += ' ';
      }
    } else if (rest.substr(0, 2) == "/*") {
      inComment = true;
      ++i;
    } else if (rest.substr(0, 2) == "//") {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '"' || c == '\'') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != c && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
      bool closed = end < text.size() && text[end] == c;
      size_t stop = closed ? end + 1 : std::min(end, text.size());
      lines.back().append(text, i, stop - i);
      i = stop - 1;
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Skips one bracketed group that |text| begins with, "(...)" or "[...]", nested ones
// within it; false when it does not close.
bool SkipGroup(std::string_view* text) {
  char open = text->front(), close = open == '(' ? ')' : ']';
  int depth = 0;
  for (size_t i = 0; i < text->size(); ++i) {
    if ((*text)[i] == open) ++depth;
    if ((*text)[i] == close && --depth == 0) {
      text->remove_prefix(i + 1);
      return true;
    }
  }
  return false;
}

// The names of the macros the scanned files define, few beside the words of a header: a
// word's first character and length rule out nearly every word before the set is asked.
class MacroNames {
 public:
  // |names| must outlive the set.
  explicit MacroNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      m_names.insert(name);
      if (!name.empty()) m_shapes[static_cast<unsigned char>(name.front())] |= Bit(name.size());
    }
  }

  bool Has(std::string_view word) const {
    return !word.empty() &&
           (m_shapes[static_cast<unsigned char>(word.front())] & Bit(word.size())) &&
           m_names.count(word);
  }

 private:
  static uint64_t Bit(size_t length) { return uint64_t{1} << (length % 64); }

  std::array<uint64_t, 256> m_shapes{};  // by first character, a bit for each length
  std::unordered_set<std::string_view> m_names;
};

struct Answer {
  bool m_qualifies = false;
  bool m_deprecated = false;
};

struct Include {
  std::string m_name;  // "b2_api.h", "SFML/Config.hpp"
  bool m_quoted = false;
};

// One "#define": the macro's name and, unless it takes arguments, what it stands for.
struct Definition {
  std::string m_name;
  bool m_functionLike = false;
  std::string m_body;
};

// What the scan takes from one file, in the file's order.
struct ScannedFile {
  std::vector<std::string> m_lines;  // logical lines: a header's words are read from them
  std::vector<Definition> m_definitions;
  std::vector<Include> m_includes;
};

// A "#define"'s name and body; none for one whose name is no identifier ("#define 99"),
// a line the compiler refuses, which defines no macro to tell the reader of.
std::optional<Definition> ReadDefinition(std::string_view text) {
  Definition definition;
  definition.m_name = std::string(TakeWord(&text));
  if (!IsIdentifier(definition.m_name)) return std::nullopt;
  definition.m_functionLike = !text.empty() && text.front() == '(';
  if (!definition.m_functionLike) definition.m_body = std::string(SkipBlanks(text));
  return definition;
}

ScannedFile ScanText(const std::string& text) {
  ScannedFile file;
  file.m_lines = LogicalLines(text);
  for (const std::string& line : file.m_lines) {
    std::string_view rest = SkipBlanks(line);
    if (rest.empty() || rest.front() != '#') continue;
    rest = SkipBlanks(rest.substr(1));
    std::string_view directive = TakeWord(&rest);
    rest = SkipBlanks(rest);
    if (directive == "define") {
      if (std::optional<Definition> definition = ReadDefinition(rest))
        file.m_definitions.push_back(std::move(*definition));
    }
    if (directive == "include" && !rest.empty() && (rest.front() == '"' || rest.front() == '<')) {
      size_t end = rest.find(rest.front() == '"' ? '"' : '>', 1);
      if (end != std::string_view::npos)
        file.m_includes.push_back({std::string(rest.substr(1, end - 1)), rest.front() == '"'});
    }
  }
  return file;
}

// The files scanned for the headers of one set, each read once: every header of a
// library includes the same configuration and export headers.
class ScannedFiles {
 public:
  // Null for a file that cannot be read.
  const ScannedFile* Read(const fs::path& path) {
    auto [known, added] = m_files.try_emplace(path.string());
    if (!added) return known->second.get();
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    if (error) return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(std::min<std::uintmax_t>(size, kMaxFileBytes)), '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    known->second = std::make_unique<ScannedFile>(ScanText(text));
    return known->second.get();
  }

  // Where an include leads, found by |search| the first time a scan asks: within a set
  // it depends only on what |key| names, the include, its file and the header's folder.
  template <typename Search>
  const fs::path& FindInclude(std::string key, Search search) {
    auto [known, added] = m_includes.try_emplace(std::move(key));
    if (added) known->second = search();
    return known->second;
  }

 private:
  std::unordered_map<std::string, std::unique_ptr<ScannedFile>> m_files;
  std::unordered_map<std::string, fs::path> m_includes;
};

// What the scan of one header collects from the files it reads.
class MacroScan {
 public:
  MacroScan(const std::string& headerPath, const std::vector<std::string>& includeFolders,
            ScannedFiles* files)
      : m_header(fs::absolute(fs::path(headerPath)).lexically_normal()), m_files(files) {
    for (const std::string& folder : includeFolders) m_includeFolders.emplace_back(folder);
  }

  // The files read, in the order read.
  const std::vector<std::string>& filesRead() const { return m_filesRead; }

  std::vector<AttributeMacro> Run() {
    std::deque<std::pair<fs::path, int>> pending{{m_header, 0}};
    std::set<fs::path> seen{m_header};
    while (!pending.empty()) {
      auto [path, depth] = pending.front();
      pending.pop_front();
      const ScannedFile* file = Read(path, depth == 0);
      if (!file) continue;
      for (const Include& include : file->m_includes) {
        fs::path found = Resolve(include, path);
        if (depth < kMaxDepth && !found.empty() && seen.size() < kMaxFiles &&
            seen.insert(found).second)
          pending.emplace_back(found, depth + 1);
      }
    }
    std::unordered_set<std::string_view> used = MacrosTheHeaderUses();
    std::vector<AttributeMacro> macros;
    for (const std::string& name : m_order) {
      Answer answer = used.count(name) ? Judge(name) : Answer{};
      if (answer.m_qualifies) macros.push_back({name, answer.m_deprecated});
    }
    return macros;
  }

 private:
  // Records the file's definitions (and keeps the header's own lines); null for a file
  // that cannot be read.
  const ScannedFile* Read(const fs::path& path, bool isHeader) {
    const ScannedFile* file = m_files->Read(path);
    if (!file) return nullptr;
    m_filesRead.push_back(path.string());
    for (const Definition& definition : file->m_definitions) Record(definition);
    if (isHeader) m_headerLines = &file->m_lines;
    return file;
  }

  // The macros whose names the header's code uses, outside its literals and directives.
  // Asked once every file's definitions are known, so that each word is only looked up.
  std::unordered_set<std::string_view> MacrosTheHeaderUses() const {
    MacroNames defined(m_order);
    std::unordered_set<std::string_view> used;
    if (!m_headerLines) return used;
    for (const std::string& line : *m_headerLines) {
      std::string_view rest = SkipBlanks(line);
      if (rest.empty() || rest.front() != '#') AddWordsUsed(rest, defined, &used);
    }
    return used;
  }

  static void AddWordsUsed(std::string_view text, const MacroNames& defined,
                           std::unordered_set<std::string_view>* used) {
    while (!text.empty()) {
      char quote = text.front();
      if (quote == '"' || quote == '\'') {
        size_t end = 1;
        while (end < text.size() && text[end] != quote) end += text[end] == '\\' ? 2 : 1;
        text.remove_prefix(std::min(end + 1, text.size()));
      } else if (std::string_view word = TakeWord(&text); !word.empty()) {
        if (defined.Has(word)) used->insert(word);
      } else {
        text.remove_prefix(1);
      }
    }
  }

  void Record(const Definition& definition) {
    const std::string& name = definition.m_name;
    if (!m_definitions.count(name)) m_order.push_back(name);
    std::vector<std::string>& bodies = m_definitions[name];
    if (definition.m_functionLike)
      m_functionLike.insert(name);
    else
      bodies.push_back(definition.m_body);
  }

  // The file |include| of |includer| leads to, searched for once in a set. Its parts
  // apart by NULs, which no path holds, no two keys read alike.
  fs::path Resolve(const Include& include, const fs::path& includer) const {
    std::string key = m_header.parent_path().string();
    key.append(1, '\0').append(includer.string()).append(1, '\0');
    key.append(1, include.m_quoted ? '"' : '<').append(include.m_name);
    return m_files->FindInclude(std::move(key), [&] { return Search(include, includer); });
  }

  // "x.h" beside the including file first; then, either way, in the folders the user
  // names, and in a folder above the header that holds the include's first part on the
  // header's own path. Empty when none holds it.
  fs::path Search(const Include& include, const fs::path& includer) const {
    std::vector<fs::path> candidates;
    if (include.m_quoted) candidates.push_back(includer.parent_path() / include.m_name);
    for (const fs::path& folder : m_includeFolders) candidates.push_back(folder / include.m_name);
    fs::path name(include.m_name);
    if (name.is_relative() && std::distance(name.begin(), name.end()) > 1) {
      for (fs::path above = m_header.parent_path(); above.has_relative_path();
           above = above.parent_path())
        if (above.filename() == *name.begin()) candidates.push_back(above.parent_path() / name);
    }
    for (const fs::path& candidate : candidates) {
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal();
    }
    return {};
  }

  // Whether every definition of |name| stands for nothing but attributes, and whether one
  // of them marks what follows deprecated. A macro met again while its own definition is
  // read does not qualify.
  Answer Judge(const std::string& name) {
    auto known = m_answers.find(name);
    if (known != m_answers.end()) return known->second;
    m_answers[name] = Answer{};
    auto bodies = m_definitions.find(name);
    Answer answer;
    answer.m_qualifies = bodies != m_definitions.end() && !m_functionLike.count(name);
    if (answer.m_qualifies)
      for (const std::string& body : bodies->second)
        answer.m_qualifies = answer.m_qualifies && JudgeBody(body, &answer.m_deprecated);
    return m_answers[name] = answer;
  }

  // A body made of attributes and qualifying macros only, or of nothing.
  bool JudgeBody(std::string_view body, bool* deprecated) {
    for (body = SkipBlanks(body); !body.empty(); body = SkipBlanks(body)) {
      std::string_view start = body;
      if (body.substr(0, 2) == "[[") {
        if (!SkipGroup(&body)) return false;
      } else {
        std::string word(TakeWord(&body));
        body = SkipBlanks(body);
        if (word == "__attribute__" || word == "__attribute" || word == "__declspec") {
          if (body.empty() || body.front() != '(' || !SkipGroup(&body)) return false;
        } else if (word.empty()) {
          return false;
        } else {
          Answer inner = Judge(word);
          if (!inner.m_qualifies) return false;
          *deprecated = *deprecated || inner.m_deprecated;
          continue;
        }
      }
      if (start.substr(0, start.size() - body.size()).find("deprecated") != std::string_view::npos)
        *deprecated = true;
    }
    return true;
  }

  fs::path m_header;
  ScannedFiles* m_files;
  std::vector<fs::path> m_includeFolders;
  std::vector<std::string> m_order;  // macro names in the order first defined
  std::unordered_map<std::string, std::vector<std::string>> m_definitions;
  std::unordered_set<std::string> m_functionLike;
  // The header's lines, whose words are looked up once every file is read.
  const std::vector<std::string>* m_headerLines = nullptr;
  std::unordered_map<std::string, Answer> m_answers;
  std::vector<std::string> m_filesRead;
};

}  // namespace

std::vector<AttributeMacro> FindAttributeMacros(const std::string& headerPath,
                                                const std::vector<std::string>& includeFolders,
                                                std::vector<std::string>* filesRead) {
  return FindAttributeMacros(std::vector<std::string>{headerPath}, includeFolders, filesRead);
}

std::vector<AttributeMacro> FindAttributeMacros(const std::vector<std::string>& headerPaths,
                                                const std::vector<std::string>& includeFolders,
                                                std::vector<std::string>* filesRead) {
  ScannedFiles files;
  std::vector<AttributeMacro> macros;
  std::unordered_set<std::string> found;
  for (const std::string& headerPath : headerPaths) {
    MacroScan scan(headerPath, includeFolders, &files);
    for (AttributeMacro& macro : scan.Run())
      if (found.insert(macro.m_name).second) macros.push_back(std::move(macro));
    if (filesRead)
      filesRead->insert(filesRead->end(), scan.filesRead().begin(), scan.filesRead().end());
  }
  return macros;
}

}  // namespace tolvane
