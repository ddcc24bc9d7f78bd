#include "as2/value_layout.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "as2/script_type_mapping.h"
#include "as2/script_type_table.h"
#include "as2/special_members.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// In this order a byte that two members share (in a union) takes the greater class:
// the convention makes a half integer where any of its bytes is.
enum class ByteClass : unsigned char { kPadding, kFloat, kInteger };

// Whether |cls| is among |open|, the classes being laid out or searched around it.
bool IsOpen(const std::vector<const CppClass*>& open, const CppClass& cls) {
  return std::find(open.begin(), open.end(), &cls) != open.end();
}

// How many elements the array type |text| holds, every dimension counted ("int[2][3]":
// 6), its dimensions cut off; 1 for a type that is no array. 0 when a dimension is not
// a plain number ("char[]", as Universal Ctags writes "char[2*3]"), or when the array
// holds more elements than a layout counts one by one.
size_t ElementCount(std::string* text) {
  constexpr size_t kMostElements = size_t{1} << 20;
  size_t bracket = text->find('[');
  if (bracket == std::string::npos) return 1;
  size_t count = 1;
  for (size_t open = bracket; open < text->size(); ++open) {
    size_t close = text->find(']', open);
    if ((*text)[open] != '[' || close == std::string::npos || close == open + 1) return 0;
    std::string digits = text->substr(open + 1, close - open - 1);
    if (digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    count *= std::strtoul(digits.c_str(), nullptr, 10);
    if (count == 0 || count > kMostElements) return 0;
    open = close;
  }
  text->erase(bracket);
  return count;
}

// The width of a bit-field's type as the model writes it ("unsigned int:3"); none for
// a type that is no bit-field.
std::optional<size_t> BitFieldWidth(const std::string& type) {
  size_t colon = type.rfind(':');
  if (colon == std::string::npos || colon == 0 || type[colon - 1] == ':' ||
      colon + 1 == type.size() ||
      type.find_first_not_of("0123456789", colon + 1) != std::string::npos)
    return std::nullopt;
  return std::strtoul(type.c_str() + colon + 1, nullptr, 10);
}

// Whether the compiler told where each data member of |cls| lies, and nothing in the
// object is left out of the model.
bool HasCompilerLayout(const CppClass& cls) {
  if (cls.m_size == 0 || cls.m_alignment == 0 || cls.m_hiddenStorage) return false;
  return std::all_of(cls.m_variables.begin(), cls.m_variables.end(),
                     [](const CppVariable& v) { return v.m_static || v.m_bitOffset; });
}

// Whether objects of |cls| begin with a pointer to its virtual functions.
bool IsDynamic(const CppClass& cls) {
  if (cls.m_traits) return cls.m_traits->m_polymorphic;
  return std::any_of(cls.m_functions.begin(), cls.m_functions.end(),
                     [](const CppFunction& f) { return f.m_virtual || f.m_pure; });
}

// Lays out a class: from the header, fields one after another with their alignment, as
// the compiler does for a class without bases or bit-fields; or, where the compiler
// told, each field where it said.
class LayoutBuilder {
 public:
  // |open| holds the classes whose layout the builders around this one are making.
  LayoutBuilder(const TypeMapper& types, std::vector<const CppClass*>& open)
      : m_types(types), m_open(open) {}

  // Either layout of |cls|: the compiler's where the model has it. Its size and
  // alignment in |size| and |align|.
  bool AddAnyClass(const CppClass& cls, int depth, size_t* size, size_t* align) {
    if (HasCompilerLayout(cls)) {
      *size = cls.m_size;
      *align = cls.m_alignment;
      return AddCompilerClass(cls, depth);
    }
    bool laidOut = AddClass(cls, depth);
    *size = AlignUp(m_offset, m_align);
    *align = m_align;
    return laidOut;
  }

  // A class that holds itself, as a misread header may say, has no layout: it fails at
  // once instead of after every path down to the depth limit.
  bool AddClass(const CppClass& cls, int depth) {
    if (depth > 8 || !cls.m_bases.empty() || cls.m_layoutUnknown || cls.m_hiddenStorage ||
        IsOpen(m_open, cls))
      return false;
    m_open.push_back(&cls);
    bool laidOut = true;
    for (const CppVariable& variable : cls.m_variables)
      if (!variable.m_static && !AddField(variable.m_type, cls.QualifiedName(), depth)) {
        laidOut = false;
        break;
      }
    m_open.pop_back();
    return laidOut;
  }

  // Under the Itanium C++ ABI one base that is not virtual lies at the start of a class
  // without virtual functions, empty or not; libclang 16 tells no offsets of bases, so
  // a class of several is not laid out.
  bool AddCompilerClass(const CppClass& cls, int depth) {
    m_exact = true;
    bool dynamic = IsDynamic(cls);
    if (depth > 8 || cls.m_bases.size() > 1 || (dynamic && !cls.m_bases.empty()) ||
        IsOpen(m_open, cls))
      return false;
    if (dynamic) Place(8, 8, ByteClass::kInteger);
    m_open.push_back(&cls);
    bool laidOut = cls.m_bases.empty() || AddBase(cls, depth);
    for (size_t i = 0; laidOut && i < cls.m_variables.size(); ++i)
      if (!cls.m_variables[i].m_static) laidOut = AddCompilerField(cls.m_variables[i], cls, depth);
    m_open.pop_back();
    // Bytes past the compiler's size show that a size told by a type's name was wrong.
    return laidOut && m_bytes.size() <= cls.m_size;
  }

  ValueLayout Finish(size_t size) const {
    ValueLayout layout;
    layout.m_size = std::max<size_t>(1, size);
    bool allFloat = true, allInteger = true;
    for (ByteClass c : m_bytes) {
      allFloat = allFloat && c != ByteClass::kInteger;
      allInteger = allInteger && c != ByteClass::kFloat;
    }
    // Over 16 bytes the class goes in memory; a hint would make the engine pass it in
    // registers all the same.
    if (layout.m_size > 16)
      layout.m_hint = RegisterHint::kNone;
    else if (allInteger)
      layout.m_hint = RegisterHint::kAllInts;
    else if (allFloat)
      layout.m_hint = RegisterHint::kAllFloats;
    else
      layout.m_hint = HalvesAgree(layout.m_size) ? RegisterHint::kAllInts : RegisterHint::kMixed;
    return layout;
  }

 private:
  static size_t AlignUp(size_t value, size_t align) { return (value + align - 1) / align * align; }

  // Within one eight-byte half an integer byte makes the whole half integer: a small
  // class of an int and a float travels in one integer register.
  bool HalvesAgree(size_t size) const {
    bool integerHalf[2] = {false, size <= 8};
    for (size_t i = 0; i < m_bytes.size() && i < 16; ++i)
      if (m_bytes[i] == ByteClass::kInteger) integerHalf[i / 8] = true;
    return integerHalf[0] && integerHalf[1];
  }

  // Where the compiler placed the field, no alignment guessed from its type moves it: a
  // packed class places fields where their alignment would not.
  void Align(size_t align) {
    if (!m_exact) m_offset = AlignUp(m_offset, align);
    m_align = std::max(m_align, align);
  }

  void Place(size_t size, size_t align, ByteClass byteClass) {
    Align(align);
    Mark(m_offset, m_offset + size, byteClass);
    m_offset += size;
  }

  void Mark(size_t begin, size_t end, ByteClass byteClass) {
    if (m_bytes.size() < end) m_bytes.resize(end, ByteClass::kPadding);
    for (size_t b = begin; b < end; ++b) m_bytes[b] = std::max(m_bytes[b], byteClass);
  }

  bool AddBase(const CppClass& cls, int depth) {
    const HeaderModel& model = m_types.model();
    const CppClass* base = model.FindClass(model.ResolveClass(cls.m_bases[0], cls.m_scope));
    m_offset = 0;
    return base && AddNested(*base, 1, depth);
  }

  // A bit-field covers the bytes its bits lie in, in an integer register.
  bool AddCompilerField(const CppVariable& variable, const CppClass& cls, int depth) {
    const std::string& type =
        variable.m_canonicalType.empty() ? variable.m_type : variable.m_canonicalType;
    size_t bit = *variable.m_bitOffset;
    if (std::optional<size_t> width = BitFieldWidth(type)) {
      Mark(bit / 8, (bit + *width + 7) / 8, ByteClass::kInteger);
      return true;
    }
    m_offset = bit / 8;
    return AddField(type, cls.QualifiedName(), depth);
  }

  // |count| objects of |cls| one after another from the current offset.
  bool AddNested(const CppClass& cls, size_t count, int depth) {
    LayoutBuilder inner(m_types, m_open);
    size_t size = 0, align = 1;
    if (!inner.AddAnyClass(cls, depth + 1, &size, &align)) return false;
    for (size_t i = 0; i < count; ++i) {
      Align(align);
      for (size_t b = 0; b < size; ++b)
        Place(1, 1, b < inner.m_bytes.size() ? inner.m_bytes[b] : ByteClass::kPadding);
    }
    return true;
  }

  bool AddField(const std::string& typeText, const std::string& scope, int depth) {
    std::string text = typeText;
    size_t count = ElementCount(&text);
    if (count == 0) return false;
    CppType type = ParseCppType(text);
    if (type.m_unsupported != CppType::kSupported) return false;
    if (type.m_pointer || type.m_reference != CppType::kNoReference) {
      for (size_t i = 0; i < count; ++i) Place(8, 8, ByteClass::kInteger);
      return true;
    }
    std::string qualified = m_types.Resolve(type.m_name, scope);
    if (const CppTypedef* alias =
            qualified.empty() ? nullptr : m_types.model().FindTypedef(qualified))
      return depth < 8 && AddRepeated(alias->m_type, alias->m_scope, count, depth + 1);
    if (const CppEnum* e = qualified.empty() ? nullptr : m_types.model().FindEnum(qualified)) {
      std::string underlying = e->m_underlyingType.empty() ? "int" : e->m_underlyingType;
      return AddRepeated(underlying, e->m_scope, count, depth + 1);
    }
    if (const CppClass* cls = qualified.empty() ? nullptr : m_types.model().FindClass(qualified))
      return AddNested(*cls, count, depth);
    const ScriptTypeRow* primitive = FindScriptType(type.m_name);
    if (!primitive || primitive->m_register == RegisterClass::kNone) return false;
    ByteClass byteClass =
        primitive->m_register == RegisterClass::kFloat ? ByteClass::kFloat : ByteClass::kInteger;
    for (size_t i = 0; i < count; ++i) Place(primitive->m_size, primitive->m_size, byteClass);
    return true;
  }

  bool AddRepeated(const std::string& typeText, const std::string& scope, size_t count, int depth) {
    for (size_t i = 0; i < count; ++i)
      if (!AddField(typeText, scope, depth)) return false;
    return true;
  }

  const TypeMapper& m_types;
  std::vector<const CppClass*>& m_open;
  std::vector<ByteClass> m_bytes;
  size_t m_offset = 0;
  size_t m_align = 1;
  bool m_exact = false;  // fields lie where the compiler said
};

// Standard library types that copy through code of their own.
bool IsNonTrivialLibraryType(const std::string& name) {
  static const char* const kTypes[] = {"std::string",        "std::wstring",       "std::vector",
                                       "std::map",           "std::unordered_map", "std::set",
                                       "std::unordered_set", "std::list",          "std::deque",
                                       "std::shared_ptr",    "std::unique_ptr",    "std::function"};
  std::string bare = name.substr(0, name.find('<'));
  return std::find(std::begin(kTypes), std::end(kTypes), bare) != std::end(kTypes);
}

// Whether a class copies or destroys through code of its own, or holds by value a
// member that does, down to the depth limit. A class is searched once for each depth it
// is met at, and not again inside itself: a class of many members of one class, or one
// that a misread header nests in itself, would otherwise be searched once per path.
class NonTrivialSearch {
 public:
  explicit NonTrivialSearch(const TypeMapper& types) : m_types(types) {}

  bool Find(const CppClass& cls, int depth) {
    if (depth > 8 || IsOpen(m_open, cls)) return false;
    auto key = std::make_pair(&cls, depth);
    auto known = m_answers.find(key);
    if (known != m_answers.end()) return known->second;
    m_open.push_back(&cls);
    bool found = Search(cls, depth);
    m_open.pop_back();
    if (depth > 0) m_answers.emplace(key, found);
    return found;
  }

 private:
  bool Search(const CppClass& cls, int depth) {
    SpecialMembers special = FindSpecialMembers(cls);
    if (special.m_copyUserProvided || special.m_destructorUserProvided) return true;
    for (const CppVariable& variable : cls.m_variables) {
      if (variable.m_static) continue;
      CppType type = ParseCppType(variable.m_type.substr(0, variable.m_type.find('[')));
      if (type.m_pointer || type.m_reference != CppType::kNoReference) continue;
      if (IsNonTrivialLibraryType(type.m_name)) return true;
      std::string qualified = m_types.model().ResolveClass(type.m_name, cls.QualifiedName());
      const CppClass* member = qualified.empty() ? nullptr : m_types.model().FindClass(qualified);
      if (member && Find(*member, depth + 1)) return true;
    }
    return false;
  }

  const TypeMapper& m_types;
  std::vector<const CppClass*> m_open;  // the classes searched around the current one
  std::map<std::pair<const CppClass*, int>, bool> m_answers;
};

}  // namespace

ValueLayout ComputeValueLayout(const TypeMapper& types, const CppClass& cls) {
  std::vector<const CppClass*> open;
  LayoutBuilder builder(types, open);
  size_t size = 0, align = 1;
  ValueLayout layout =
      builder.AddAnyClass(cls, 0, &size, &align) ? builder.Finish(size) : ValueLayout{};
  layout.m_compilerLayout = layout.m_hint != RegisterHint::kUnknown && HasCompilerLayout(cls);
  layout.m_nonTrivial = NonTrivialSearch(types).Find(cls, 0);
  return layout;
}

const char* RegisterHintFlag(RegisterHint hint) {
  switch (hint) {
    case RegisterHint::kAllInts:
      return "asOBJ_APP_CLASS_ALLINTS";
    case RegisterHint::kAllFloats:
      return "asOBJ_APP_CLASS_ALLFLOATS";
    default:
      return "0";
  }
}

}  // namespace tolvane
