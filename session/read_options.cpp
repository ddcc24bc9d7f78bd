/*
 * Supplies the reader choice, the checks on user input and the translation to libclang's options.
 * The checks look at form alone and return a message for the user, or an empty string when the
 * input fits.
 */
#include "session/read_options.h"

#include <cctype>

#include "cpp/clang_reader.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

Reader DefaultReader() { return ClangReaderBuiltIn() ? Reader::kClang : Reader::kUniversalCtags; }

const char* ReaderName(Reader reader) { return reader == Reader::kClang ? "clang" : "uctags"; }

std::string CheckDefine(const std::string& define) {
  // Without '=' the find gives npos and substr keeps the whole text; "B=1 + 2" is judged by "B"
  // alone.
  if (IsIdentifier(std::string_view(define).substr(0, define.find('=')))) return std::string();
  return "'" + define + "' does not begin with a macro name (NAME or NAME=VALUE)";
}

std::string CheckStandard(const std::string& standard) {
  std::string::size_type plus = standard.find("++");
  // "gnu++20" has plus == 3 and size 7, so exactly two characters follow the "++". Letters pass as
  // well as digits, which lets "c++2b" through.
  bool fit = plus != std::string::npos && standard.size() == plus + 4 &&
             (standard.compare(0, plus, "c") == 0 || standard.compare(0, plus, "gnu") == 0) &&
             std::isalnum(static_cast<unsigned char>(standard[plus + 2])) &&
             std::isalnum(static_cast<unsigned char>(standard[plus + 3]));
  return fit ? std::string() : "'" + standard + "' is no C++ standard (c++17, gnu++20, ...)";
}

Reader ReadOptions::reader() const { return m_reader ? *m_reader : DefaultReader(); }

ClangOptions ReadOptions::ForClang() const {
  ClangOptions clang;
  clang.m_includeDirs = m_preprocessor.m_includeFolders;
  clang.m_defines = m_preprocessor.m_defines;
  clang.m_standard = m_standard;
  clang.m_buildDir = m_buildPath;
  return clang;
}

}  // namespace tolvane
