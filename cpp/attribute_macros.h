#ifndef TOLVANE_CPP_ATTRIBUTE_MACROS_H_
#define TOLVANE_CPP_ATTRIBUTE_MACROS_H_

#include <string>
#include <vector>

namespace tolvane {

// The export and attribute macros a header uses ("SFML_GRAPHICS_API", "B2_API",
// "SFML_DEPRECATED"): object-like macros whose every definition, in any branch of #if,
// is empty, an attribute ("__attribute__((...))", "__declspec(...)", "[[...]]") or
// another such macro. Universal Ctags does not expand them, so it reads
// "SFML_SYSTEM_API Time" as a type, or misses a declaration; told each as empty, it reads
// what the compiler reads, less the attributes.
//
// One of them: its name, and whether a definition marks what follows deprecated
// ("__attribute__ ((deprecated))", "[[deprecated(...)]]", "__declspec(deprecated)"), which
// the reader of the header must still be told.
struct AttributeMacro {
  std::string m_name;
  bool m_deprecated = false;

  bool operator==(const AttributeMacro& other) const {
    return m_name == other.m_name && m_deprecated == other.m_deprecated;
  }
};

// Looks in |headerPath| and in the headers of its own library that it includes, down to
// a few levels: "x.h" beside the including file, <lib/x.h> in |includeFolders| or in a
// folder above the header that holds "lib" on the header's own path (so
// <SFML/Config.hpp> from /usr/include/SFML/Graphics/Color.hpp, but never <string.h>).
// Returns those the header itself uses outside directives, in the order they are first
// defined. A file that cannot be read adds nothing. Adds to |filesRead|, when given, the
// path of each file read, the header's first, made absolute.
std::vector<AttributeMacro> FindAttributeMacros(const std::string& headerPath,
                                                const std::vector<std::string>& includeFolders,
                                                std::vector<std::string>* filesRead = nullptr);

// The same for each of a set's headers in turn, each macro once, as the first header
// that uses it finds it. The files the headers share are read once; |filesRead| still
// gets each header's files in turn, as if each had been read for it.
std::vector<AttributeMacro> FindAttributeMacros(const std::vector<std::string>& headerPaths,
                                                const std::vector<std::string>& includeFolders,
                                                std::vector<std::string>* filesRead = nullptr);

}  // namespace tolvane

#endif  // TOLVANE_CPP_ATTRIBUTE_MACROS_H_
