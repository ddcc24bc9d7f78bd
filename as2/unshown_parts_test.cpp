/*
 * Checks the exact reason UnshownParts gives for a class T, empty when the header shows it whole.
 * Each row carries a header as tag lines; the test reads it into a model, finds T and compares the
 * answer. One group of rows expects no reason, the other names the part that a different header
 * declares.
 */
#include "as2/unshown_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// A data member of |cls| of type |type|; private, since those count too.
std::string Member(const std::string& cls, const std::string& name, const std::string& type,
                   const std::string& more = "") {
  // |more| is appended to the tag as it is, so it must bring its own leading tab, as
  // "\tproperties:static" does.
  return Tag(
      name, "kind:member\tclass:" + cls + "\ttyperef:typename:" + type + "\taccess:private" + more);
}

struct UnshownCase {
  const char* what;
  std::string header;  // the class under test is named "T"
  const char* unshown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's description in
// place of the bytes of the struct.
void PrintTo(const UnshownCase& c, std::ostream* out) { *out << c.what; }

class UnshownPartsTable : public testing::TestWithParam<UnshownCase> {};

TEST_P(UnshownPartsTable, NamesWhatAnotherHeaderDeclares) {
  const UnshownCase& c = GetParam();
  HeaderModel model = ReadHeaderModel(c.header);
  const CppClass* cls = model.FindClass("T");
  ASSERT_NE(cls, nullptr);
  // The answers are kept by the address of a class, so they hold for one model only and each row
  // needs a new object.
  UnshownParts parts(model);
  EXPECT_EQ(parts.Of(*cls), c.unshown);
}

// T without bases; a row that needs a base writes its own tag for T instead.
const std::string kT = Tag("T", "kind:class");

// Other is declared by no tag, so those rows pass only because pointers, references and static
// members are let through before the type is looked up. In the last row T is still open when its
// member leads back to it, and so counts as shown.
INSTANTIATE_TEST_SUITE_P(
    Shown, UnshownPartsTable,
    testing::Values(
        UnshownCase{"an empty class", kT, ""},
        UnshownCase{"members of the engine's types",
                    kT + Member("T", "a", "int") + Member("T", "b", "const double") +
                        Member("T", "c", "std::string") + Member("T", "d", "std::uint8_t"),
                    ""},
        // A pointer or a reference copies, or forbids assignment, as the header shows.
        UnshownCase{"pointers and references to unknown types",
                    kT + Member("T", "a", "Other *") + Member("T", "b", "const Other &") +
                        Member("T", "c", "void (*)(int)"),
                    ""},
        UnshownCase{"an array and a bit-field",
                    kT + Member("T", "a", "float[4]") + Member("T", "b", "unsigned:3"), ""},
        UnshownCase{"a static member of an unknown type",
                    kT + Member("T", "a", "Other", "\tproperties:static"), ""},
        UnshownCase{"members of the header's enum, class and typedef",
                    Tag("Mode", "kind:enum") + Tag("Inner", "kind:struct") +
                        Tag("Count", "kind:typedef\ttyperef:typename:int") + kT +
                        Member("T", "a", "Mode") + Member("T", "b", "Inner") +
                        Member("T", "c", "Count"),
                    ""},
        UnshownCase{"a base of the header",
                    Tag("Base", "kind:struct") + Tag("T", "kind:class\tinherits:Base"), ""},
        // A misread header may put a class inside itself: the search ends.
        UnshownCase{"a class that holds itself", kT + Member("T", "self", "T"), ""}));

// The reason quotes a member's type as written, "Meter[2]" with its dimension, but for a typedef
// the type it stands for, Device and not Handle. For a class of the header with an unshown part it
// says only that it depends on another header, without the inner reason. Of the bases Base and
// Device the first is found, so the second is named.
INSTANTIATE_TEST_SUITE_P(
    Unshown, UnshownPartsTable,
    testing::Values(
        UnshownCase{"a base another header declares", Tag("T", "kind:class\tinherits:NonCopyable"),
                    "its base NonCopyable is declared in another header"},
        UnshownCase{"a second base another header declares",
                    Tag("Base", "kind:struct") + Tag("T", "kind:class\tinherits:Base,Device"),
                    "its base Device is declared in another header"},
        UnshownCase{"a member of an unknown type", kT + Member("T", "meter", "Meter"),
                    "its member meter is of type Meter, which another header declares"},
        UnshownCase{"a member of a library template", kT + Member("T", "items", "std::vector<int>"),
                    "its member items is of type std::vector<int>, which another header declares"},
        UnshownCase{"an array of an unknown type", kT + Member("T", "meters", "Meter[2]"),
                    "its member meters is of type Meter[2], which another header declares"},
        UnshownCase{"a typedef of an unknown type",
                    Tag("Handle", "kind:typedef\ttyperef:typename:Device") + kT +
                        Member("T", "h", "Handle"),
                    "its member h is of type Device, which another header declares"},
        UnshownCase{"a base of the header with a base it does not show",
                    Tag("Middle", "kind:class\tinherits:NonCopyable") +
                        Tag("T", "kind:class\tinherits:Middle"),
                    "its base Middle depends on another header"},
        UnshownCase{"a member of a class of the header that holds an unknown type",
                    Tag("Part", "kind:struct") + Member("Part", "m", "Meter") + kT +
                        Member("T", "part", "Part"),
                    "its member part (Part) depends on another header"}));

}  // namespace
}  // namespace tolvane
