// The libraries installed here, each read whole as one set: the reader must come through
// every header and give what the compiler gives (compared with a program compiled
// against the same headers).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cpp/clang_reader.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Every header under |folder|, in a fixed order.
std::vector<std::string> HeadersUnder(const std::string& folder) {
  std::vector<std::string> headers;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".hpp"))
      headers.push_back(entry.path().string());
  }
  // Directory iteration has no specified order, and the order of a set's headers could otherwise
  // differ between machines.
  std::sort(headers.begin(), headers.end());
  return headers;
}

// Checks only that the reading itself succeeded. Diagnostics are left to the caller, and only the
// Box2D test demands that there are none.
ClangReading ReadLibrary(const std::string& folder) {
  ClangReading reading = ReadHeaderModelWithClang(HeadersUnder(folder), ClangOptions());
  EXPECT_EQ(reading.m_error, "");
  return reading;
}

// The reference points into the model, so the reading must outlive it. A missing class throws,
// which GoogleTest reports as a failure of that test, instead of leaving a null pointer to follow.
const CppClass& ClassOf(const HeaderModel& model, const std::string& name) {
  const CppClass* cls = model.FindClass(name);
  if (!cls) throw std::runtime_error(name + " is not in the model");
  return *cls;
}

// Offsets are in bits and in the order of declaration. Variables without one are skipped, such as
// static members, which have no place in the object.
std::vector<size_t> BitOffsets(const CppClass& cls) {
  std::vector<size_t> offsets;
  for (const CppVariable& variable : cls.m_variables)
    if (variable.m_bitOffset) offsets.push_back(*variable.m_bitOffset);
  return offsets;
}

// Copy construction, copy assignment, destruction and polymorphism, as one text.
std::string TraitsText(const CppClass& cls) {
  // Traits that were never answered read differently from a class that allows nothing, which gives
  // an empty text. Each word but the last carries its own blank, so "copy assign destroy " ends in
  // one.
  if (!cls.m_traits) return "unknown";
  const CppClassTraits& t = *cls.m_traits;
  return std::string(t.m_copyConstructible ? "copy " : "") + (t.m_copyAssignable ? "assign " : "") +
         (t.m_destructible ? "destroy " : "") + (t.m_polymorphic ? "polymorphic" : "");
}

const CppVariable& VariableOf(const CppClass& cls, const std::string& name) {
  for (const CppVariable& variable : cls.m_variables)
    if (variable.m_name == name) return variable;
  throw std::runtime_error(cls.m_name + "::" + name + " is not in the model");
}

long long EnumeratorValue(const HeaderModel& model, const std::string& e, const std::string& name) {
  const CppEnum* found = model.FindEnum(e);
  if (!found) throw std::runtime_error(e + " is not in the model");
  auto at = std::find(found->m_enumerators.begin(), found->m_enumerators.end(), name);
  // Names and values are parallel lists, matched by position. Enums inside templates have names
  // but no values, so the sizes are compared before the value is indexed.
  if (at == found->m_enumerators.end() || found->m_values.size() != found->m_enumerators.size())
    throw std::runtime_error(e + "::" + name + " has no value in the model");
  return found->m_values[static_cast<size_t>(at - found->m_enumerators.begin())];
}

TEST(ClangReaderOnLibraries, ReadsSfmlWhole) {
  // The libraries are optional on a machine, so a missing folder skips the test instead of failing
  // it.
  if (!fs::is_directory("/usr/include/SFML")) GTEST_SKIP() << "not installed";
  ClangReading reading = ReadLibrary("/usr/include/SFML");
  const HeaderModel& model = reading.m_model;
  const CppClass& color = ClassOf(model, "sf::Color");
  EXPECT_EQ(color.m_size, 4u);
  EXPECT_EQ(color.m_alignment, 1u);
  // Four one-byte channels follow one another, 8 bits apart; the static colors such as
  // sf::Color::Black add no offsets.
  EXPECT_EQ(BitOffsets(color), (std::vector<size_t>{0, 8, 16, 24}));
  EXPECT_EQ(VariableOf(color, "r").m_canonicalType, "unsigned char");
  EXPECT_EQ(TraitsText(color), "copy assign destroy ");
  EXPECT_EQ(ClassOf(model, "sf::Time").m_size, 8u);
  // The field is declared through SFML's own integer typedef, and the canonical type must see
  // through it to the built-in one.
  EXPECT_EQ(VariableOf(ClassOf(model, "sf::Time"), "m_microseconds").m_canonicalType, "long long");
  EXPECT_EQ(ClassOf(model, "sf::Transform").m_size, 64u);
  // Sizes like this one hold for the installed release and the platform's pointer width, so either
  // may require new numbers.
  EXPECT_EQ(ClassOf(model, "sf::Window").m_size, 48u);
  EXPECT_EQ(TraitsText(ClassOf(model, "sf::Window")), "destroy polymorphic");  // sf::NonCopyable
  EXPECT_EQ(TraitsText(ClassOf(model, "sf::Sound")), "copy assign destroy polymorphic");
  // A template is found by its bare name. Only the flag is checked, because the model gives no
  // size to a class that depends on parameters.
  EXPECT_TRUE(ClassOf(model, "sf::Vector2").m_template);
  EXPECT_EQ(EnumeratorValue(model, "sf::Keyboard::Key", "Escape"), 36);
  EXPECT_EQ(EnumeratorValue(model, "sf::Keyboard::Key", "KeyCount"), 101);
}

TEST(ClangReaderOnLibraries, ReadsBox2dWhole) {
  if (!fs::is_directory("/usr/include/box2d")) GTEST_SKIP() << "not installed";
  ClangReading reading = ReadLibrary("/usr/include/box2d");
  EXPECT_TRUE(reading.m_diagnostics.empty());
  const HeaderModel& model = reading.m_model;
  const CppClass& vec = ClassOf(model, "b2Vec2");
  EXPECT_EQ(vec.m_size, 8u);
  EXPECT_EQ(BitOffsets(vec), (std::vector<size_t>{0, 32}));
  EXPECT_EQ(ClassOf(model, "b2Body").m_size, 184u);
  // The questions are asked from global scope, where private members cannot be reached, so copying
  // and destroying count as not allowed. Assignment remains.
  EXPECT_EQ(TraitsText(ClassOf(model, "b2Body")), "assign ");  // private constructors and destructor
  // No object of an abstract class can be constructed, so "copy" is missing even though nothing
  // forbids assigning or destroying through the base.
  EXPECT_EQ(TraitsText(ClassOf(model, "b2Shape")), "assign destroy polymorphic");  // abstract
  EXPECT_EQ(EnumeratorValue(model, "b2BodyType", "b2_dynamicBody"), 2);
}

TEST(ClangReaderOnLibraries, ReadsTheAngelScriptAddOnsWhole) {
  if (!fs::is_directory("/usr/include/angelscript")) GTEST_SKIP() << "not installed";
  ClangReading reading = ReadLibrary("/usr/include/angelscript");
  const HeaderModel& model = reading.m_model;
  EXPECT_EQ(ClassOf(model, "CScriptHandle").m_size, 16u);
  EXPECT_EQ(TraitsText(ClassOf(model, "CScriptHandle")), "copy assign destroy ");
  EXPECT_EQ(ClassOf(model, "CScriptArray").m_size, 40u);
  // Polymorphic, yet neither copied nor destroyed from outside the class, so "destroy" must not be
  // inferred from a class having virtual functions.
  EXPECT_EQ(TraitsText(ClassOf(model, "CScriptArray")), "assign polymorphic");
}

}  // namespace
}  // namespace tolvane
