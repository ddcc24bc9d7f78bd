#ifndef TOLVANE_AS2_VALUE_LAYOUT_H_
#define TOLVANE_AS2_VALUE_LAYOUT_H_

#include <cstddef>
#include <string>

#include "cpp/header_model.h"

namespace tolvane {

class TypeMapper;

// Which registers the x86-64 System V convention passes a small value type in. The
// engine must be told when they are all integer or all float registers
// (asOBJ_APP_CLASS_ALLINTS, asOBJ_APP_CLASS_ALLFLOATS); it cannot pass a type that
// needs both. Types over 16 bytes go in memory, where no hint matters.
enum class RegisterHint {
  kNone,  // passed in memory, or no hint needed
  kAllInts,
  kAllFloats,
  kMixed,    // small, and its eight-byte halves need both kinds of register
  kUnknown,  // a member of a type whose layout the header does not tell
};

// The layout of a value type worked out from the data members the header declares
// (private ones too), as the 64-bit Linux ABI lays them out: where they lie as the
// compiler said when the model has it, else from sizes the types' names tell.
struct ValueLayout {
  RegisterHint m_hint = RegisterHint::kUnknown;
  size_t m_size = 0;  // bytes; 0 when unknown
  // The header shows that copying or destroying the class runs code (a destructor or
  // copy constructor of its own, or a member such as std::string), so every platform
  // passes it in memory, whatever its layout.
  bool m_nonTrivial = false;
  // The compiler's offsets placed the members, as the clang reader gives them, in place
  // of sizes guessed from the header's types.
  bool m_compilerLayout = false;
};

ValueLayout ComputeValueLayout(const TypeMapper& types, const CppClass& cls);

// "asOBJ_APP_CLASS_ALLFLOATS", or "0" for no hint.
const char* RegisterHintFlag(RegisterHint hint);

}  // namespace tolvane

#endif  // TOLVANE_AS2_VALUE_LAYOUT_H_
