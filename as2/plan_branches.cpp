#include "as2/plan_branches.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace tolvane {

namespace {

// Each text with its length before it: no two keys read alike.
void AppendPart(std::string* key, const std::string& part) {
  key->append(std::to_string(part.size())).append(":").append(part);
}

// What the file registers for |entry|, and where: the same key in both plans is the
// same call on the same platforms.
std::string EntryKey(const PlanEntry& entry) {
  std::string key;
  AppendPart(&key, entry.m_platforms.IsEverywhere() ? "" : entry.m_platforms.Condition());
  for (int number : {static_cast<int>(entry.m_kind), entry.m_class.m_index, entry.m_enum.m_index,
                     static_cast<int>(entry.m_object.m_wrapper), entry.m_object.m_castClass.m_index,
                     entry.m_object.m_objectFirst ? 1 : 0, entry.m_call.m_generic ? 1 : 0})
    AppendPart(&key, std::to_string(number));
  for (const std::string* part : {&entry.m_label, &entry.m_cppName, &entry.m_scriptNamespace,
                                  &entry.m_call.m_cppParameters, &entry.m_call.m_cppReturn})
    AppendPart(&key, *part);
  return key;
}

std::string LeftOutKey(const LeftOutEntry& entry) {
  std::string key;
  AppendPart(&key, entry.m_what);
  AppendPart(&key, entry.m_reason);
  return key;
}

// Positions of the keys of one plan's list, each taken once by a match in the other.
class KeyPositions {
 public:
  void Add(const std::string& key, size_t position) { m_positions[key].first.push_back(position); }

  // The first position of |key| not taken yet, which is taken now; none: -1.
  long Take(const std::string& key) {
    auto found = m_positions.find(key);
    if (found == m_positions.end()) return -1;
    auto& [positions, taken] = found->second;
    return taken < positions.size() ? static_cast<long>(positions[taken++]) : -1;
  }

 private:
  // Each key's positions in order, and how many of them are taken.
  std::unordered_map<std::string, std::pair<std::vector<size_t>, size_t>> m_positions;
};

class BranchMerger {
 public:
  BranchMerger(BindingPlan valuePlan, const BindingPlan& referencePlan)
      : m_plan(std::move(valuePlan)), m_reference(referencePlan) {
    for (size_t i = 0; i < m_plan.m_classes.size(); ++i)
      if (!m_plan.m_classes[i].m_unshown.empty()) {
        m_decided.emplace(m_plan.m_classes[i].m_cppName, ClassId{static_cast<int>(i)});
        m_decidedIds.push_back(ClassId{static_cast<int>(i)});
      }
    for (const BindingPlan* plan : {static_cast<const BindingPlan*>(&m_plan), &m_reference})
      for (const PlanEntry& entry : plan->m_entries)
        for (ClassId id : Involved(entry)) m_involvedIn[entry.m_description].insert(id);
  }

  BindingPlan Merge() {
    MergeEntries();
    MergeLeftOut();
    m_plan.m_needsString = m_plan.m_needsString || m_reference.m_needsString;
    return std::move(m_plan);
  }

 private:
  // The classes whose kind the compiler decides that |entry| belongs to or names.
  std::vector<ClassId> Involved(const PlanEntry& entry) const {
    std::set<ClassId> involved;
    if (entry.m_class.Valid()) AddDecided(m_plan.ClassOf(entry.m_class).m_cppName, &involved);
    for (const std::string& mention : entry.m_mentions) AddDecided(mention, &involved);
    return {involved.begin(), involved.end()};
  }

  void AddDecided(const std::string& cppName, std::set<ClassId>* classes) const {
    auto found = m_decided.find(cppName);
    if (found != m_decided.end()) classes->insert(found->second);
  }

  // What an entry of one plan only holds for: the classes it involves; every class whose
  // kind the compiler decides if it names none, as it must depend on one.
  std::vector<ClassId> Deciding(const PlanEntry& entry) const {
    std::vector<ClassId> involved = Involved(entry);
    return involved.empty() ? m_decidedIds : involved;
  }

  static std::vector<KindCondition> Conditions(const std::vector<ClassId>& classes, bool value) {
    std::vector<KindCondition> conditions;
    for (ClassId id : classes) conditions.push_back(KindCondition{id, value});
    return conditions;
  }

  // An entry of one plan only holds where the classes it involves are what they were
  // there: each of its types is written as its own class's kind has it, so an entry
  // both plans make is the same in every mix of kinds.
  void MergeEntries() {
    KeyPositions inReference;
    for (size_t i = 0; i < m_reference.m_entries.size(); ++i)
      inReference.Add(EntryKey(m_reference.m_entries[i]), i);
    std::vector<bool> valueMatched(m_plan.m_entries.size(), false);
    std::vector<bool> referenceMatched(m_reference.m_entries.size(), false);
    for (size_t i = 0; i < m_plan.m_entries.size(); ++i) {
      PlanEntry& entry = m_plan.m_entries[i];
      long match = inReference.Take(EntryKey(entry));
      valueMatched[i] = match >= 0;
      if (match >= 0)
        referenceMatched[static_cast<size_t>(match)] = true;
      else
        entry.m_onlyIf = Conditions(Deciding(entry), true);
    }
    // The entries both plans make come in the same order in each; between two of them,
    // what each plan makes alone.
    std::vector<PlanEntry> merged;
    merged.reserve(m_plan.m_entries.size() + m_reference.m_entries.size());
    size_t i = 0, j = 0;
    while (i < m_plan.m_entries.size() || j < m_reference.m_entries.size()) {
      std::vector<PlanEntry> values, references;
      for (; i < m_plan.m_entries.size() && !valueMatched[i]; ++i)
        values.push_back(std::move(m_plan.m_entries[i]));
      for (; j < m_reference.m_entries.size() && !referenceMatched[j]; ++j) {
        references.push_back(m_reference.m_entries[j]);
        references.back().m_onlyIf = Conditions(Deciding(references.back()), false);
      }
      MergeGap(std::move(values), std::move(references), &merged);
      if (i < m_plan.m_entries.size()) merged.push_back(std::move(m_plan.m_entries[i++]));
      if (j < m_reference.m_entries.size()) ++j;
    }
    m_plan.m_entries = std::move(merged);
  }

  // Puts what each plan makes alone between the same two entries in tree order: each
  // declaration's entry of the reference plan after its entry of the value plan, an
  // entry the value plan lacks before those that follow it there, and the members of a
  // class before what is outside classes.
  static void MergeGap(std::vector<PlanEntry> values, std::vector<PlanEntry> references,
                       std::vector<PlanEntry>* merged) {
    KeyPositions byDescription;
    for (size_t i = 0; i < values.size(); ++i) byDescription.Add(values[i].m_description, i);
    std::vector<PlanEntry> gap;
    size_t next = 0;
    for (PlanEntry& reference : references) {
      long twin = byDescription.Take(reference.m_description);
      for (; twin >= 0 && next <= static_cast<size_t>(twin); ++next)
        gap.push_back(std::move(values[next]));
      gap.push_back(std::move(reference));
    }
    for (; next < values.size(); ++next) gap.push_back(std::move(values[next]));
    std::stable_partition(gap.begin(), gap.end(),
                          [](const PlanEntry& entry) { return entry.m_class.Valid(); });
    for (PlanEntry& entry : gap) merged->push_back(std::move(entry));
  }

  // A reason one plan gives alone holds where the classes it depends on have that plan's
  // kinds: those an entry of the same declaration involves in either plan, else those
  // the reason names, else every class whose kind the compiler decides.
  std::string Conditional(const LeftOutEntry& entry, bool value) const {
    std::set<ClassId> classes;
    auto found = m_involvedIn.find(entry.m_what);
    if (found != m_involvedIn.end()) classes = found->second;
    for (size_t start = 0; classes.empty() && start < entry.m_reason.size();) {
      size_t end = start;
      while (end < entry.m_reason.size() && IsNameCharacter(entry.m_reason[end])) ++end;
      if (end > start) AddDecided(entry.m_reason.substr(start, end - start), &classes);
      start = end + 1;
    }
    std::vector<ClassId> ids(classes.begin(), classes.end());
    return DescribeConditions(Conditions(ids.empty() ? m_decidedIds : ids, value), m_plan) + ", " +
           entry.m_reason;
  }

  static bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
  }

  // A reason only the reference plan gives follows what the value plan says of the same
  // declaration, if it says anything.
  void MergeLeftOut() {
    KeyPositions inReference;
    for (size_t i = 0; i < m_reference.m_leftOut.size(); ++i)
      inReference.Add(LeftOutKey(m_reference.m_leftOut[i]), i);
    std::vector<bool> matched(m_reference.m_leftOut.size(), false);
    std::unordered_map<std::string, size_t> lastOf;  // the value plan's last reason by what
    for (size_t i = 0; i < m_plan.m_leftOut.size(); ++i) {
      LeftOutEntry& entry = m_plan.m_leftOut[i];
      lastOf[entry.m_what] = i + 1;
      long match = inReference.Take(LeftOutKey(entry));
      if (match >= 0)
        matched[static_cast<size_t>(match)] = true;
      else
        entry.m_reason = Conditional(entry, true);
    }
    std::vector<std::vector<LeftOutEntry>> after(m_plan.m_leftOut.size() + 1);
    for (size_t i = 0; i < m_reference.m_leftOut.size(); ++i) {
      if (matched[i]) continue;
      const LeftOutEntry& only = m_reference.m_leftOut[i];
      auto last = lastOf.find(only.m_what);
      after[last == lastOf.end() ? m_plan.m_leftOut.size() : last->second].push_back(
          LeftOutEntry{only.m_what, Conditional(only, false), only.m_header});
    }
    std::vector<LeftOutEntry> merged;
    for (size_t i = 0; i <= m_plan.m_leftOut.size(); ++i) {
      if (i > 0) merged.push_back(std::move(m_plan.m_leftOut[i - 1]));
      for (LeftOutEntry& entry : after[i]) merged.push_back(std::move(entry));
    }
    m_plan.m_leftOut = std::move(merged);
  }

  BindingPlan m_plan;
  const BindingPlan& m_reference;
  // The classes whose kind the compiler decides, by C++ name and in the plan's order.
  std::unordered_map<std::string, ClassId> m_decided;
  std::vector<ClassId> m_decidedIds;
  std::map<std::string, std::set<ClassId>> m_involvedIn;  // by an entry's description
};

std::string Subjects(const std::vector<std::string>& names, const char* kind) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text +
         (names.size() == 1 ? std::string(" is a ") + kind : std::string(" are ") + kind + "s");
}

}  // namespace

BindingPlan MergeBranches(BindingPlan valuePlan, const BindingPlan& referencePlan) {
  return BranchMerger(std::move(valuePlan), referencePlan).Merge();
}

std::string DescribeConditions(const std::vector<KindCondition>& conditions,
                               const BindingPlan& plan) {
  std::vector<std::string> values, references;
  for (const KindCondition& condition : conditions)
    (condition.m_value ? values : references).push_back(plan.ClassOf(condition.m_class).m_cppName);
  std::string text = "if ";
  if (!values.empty()) text += Subjects(values, "value type");
  if (!values.empty() && !references.empty()) text += " and ";
  if (!references.empty()) text += Subjects(references, "reference type");
  return text;
}

std::string DescribeClassKind(const ClassPlan& cls) {
  if (!cls.m_unshown.empty())
    return "value type, or reference type, not counted: the compiler decides";
  return DescribeObjectKind(cls.m_kind);
}

}  // namespace tolvane
