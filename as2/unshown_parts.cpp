/*
 * Walks a class's bases and then its non-static data members and returns the first one that needs
 * another header, as a phrase for a message. Of keeps the answers and guards against cycles,
 * Search does the walk, and MemberType looks through arrays and typedefs and goes back to Of for a
 * class held by value.
 */
#include "as2/unshown_parts.h"

#include <algorithm>

#include "as2/script_type_table.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// How many typedefs deep a member's type is followed: a guard against typedefs that a
// misread header makes name each other.
constexpr int kTypedefDepthLimit = 8;

// "int[4]" and the bit-field "unsigned:3" hold their element's type.
std::string ElementType(const std::string& typeText) {
  std::string text = typeText.substr(0, typeText.find('['));
  size_t colon = text.find(':');
  // "unsigned:3" becomes "unsigned", while a text with "::", such as "std::uint8_t", keeps its
  // colons.
  if (colon != std::string::npos && text.find("::") == std::string::npos) text.erase(colon);
  return text;
}

}  // namespace

const std::string& UnshownParts::Of(const CppClass& cls) {
  auto known = m_answers.find(&cls);
  if (known != m_answers.end()) return known->second;
  static const std::string kShown;
  if (std::find(m_open.begin(), m_open.end(), &cls) != m_open.end()) return kShown;
  m_open.push_back(&cls);
  std::string found = Search(cls);
  m_open.pop_back();
  // The search may have added answers for nested classes and so invalidated |known|; references to
  // the map's elements outlive a rehash, so the returned one stays good.
  return m_answers.emplace(&cls, std::move(found)).first->second;
}

std::string UnshownParts::Search(const CppClass& cls) {
  for (const std::string& base : cls.m_bases) {
    const CppClass* known =
        m_model.FindClass(m_model.Resolve(base, cls.m_scope, HeaderModel::Names::kClasses));
    if (!known) return "its base " + base + " is declared in another header";
    if (!Of(*known).empty()) return "its base " + base + " depends on another header";
  }
  for (const CppVariable& variable : cls.m_variables) {
    // A static member is no part of the object, so copying does not touch it.
    if (variable.m_static) continue;
    std::string why = MemberType(variable.m_type, cls.QualifiedName(), 0);
    if (!why.empty()) return "its member " + variable.m_name + " " + why;
  }
  return {};
}

std::string UnshownParts::MemberType(const std::string& typeText, const std::string& scope,
                                     int depth) {
  CppType type = ParseCppType(ElementType(typeText));
  // A pointer or a reference copies, or forbids assignment, whatever it points to.
  if (type.m_pointer || type.m_reference != CppType::kNoReference ||
      type.m_unsupported == CppType::kFunctionPointer)
    return {};
  std::string qualified = m_types.Resolve(type.m_name, scope);
  // An alias is resolved in the scope that declares it. Depth starts at 0, so eight typedefs are
  // followed and a ninth counts as shown.
  if (const CppTypedef* alias = qualified.empty() ? nullptr : m_model.FindTypedef(qualified))
    return depth < kTypedefDepthLimit ? MemberType(alias->m_type, alias->m_scope, depth + 1)
                                      : std::string();
  if (!qualified.empty() && m_model.FindEnum(qualified)) return {};
  if (const CppClass* member = qualified.empty() ? nullptr : m_model.FindClass(qualified))
    return Of(*member).empty() ? std::string() : "(" + typeText + ") depends on another header";
  if (type.m_unsupported == CppType::kSupported && FindScriptType(type.m_name)) return {};
  return "is of type " + typeText + ", which another header declares";
}

}  // namespace tolvane
