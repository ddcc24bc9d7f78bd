// Selection decisions as the tests of selection files and of the session spell them.
#ifndef TOLVANE_SESSION_SELECTION_TEST_SUPPORT_H_
#define TOLVANE_SESSION_SELECTION_TEST_SUPPORT_H_

#include <ostream>
#include <string>

#include "session/selection_file.h"

namespace tolvane {

inline SelectionDecision Untick(const std::string& key) {
  return {SelectionDecision::kUntick, key, std::string()};
}

inline SelectionDecision Label(const std::string& key, const std::string& label) {
  return {SelectionDecision::kLabel, key, label};
}

// How GoogleTest shows a decision: as its file line.
inline void PrintTo(const SelectionDecision& decision, std::ostream* out) {
  *out << (decision.m_kind == SelectionDecision::kUntick ? "untick " : "label ") << decision.m_key;
  if (decision.m_kind == SelectionDecision::kLabel) *out << " => " << decision.m_label;
}

}  // namespace tolvane

#endif  // TOLVANE_SESSION_SELECTION_TEST_SUPPORT_H_
