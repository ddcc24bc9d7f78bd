/*
 * Holds EntryKey to one list of keys for the plan of a fixture header, reached by two routes: tags
 * from Universal Ctags and a header model read by libclang. Both tests turn their plan into sorted
 * keys and compare them with the same array, so the two readers must agree on spelling, down to
 * the spaces in parameter types.
 */
#include "as2/entry_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "as2/script_binding_reader.h"
#include "cpp/clang_reader.h"
#include "cpp/universal_ctags.h"
#include "process/test_support.h"
#include "process/tool_output.h"

namespace tolvane {
namespace {

// Every kind of entry the tree shows, and what Tolvane adds itself: the implicit copy
// constructor and assignment, opCmp made of < and ==, the casts of counted classes.
const char* const kGeoKeys[] = {
    "geo::Circle",
    "geo::Circle::Area() const",
    "geo::Circle::Circle()",
    "geo::Circle::opImplCast to geo::Shape",
    "geo::Circle::radius",
    "geo::Color",
    "geo::Color::kGreen",
    "geo::Color::kRed",
    "geo::Distance(const geo::Point &, const geo::Point &)",
    "geo::Point",
    "geo::Point::Length()",
    "geo::Point::Length() const",
    "geo::Point::Origin()",
    "geo::Point::Point(const geo::Point &)",
    "geo::Point::Point(float, float)",
    "geo::Point::Set(int)",
    "geo::Point::Set(int, const char *)",
    "geo::Point::opCmp",
    "geo::Point::operator++(int)",
    "geo::Point::operator+=(const geo::Point &)",
    "geo::Point::operator=(const geo::Point &)",
    "geo::Point::operator==(const geo::Point &) const",
    "geo::Point::s_count",
    "geo::Point::x",
    "geo::Point::y",
    "geo::Shape",
    "geo::Shape::Area() const",
    "geo::Shape::Shape()",
    "geo::Shape::opCast to geo::Circle",
    "geo::g_count",
    "geo::operator-(const geo::Point &, const geo::Point &)",
};

// Sorting takes the order of the plan's entries out of the comparison, but repeated keys stay, so
// two entries sharing a key would make the lists differ. The expected array is not sorted in code
// and has to be kept in byte order: capitals come before small letters, so opCmp stands before
// operator++.
std::vector<std::string> SortedKeys(const BindingPlan& plan) {
  std::vector<std::string> keys;
  for (const PlanEntry& entry : plan.m_entries) keys.push_back(EntryKey(entry, plan));
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Copied into strings so that the comparison goes by content, not by pointer.
std::vector<std::string> ExpectedKeys() {
  return std::vector<std::string>(std::begin(kGeoKeys), std::end(kGeoKeys));
}

std::string GeoHeader() { return Fixture("selection/geo.h"); }

TEST(EntryKey, KeysWhatEachEntryNamesInCppWithUniversalCtags) {
  std::string output;
  ASSERT_EQ(CaptureToolOutput(HelperProgram("uctags"), UniversalCtagsArguments(GeoHeader()),
                              &output),
            ToolOutput::kCaptured);
  EXPECT_EQ(SortedKeys(ReadBindingPlan(output, GeoHeader())), ExpectedKeys());
}

TEST(EntryKey, KeysTheSameWithLibclang) {
#ifndef TOLVANE_HAVE_LIBCLANG
  // This returns from the test, so in such a build the code below compiles but does not run.
  GTEST_SKIP() << "this build has no libclang";
#endif
  // A build with libclang must load its module beside the tests: not loading it fails here.
  ASSERT_TRUE(ClangReaderBuiltIn());
  ClangReading reading = ReadHeaderModelWithClang({GeoHeader()}, ClangOptions());
  // Checked before the keys, so that a failed reading shows its own message and not a long
  // mismatch of lists.
  ASSERT_EQ(reading.m_error, "");
  EXPECT_EQ(SortedKeys(PlanHeaderModel(reading.m_model, GeoHeader())), ExpectedKeys());
}

}  // namespace
}  // namespace tolvane
