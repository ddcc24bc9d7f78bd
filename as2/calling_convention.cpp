#include "as2/calling_convention.h"

#include <string>

#include "as2/value_layout.h"

namespace tolvane {

namespace {

bool IsData(PlanEntry::Kind kind) {
  return kind == PlanEntry::kProperty || kind == PlanEntry::kStaticProperty ||
         kind == PlanEntry::kVariable;
}

}  // namespace

// Native calls on x86-64 System V cannot pass by value a trivially copyable class whose
// halves need both kinds of register, nor one over 16 bytes, nor one whose layout the
// header does not show; a class that copies through code of its own goes by address
// everywhere. A type that a wrapper converts (Conversion) is converted in a generic
// wrapper, which every platform calls alike. A data member or variable is registered by its offset
// or address, which no calling convention is part of.
bool ChooseCallingConvention(PlanningState& state, PlanEntry* entry) {
  if (IsData(entry->m_kind)) return true;
  for (const std::string& name : entry->m_valueClasses) {
    ClassId id = state.FindClass(name);
    if (!id.Valid()) continue;
    const ValueLayout& layout = state.m_plan.ClassOf(id).m_layout;
    bool inMemory = layout.m_nonTrivial;  // every platform passes these by address
    if (layout.m_hint == RegisterHint::kMixed || (!inMemory && layout.m_size > 16) ||
        (!inMemory && layout.m_hint == RegisterHint::kUnknown))
      entry->m_call.m_generic = true;
  }
  bool converts = entry->m_call.m_returnConversion != Conversion::kNone;
  for (const PlanParameter& parameter : entry->m_call.m_parameters)
    converts = converts || parameter.m_conversion != Conversion::kNone;
  if (converts) entry->m_call.m_generic = true;
  if (entry->m_call.m_generic && entry->m_call.m_autoHandles) {
    state.LeaveOut(entry->m_description,
                   converts ? "a wrapper converts its types through the generic calling "
                              "convention, and it passes a counted handle, which needs the "
                              "native one"
                            : "it passes a value type that needs the generic calling "
                              "convention, and a counted handle, which needs the native one");
    return false;
  }
  return true;
}

}  // namespace tolvane
