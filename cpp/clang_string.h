#ifndef TOLVANE_CPP_CLANG_STRING_H_
#define TOLVANE_CPP_CLANG_STRING_H_

#include <clang-c/CXString.h>

#include <string>

namespace tolvane {

// The text of a string libclang hands over, which it then frees.
inline std::string TakeString(CXString text) {
  const char* characters = clang_getCString(text);
  std::string copy = characters ? characters : "";
  clang_disposeString(text);
  return copy;
}

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_STRING_H_
