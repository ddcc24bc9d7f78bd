/*
 * Checks which C++ default values survive into a script declaration, and in what spelling. Each
 * table row names a C++ parameter type, a default value and the expected script text. The Defaults
 * helper maps the type with a real TypeMapper over a small model of namespace geo, then passes the
 * result to ScriptDefaultValue, so a row exercises the type mapping as well as the value rules.
 */
#include "as2/script_default_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// namespace geo { enum Color { kRed, kGreen, in }; enum class Mode { kFast };
//                 class Shed { ... AddRef, Release ... }; struct Point {}; }
class Defaults {
 public:
  // The table tells the mapper what is registered: Color and Mode as enums, Shed as a counted
  // reference type, Point as a value type. A header type missing from it would not map, and Of
  // would report that.
  Defaults()
      : m_model(ReadHeaderModel(
            Tag("geo", "kind:namespace") + Tag("Color", "kind:enum\tnamespace:geo") +
            Tag("kRed", "kind:enumerator\tenum:geo::Color\taccess:public") +
            Tag("kGreen", "kind:enumerator\tenum:geo::Color\taccess:public") +
            Tag("in", "kind:enumerator\tenum:geo::Color\taccess:public") +
            Tag("Mode", "kind:enum\tnamespace:geo\tproperties:scopedenum") +
            Tag("kFast", "kind:enumerator\tenum:geo::Mode\taccess:public") +
            Tag("Shed", "kind:class\tnamespace:geo") + Tag("Point", "kind:struct\tnamespace:geo"))),
        m_mapper(m_model, {{"geo::Color", {true, ObjectKind::kValue, false}},
                           {"geo::Mode", {true, ObjectKind::kValue, false}},
                           {"geo::Shed", {false, ObjectKind::kCountedReference, false}},
                           {"geo::Point", {false, ObjectKind::kValue, false}}}) {}

  // The default |value| of a parameter of C++ type |type| in namespace geo, for a
  // declaration registered in |scriptNamespace|.
  std::optional<std::string> Of(const std::string& type, const std::string& value,
                                const std::string& scriptNamespace = "geo") const {
    // Names are always looked up from inside geo, so "Color" and "geo::Color" mean the same enum;
    // |scriptNamespace| changes only how the result is spelled.
    MappedType mapped = m_mapper.Map(type, "geo", TypeUse::kParameter, scriptNamespace);
    // An unmapped type would also end in an empty result, so without this check a row expecting a
    // dropped value could pass for the wrong reason.
    EXPECT_TRUE(mapped.Mapped()) << type;
    return ScriptDefaultValue(value, mapped, m_model, scriptNamespace);
  }

 private:
  // Members are initialized in the order they are declared, and the mapper is built from the
  // model, so the model must stay first.
  HeaderModel m_model;
  TypeMapper m_mapper;
};

struct DefaultCase {
  const char* type;
  const char* value;
  const char* script;  // null: dropped
};

// GoogleTest finds this through the namespace of DefaultCase and shows a failing row as "int =
// 010" rather than as raw bytes.
void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.type << " = " << c.value; }

class ScriptDefaultValueTable : public testing::TestWithParam<DefaultCase> {};

TEST_P(ScriptDefaultValueTable, KeepsWhatScriptsParseAlikeAndDropsTheRest) {
  const DefaultCase& c = GetParam();
  // A fresh helper for each row, so no row sees type mappings remembered from another.
  std::optional<std::string> script = Defaults().Of(c.type, c.value);
  // The null check comes first because a std::string cannot be made from a null pointer.
  if (c.script)
    EXPECT_EQ(script, std::optional<std::string>(c.script));
  else
    EXPECT_EQ(script, std::nullopt);
}

// The sign is taken off first, then the suffix letters, then each character is checked. "0xffu"
// loses only the u, since f is a hex digit there. "0x" is too short to count as hex, so its x is
// refused as a decimal character. "2.0f" is a well-formed number but a floating one, which an
// integer parameter does not take. A lone "0" is not caught by the leading zero rule, which needs
// a second character.
INSTANTIATE_TEST_SUITE_P(
    Integers, ScriptDefaultValueTable,
    testing::Values(DefaultCase{"int", "1", "1"}, DefaultCase{"int", "0", "0"},
                    DefaultCase{"int", "-1", "-1"}, DefaultCase{"int", "+5", "5"},
                    // Scripts know no integer suffixes.
                    DefaultCase{"int", "42u", "42"}, DefaultCase{"unsigned long", "42UL", "42"},
                    DefaultCase{"long long", "10ll", "10"}, DefaultCase{"short", "7", "7"},
                    DefaultCase{"int", "0x1F", "0x1F"}, DefaultCase{"int", "-0x10", "-0x10"},
                    DefaultCase{"unsigned", "0xffu", "0xff"},
                    // Scripts read a leading zero as decimal; C++ reads octal.
                    DefaultCase{"int", "010", nullptr}, DefaultCase{"int", "-0755", nullptr},
                    DefaultCase{"int", "1.5", nullptr}, DefaultCase{"int", "1e3", nullptr},
                    DefaultCase{"int", "2.0f", nullptr}, DefaultCase{"int", "'a'", nullptr},
                    DefaultCase{"int", "1 + 2", nullptr}, DefaultCase{"int", "INT_MAX", nullptr},
                    DefaultCase{"int", "sizeof(int)", nullptr},
                    DefaultCase{"int", "1'000", nullptr}, DefaultCase{"int", "0b101", nullptr},
                    DefaultCase{"int", "0x", nullptr}, DefaultCase{"int", "0xG", nullptr},
                    DefaultCase{"int", "-", nullptr}, DefaultCase{"int", "", nullptr}));

// A trailing f is kept only after a point or an exponent, so "2.0f" stays and "1f" is dropped,
// while the L of "1.0L" is cut off as a suffix. "010.5" passes because the point makes it floating
// and so decimal in both languages; "010" would be octal in C++. "e5" fails because an exponent
// needs something before it. "const double &" maps to "const double &in", which is reduced to
// "double" before the rules are chosen.
INSTANTIATE_TEST_SUITE_P(
    Floats, ScriptDefaultValueTable,
    testing::Values(DefaultCase{"float", "2.0f", "2.0f"}, DefaultCase{"float", "1.5F", "1.5F"},
                    DefaultCase{"float", "1.5e-3f", "1.5e-3f"}, DefaultCase{"float", "1", "1"},
                    DefaultCase{"float", "-0.5", "-0.5"}, DefaultCase{"double", ".5", ".5"},
                    DefaultCase{"double", "2.", "2."}, DefaultCase{"double", "1e3", "1e3"},
                    DefaultCase{"double", "1E+2", "1E+2"}, DefaultCase{"double", "1.0L", "1.0"},
                    DefaultCase{"double", "010.5", "010.5"}, DefaultCase{"double", "010", nullptr},
                    DefaultCase{"double", "NAN", nullptr},
                    DefaultCase{"double", "1.0 / 3", nullptr}, DefaultCase{"float", "e5", nullptr},
                    DefaultCase{"float", "1f", nullptr},
                    DefaultCase{"const double &", "0.25", "0.25"}));

// Only the two exact words pass; "1" is dropped although C++ would convert it.
INSTANTIATE_TEST_SUITE_P(Bools, ScriptDefaultValueTable,
                         testing::Values(DefaultCase{"bool", "true", "true"},
                                         DefaultCase{"bool", "false", "false"},
                                         DefaultCase{"bool", "1", nullptr},
                                         DefaultCase{"bool", "TRUE", nullptr},
                                         DefaultCase{"bool", "!false", nullptr}));

// In "\x41g" the g ends the hex digits after two, which is allowed; "\x414" has three and is
// dropped. "\0" passes before another escape, but in "\012" an octal digit follows it. A quote
// inside the body means a second literal, and a backslash just before the last quote means the
// literal never closes. The prefixed literals fail because they do not begin with a quote.
INSTANTIATE_TEST_SUITE_P(
    Strings, ScriptDefaultValueTable,
    testing::Values(DefaultCase{"const std::string &", "\"p\"", "\"p\""},
                    DefaultCase{"std::string", "\"\"", "\"\""},
                    DefaultCase{"const std::string &", "\"a,b\"", "\"a,b\""},
                    DefaultCase{"const std::string &", "\"a\\\"b\"", "\"a\\\"b\""},
                    DefaultCase{"const std::string &", "\"it's\"", "\"it's\""},
                    // Escapes both languages read alike.
                    DefaultCase{"const std::string &", "\"a\\tb\\n\\\\\"", "\"a\\tb\\n\\\\\""},
                    DefaultCase{"const std::string &", "\"\\x41g\\0\\'\\r\"",
                                "\"\\x41g\\0\\'\\r\""},
                    // Escapes scripts read otherwise or not at all.
                    DefaultCase{"const std::string &", "\"a\\ab\"", nullptr},
                    DefaultCase{"const std::string &", "\"\\101\"", nullptr},
                    DefaultCase{"const std::string &", "\"\\012\"", nullptr},
                    DefaultCase{"const std::string &", "\"a\\?\"", nullptr},
                    DefaultCase{"const std::string &", "\"\\v\\f\\b\"", nullptr},
                    DefaultCase{"const std::string &", "\"\\x414\"", nullptr},
                    // Two literals side by side, prefixed literals and other expressions.
                    DefaultCase{"const std::string &", "\"a\" \"b\"", nullptr},
                    DefaultCase{"const std::string &", "\"a\"\"b\"", nullptr},
                    DefaultCase{"const std::string &", "u8\"x\"", nullptr},
                    DefaultCase{"const std::string &", "L\"x\"", nullptr},
                    DefaultCase{"const std::string &", "std::string()", nullptr},
                    DefaultCase{"const std::string &", "\"unterminated", nullptr},
                    DefaultCase{"const std::string &", "\"", nullptr},
                    DefaultCase{"const std::string &", "\"a\\\"", nullptr}));

// A qualifier must be the enum's full name or its tail after "::", so both "Color::" and
// "geo::Color::" fit geo::Color while "Other::" and "Mode::" do not. The result is "Color::kRed"
// however the default was written, because the declaration is registered in geo, the enum's own
// scope.
INSTANTIATE_TEST_SUITE_P(Enumerators, ScriptDefaultValueTable,
                         testing::Values(DefaultCase{"Color", "kRed", "Color::kRed"},
                                         DefaultCase{"Color", "Color::kGreen", "Color::kGreen"},
                                         DefaultCase{"Color", "geo::Color::kRed", "Color::kRed"},
                                         DefaultCase{"geo::Color", "kGreen", "Color::kGreen"},
                                         DefaultCase{"Color", "kBlue", nullptr},
                                         // Scripts reserve the word, so it is not registered.
                                         DefaultCase{"Color", "Color::in", nullptr},
                                         DefaultCase{"Color", "Other::kRed", nullptr},
                                         DefaultCase{"Color", "Mode::kFast", nullptr},
                                         DefaultCase{"Color", "0", nullptr},
                                         DefaultCase{"Color", "static_cast<Color>(1)", nullptr},
                                         DefaultCase{"Mode", "Mode::kFast", "Mode::kFast"},
                                         DefaultCase{"Mode", "geo::Mode::kFast", "Mode::kFast"},
                                         // A scoped enumerator needs its enum's name.
                                         DefaultCase{"Mode", "kFast", nullptr}));

// Handles are handled before the number rules, so "0" becomes "null" here and not "0". Objects
// have no rule of their own, so their defaults are dropped, even an empty "{}".
INSTANTIATE_TEST_SUITE_P(HandlesAndObjects, ScriptDefaultValueTable,
                         testing::Values(DefaultCase{"Shed *", "nullptr", "null"},
                                         DefaultCase{"Shed *", "NULL", "null"},
                                         DefaultCase{"Shed *", "0", "null"},
                                         DefaultCase{"Shed *", "&g_shed", nullptr},
                                         DefaultCase{"const Point &", "Point()", nullptr},
                                         DefaultCase{"const Point &", "{}", nullptr},
                                         DefaultCase{"Point", "Point{1, 2}", nullptr}));

// The scope is left out only when the namespace equals it exactly: neither the global namespace
// nor geo::Point, which lies inside geo, is enough to shorten geo::Color or geo::Mode.
TEST(ScriptDefaultValue, QualifiesEnumeratorsForTheNamespaceOfTheDeclaration) {
  Defaults defaults;
  EXPECT_EQ(defaults.Of("Color", "kRed", ""), std::optional<std::string>("geo::Color::kRed"));
  EXPECT_EQ(defaults.Of("Mode", "Mode::kFast", "geo::Point"),
            std::optional<std::string>("geo::Mode::kFast"));
}

}  // namespace
}  // namespace tolvane
