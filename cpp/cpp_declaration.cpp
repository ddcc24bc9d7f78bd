#include "cpp/cpp_declaration.h"

#include <algorithm>
#include <cctype>

namespace tolvane {

namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

struct Token {
  std::string_view text;
  size_t start;
};

// Identifiers, "::", "&&" and single characters; blanks only separate.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    size_t start = i;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (IsIdentifierChar(c)) {
      while (i < text.size() && IsIdentifierChar(text[i])) ++i;
    } else if (text.compare(i, 2, "::") == 0 || text.compare(i, 2, "&&") == 0 ||
               text.compare(i, 3, "...") == 0) {
      i += text.compare(i, 3, "...") == 0 ? 3 : 2;
    } else {
      ++i;
    }
    tokens.push_back({text.substr(start, i - start), start});
  }
  return tokens;
}

// The words that build the fundamental types; their order in a declaration is free.
// Microsoft's sized integers count too: headers name them in the #if branch for its
// compiler, and the tag generator reads every branch.
bool IsFundamentalWord(std::string_view word) {
  static const char* const kWords[] = {"signed",  "unsigned", "short",    "long",     "int",
                                       "char",    "bool",     "float",    "double",   "void",
                                       "wchar_t", "char8_t",  "char16_t", "char32_t", "__int8",
                                       "__int16", "__int32",  "__int64"};
  for (const char* known : kWords)
    if (word == known) return true;
  return false;
}

bool IsElaborationWord(std::string_view word) {
  return word == "struct" || word == "class" || word == "enum" || word == "union" ||
         word == "typename";
}

// One spelling for each fundamental type: "long unsigned int" is "unsigned long",
// "unsigned __int64" "unsigned long long".
std::string FundamentalName(const std::vector<std::string_view>& words) {
  int longs = 0;
  bool isUnsigned = false, isSigned = false, isShort = false;
  std::string_view base;
  for (std::string_view word : words) {
    if (word == "long")
      ++longs;
    else if (word == "__int64")
      longs = 2;
    else if (word == "__int16")
      isShort = true;
    else if (word == "__int8")
      base = "char";
    else if (word == "unsigned")
      isUnsigned = true;
    else if (word == "signed")
      isSigned = true;
    else if (word == "short")
      isShort = true;
    else if (word != "int" && word != "__int32")
      base = word;
  }
  if (base == "char") return isUnsigned ? "unsigned char" : isSigned ? "signed char" : "char";
  if (base == "double" && longs > 0) return "long double";
  if (!base.empty()) return std::string(base);
  std::string size = isShort ? "short" : longs == 1 ? "long" : longs > 1 ? "long long" : "int";
  if (!isUnsigned) return size;
  return "unsigned " + (size == "int" ? std::string("int") : size);
}

// Scans |text| from |from| to the first of |stops| outside brackets and literals;
// returns the text's size when there is none.
size_t FindOutside(std::string_view text, size_t from, std::string_view stops) {
  int depth = 0;
  for (size_t i = from; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      i = LiteralEnd(text, i);
      continue;
    }
    if (depth == 0 && stops.find(c) != std::string_view::npos) return i;
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
  }
  return text.size();
}

// The comma that ends the parameter starting at |start| of a parameter list, or the
// list's size. Commas between template arguments ("std::map<int, int> m") do not end
// it; in a default value "<" and ">" compare, so they are read as angle brackets only
// before the parameter's "=".
size_t ParameterEnd(std::string_view list, size_t start) {
  int brackets = 0, angles = 0;
  bool inDefault = false;
  for (size_t i = start; i < list.size(); ++i) {
    char c = list[i];
    if (c == '"' || c == '\'') {
      i = LiteralEnd(list, i);
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++brackets;
    if ((c == ')' || c == ']' || c == '}') && brackets > 0) --brackets;
    if (brackets > 0) continue;
    if (c == '=' && angles == 0) inDefault = true;
    if (!inDefault && c == '<' && i > start &&
        (IsIdentifierChar(list[i - 1]) || list[i - 1] == ' '))
      ++angles;
    if (!inDefault && c == '>' && angles > 0) --angles;
    if (c == ',' && angles == 0) return i;
  }
  return list.size();
}

// The first "=" that starts a default value, not one of "==", "<=", ">=" or "!=".
size_t DefaultValueStart(std::string_view parameter) {
  for (size_t i = FindOutside(parameter, 0, "="); i < parameter.size();
       i = FindOutside(parameter, i + 1, "=")) {
    bool compared =
        (i + 1 < parameter.size() && parameter[i + 1] == '=') ||
        (i > 0 && std::string_view("<>!=").find(parameter[i - 1]) != std::string_view::npos);
    if (!compared) return i;
  }
  return std::string_view::npos;
}

// Splits "const std::string & prefix" into its type and its name. A last identifier is
// a name only when something before it already names a type: "const Point" is a type.
void SplitDeclarator(std::string_view declaration, CppParameter* parameter) {
  std::vector<Token> tokens = Tokenize(declaration);
  if (tokens.size() < 2 || !IsIdentifierStart(tokens.back().text[0]) ||
      IsFundamentalWord(tokens.back().text) || tokens.back().text == "const" ||
      tokens.back().text == "volatile" || tokens[tokens.size() - 2].text == "::") {
    parameter->m_type = std::string(Trim(declaration));
    return;
  }
  bool typeBefore = false;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    std::string_view word = tokens[i].text;
    if (word != "const" && word != "volatile" && !IsElaborationWord(word)) typeBefore = true;
  }
  if (!typeBefore) {
    parameter->m_type = std::string(Trim(declaration));
    return;
  }
  parameter->m_name = std::string(tokens.back().text);
  parameter->m_type = std::string(Trim(declaration.substr(0, tokens.back().start)));
}

}  // namespace

CppType ParseCppType(std::string_view text) {
  CppType type;
  std::vector<std::string_view> fundamentals;
  std::string named;
  size_t namedStart = 0;  // where the named type starts in |text|
  size_t wordsStart = std::string_view::npos, wordsEnd = 0;  // the type's words in |text|
  int templateDepth = 0;
  auto unsupported = [&type](CppType::Unsupported why) {
    if (type.m_unsupported == CppType::kSupported) type.m_unsupported = why;
  };
  for (const Token& token : Tokenize(text)) {
    std::string_view word = token.text;
    if (word == "<" || word == ">") {
      // Template arguments are part of the name; only their end matters here.
      templateDepth += word == "<" ? 1 : -1;
      unsupported(CppType::kTemplate);
      if (templateDepth == 0)
        named = std::string(text.substr(namedStart, token.start + 1 - namedStart));
    } else if (templateDepth > 0) {
      continue;
    } else if (word == "(") {
      type.m_unsupported = CppType::kFunctionPointer;
    } else if (word == "[") {
      unsupported(CppType::kArray);
    } else if (word == "const") {
      // A const after the pointer makes the pointer itself const: no matter to callers.
      if (!type.m_pointer) type.m_const = true;
    } else if (word == "volatile") {
      unsupported(CppType::kVolatile);
    } else if (word == "*") {
      if (type.m_pointer || type.m_reference != CppType::kNoReference)
        unsupported(CppType::kPointerToPointer);
      type.m_pointer = true;
    } else if (word == "&" || word == "&&") {
      type.m_reference = word == "&" ? CppType::kLValue : CppType::kRValue;
    } else if (IsFundamentalWord(word)) {
      fundamentals.push_back(word);
      wordsStart = std::min(wordsStart, token.start);
      wordsEnd = token.start + word.size();
    } else if (!IsElaborationWord(word) && !type.m_pointer &&
               type.m_reference == CppType::kNoReference) {
      if (named.empty()) namedStart = token.start;
      named += word;
      wordsStart = std::min(wordsStart, token.start);
      wordsEnd = token.start + word.size();
    }
  }
  if (!fundamentals.empty()) {
    // A word before a fundamental type, such as a macro the tag generator did not
    // expand ("EXPORT void"), makes a type no engine knows.
    if (!named.empty()) unsupported(CppType::kUnknownType);
    type.m_name = named.empty() ? FundamentalName(fundamentals)
                                : std::string(text.substr(wordsStart, wordsEnd - wordsStart));
  } else {
    type.m_name = named;
  }
  if (type.m_name.empty()) unsupported(CppType::kUnknownType);
  return type;
}

const char* DescribeUnsupported(CppType::Unsupported unsupported) {
  switch (unsupported) {
    case CppType::kSupported: return "";
    case CppType::kTemplate: return "a template";
    case CppType::kFunctionPointer: return "a function pointer";
    case CppType::kArray: return "an array";
    case CppType::kVolatile: return "volatile";
    case CppType::kPointerToPointer: return "a pointer to a pointer";
    case CppType::kUnknownType: return "an unknown type";
  }
  return "";
}

std::string SpellCppType(const CppType& type, const std::string& name) {
  std::string text = type.m_const ? "const " + name : name;
  if (type.m_pointer) text += " *";
  if (type.m_reference == CppType::kLValue) text += " &";
  if (type.m_reference == CppType::kRValue) text += " &&";
  return text;
}

CppSignature ParseCppSignature(std::string_view signature) {
  CppSignature parsed;
  size_t open = signature.find('(');
  if (open == std::string_view::npos) return parsed;
  size_t close = FindOutside(signature, open + 1, ")");
  std::string_view list = signature.substr(open + 1, close - open - 1);
  for (const Token& token : Tokenize(signature.substr(std::min(close + 1, signature.size())))) {
    if (token.text == "const") parsed.m_const = true;
    if (token.text == "&" || token.text == "&&") parsed.m_refQualified = true;
  }
  if (Trim(list).empty() || Trim(list) == "void") return parsed;
  for (size_t start = 0; start <= list.size();) {
    size_t comma = ParameterEnd(list, start);
    std::string_view text = Trim(list.substr(start, comma - start));
    start = comma + 1;
    if (text == "...") {
      parsed.m_variadic = true;
      continue;
    }
    CppParameter parameter;
    size_t equals = DefaultValueStart(text);
    if (equals != std::string_view::npos)
      parameter.m_defaultValue = std::string(Trim(text.substr(equals + 1)));
    std::string_view declaration = text.substr(0, equals);
    if (declaration.find('(') != std::string_view::npos)
      parameter.m_type = std::string(Trim(declaration));  // a function pointer keeps its name
    else
      SplitDeclarator(declaration, &parameter);
    parsed.m_parameters.push_back(std::move(parameter));
  }
  return parsed;
}

const CppSignature& CppSignatureCache::Parse(const std::string& signature) {
  auto found = m_parsed.find(signature);
  if (found == m_parsed.end())
    found = m_parsed.emplace(signature, ParseCppSignature(signature)).first;
  return found->second;
}

std::string OverloadTypes(const std::string& signature) {
  CppSignature parsed = ParseCppSignature(signature);
  std::string key = "(";
  for (const CppParameter& parameter : parsed.m_parameters) {
    CppType type = ParseCppType(parameter.m_type);
    key += SpellCppType(type, type.m_name) + ",";
  }
  return key + (parsed.m_const ? ") const" : ")");
}

bool IsIdentifier(std::string_view name) {
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
         std::all_of(name.begin(), name.end(), IsIdentifierChar);
}

size_t LiteralEnd(std::string_view text, size_t open) {
  size_t i = open + 1;
  for (; i < text.size() && text[i] != text[open]; ++i)
    if (text[i] == '\\') ++i;
  return i;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

}  // namespace tolvane
