#include "as2/value_layout.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "as2/script_type_mapping.h"
#include "as2/script_type_table.h"
#include "as2/special_members.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

enum class ByteClass : unsigned char { kPadding, kInteger, kFloat };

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

// Lays out fields one after another with their alignment, as the compiler does for a
// class without bases or bit-fields.
class LayoutBuilder {
 public:
  // |open| holds the classes whose layout the builders around this one are making.
  LayoutBuilder(const TypeMapper& types, std::vector<const CppClass*>& open)
      : m_types(types), m_open(open) {}

  // A class that holds itself, as a misread header may say, has no layout: it fails at
  // once instead of after every path down to the depth limit.
  bool AddClass(const CppClass& cls, int depth) {
    if (depth > 8 || !cls.m_bases.empty() || cls.m_layoutUnknown || IsOpen(m_open, cls))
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

  ValueLayout Finish() const {
    ValueLayout layout;
    layout.m_size = std::max<size_t>(1, AlignUp(m_offset, m_align));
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

  void Place(size_t size, size_t align, ByteClass byteClass) {
    m_offset = AlignUp(m_offset, align);
    if (m_bytes.size() < m_offset + size) m_bytes.resize(m_offset + size, ByteClass::kPadding);
    std::fill(m_bytes.begin() + m_offset, m_bytes.begin() + m_offset + size, byteClass);
    m_offset += size;
    m_align = std::max(m_align, align);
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
    if (const CppTypedef* alias = qualified.empty() ? nullptr : m_types.model().FindTypedef(qualified))
      return depth < 8 && AddRepeated(alias->m_type, alias->m_scope, count, depth + 1);
    if (const CppEnum* e = qualified.empty() ? nullptr : m_types.model().FindEnum(qualified)) {
      std::string underlying = e->m_underlyingType.empty() ? "int" : e->m_underlyingType;
      return AddRepeated(underlying, e->m_scope, count, depth + 1);
    }
    if (const CppClass* cls = qualified.empty() ? nullptr : m_types.model().FindClass(qualified)) {
      LayoutBuilder inner(m_types, m_open);
      if (!inner.AddClass(*cls, depth + 1)) return false;
      size_t size = AlignUp(inner.m_offset, inner.m_align);
      for (size_t i = 0; i < count; ++i) {
        m_offset = AlignUp(m_offset, inner.m_align);
        for (size_t b = 0; b < size; ++b)
          Place(1, 1, b < inner.m_bytes.size() ? inner.m_bytes[b] : ByteClass::kPadding);
        m_align = std::max(m_align, inner.m_align);
      }
      return true;
    }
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
};

// Standard library types that copy through code of their own.
bool IsNonTrivialLibraryType(const std::string& name) {
  static const char* const kTypes[] = {
      "std::string",        "std::wstring", "std::vector",     "std::map",
      "std::unordered_map", "std::set",     "std::unordered_set", "std::list",
      "std::deque",         "std::shared_ptr", "std::unique_ptr", "std::function"};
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
  ValueLayout layout = builder.AddClass(cls, 0) ? builder.Finish() : ValueLayout{};
  layout.m_nonTrivial = NonTrivialSearch(types).Find(cls, 0);
  return layout;
}

const char* RegisterHintFlag(RegisterHint hint) {
  switch (hint) {
    case RegisterHint::kAllInts: return "asOBJ_APP_CLASS_ALLINTS";
    case RegisterHint::kAllFloats: return "asOBJ_APP_CLASS_ALLFLOATS";
    default: return "0";
  }
}

}  // namespace tolvane
