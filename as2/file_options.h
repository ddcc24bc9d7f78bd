#ifndef TOLVANE_AS2_FILE_OPTIONS_H_
#define TOLVANE_AS2_FILE_OPTIONS_H_

#include <string>

namespace tolvane {

// What the caller chooses of the AngelScript 2 file.
struct As2FileOptions {
  std::string m_functionName;  // empty: RegisterFunctionName of the header
  std::string m_include;       // what follows "#include "; empty: the header's name in quotes
  const char* m_lineEnd = "\r\n";
};

}  // namespace tolvane

#endif  // TOLVANE_AS2_FILE_OPTIONS_H_
