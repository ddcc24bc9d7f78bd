#include "as2/object_kind.h"

#include "as2/special_members.h"
#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// How many bases deep a walk up a class's bases goes: not a limit of C++ but a guard
// against cycles. A class can reach itself through its bases as the tag generator
// reports them (both branches of an #if, a name it mistakes), and the walk must end
// then; real hierarchies stay well within it.
constexpr int kBaseDepthLimit = 16;

bool HasPublicMember(const HeaderModel& model, const CppClass& cls, const char* name) {
  for (const CppFunction* function : PublicFunctions(model, cls))
    if (function->m_name == name && !function->m_static &&
        ParseCppSignature(function->m_signature).m_parameters.empty())
      return true;
  return false;
}

// A base is named from the derived class's scope outward.
const CppClass* FindBase(const HeaderModel& model, const CppClass& cls, const std::string& base) {
  return model.FindClass(model.ResolveClass(base, cls.m_scope));
}

bool IsPolymorphicFrom(const HeaderModel& model, const CppClass& cls, int depth) {
  for (const CppFunction& function : cls.m_functions)
    if (function.m_virtual || function.m_pure) return true;
  if (depth > kBaseDepthLimit) return false;
  for (const std::string& base : cls.m_bases) {
    const CppClass* known = FindBase(model, cls, base);
    if (known && IsPolymorphicFrom(model, *known, depth + 1)) return true;
  }
  return false;
}

// What a base class forbids the implicit members of the classes derived from it.
struct Forbidden {
  bool m_copy = false;
  bool m_assignment = false;
  bool m_destruction = false;
};

// A derived class's implicit copy constructor, copy assignment or destructor is deleted
// when that of |cls| is deleted or private (a protected one serves it), or when |cls|
// declares a move member and no copy one; likewise for the bases of |cls|, unless
// |cls| declares its own.
Forbidden ForbiddenToDerived(const HeaderModel& model, const CppClass& cls, int depth) {
  Forbidden forbidden;
  bool movesDeclared = false, copyDeclared = false, assignmentDeclared = false;
  for (const CppFunction& function : cls.m_functions) {
    bool reachable = !function.m_deleted && function.m_access != Access::kPrivate;
    switch (ClassifyMember(function, cls)) {
      case SpecialMember::kDestructor:
        forbidden.m_destruction = forbidden.m_destruction || !reachable;
        break;
      case SpecialMember::kMoveConstructor:
      case SpecialMember::kMoveAssignment:
        movesDeclared = true;
        break;
      case SpecialMember::kCopyConstructor:
        copyDeclared = true;
        forbidden.m_copy = !reachable;
        break;
      case SpecialMember::kCopyAssignment:
        assignmentDeclared = true;
        forbidden.m_assignment = !reachable;
        break;
      case SpecialMember::kNone:
      case SpecialMember::kOtherConstructor:
        break;
    }
  }
  if (movesDeclared && !copyDeclared) forbidden.m_copy = true;
  if (movesDeclared && !assignmentDeclared) forbidden.m_assignment = true;
  if (depth > kBaseDepthLimit) return forbidden;
  for (const std::string& base : cls.m_bases) {
    const CppClass* known = FindBase(model, cls, base);
    if (!known) continue;
    Forbidden inherited = ForbiddenToDerived(model, *known, depth + 1);
    forbidden.m_copy = forbidden.m_copy || (inherited.m_copy && !copyDeclared);
    forbidden.m_assignment =
        forbidden.m_assignment || (inherited.m_assignment && !assignmentDeclared);
    forbidden.m_destruction = forbidden.m_destruction || inherited.m_destruction;
  }
  return forbidden;
}

// What the compiler answers of a class (clang reader), which weighs everything the
// header leaves unsaid: implicit and deleted members, bases and members declared
// elsewhere.
ObjectKindDecision DecideByTraits(const CppClassTraits& traits) {
  if (traits.m_polymorphic)
    return {true, ObjectKind::kUncountedReference, "it has virtual functions"};
  if (!traits.m_copyConstructible || !traits.m_copyAssignable)
    return {true, ObjectKind::kUncountedReference, "the compiler finds it cannot be copied"};
  if (!traits.m_destructible)
    return {true, ObjectKind::kUncountedReference, "the compiler finds it cannot be destroyed"};
  return {true, ObjectKind::kValue, "the compiler finds it can be copied and destroyed"};
}

}  // namespace

// Only the first base is followed: what a script calls must be reachable by the
// derived class's own member pointers without adjusting the object.
std::vector<const CppClass*> BaseChain(const HeaderModel& model, const CppClass& cls) {
  std::vector<const CppClass*> chain;
  for (const CppClass* current = &cls;
       current && chain.size() <= static_cast<size_t>(kBaseDepthLimit);
       current = FirstBase(model, *current))
    chain.push_back(current);
  return chain;
}

bool IsPolymorphic(const HeaderModel& model, const CppClass& cls) {
  return IsPolymorphicFrom(model, cls, 0);
}

const CppClass* FirstBase(const HeaderModel& model, const CppClass& cls) {
  return cls.m_bases.empty() || !cls.InheritsPublicly(0) ? nullptr
                                                         : FindBase(model, cls, cls.m_bases[0]);
}

std::vector<const CppFunction*> PublicFunctions(const HeaderModel& model, const CppClass& cls) {
  std::vector<const CppFunction*> functions;
  for (const CppClass* current : BaseChain(model, cls))
    for (const CppFunction& function : current->m_functions)
      if (function.m_access == Access::kPublic) functions.push_back(&function);
  return functions;
}

std::vector<const CppVariable*> PublicVariables(const HeaderModel& model, const CppClass& cls) {
  std::vector<const CppVariable*> variables;
  for (const CppClass* current : BaseChain(model, cls))
    for (const CppVariable& variable : current->m_variables)
      if (variable.m_access == Access::kPublic) variables.push_back(&variable);
  return variables;
}

ObjectKindDecision DecideObjectKind(const HeaderModel& model, const CppClass& cls) {
  ObjectKindDecision decision;
  if (cls.m_union) {
    decision.m_reason = "a union";
  } else if (cls.m_template) {
    decision.m_reason = "a class template: the engine registers concrete types only";
  } else if (cls.m_access != Access::kPublic) {
    decision.m_reason = "not public";
  } else if (cls.m_name.compare(0, 6, "__anon") == 0) {
    decision.m_reason = "unnamed";
  } else {
    decision.m_registered = true;
  }
  if (!decision.m_registered) return decision;

  SpecialMembers special = FindSpecialMembers(cls);
  // The implicit members of a class call those of its bases.
  for (const std::string& base : cls.m_bases) {
    const CppClass* known = FindBase(model, cls, base);
    if (!known) continue;
    Forbidden inherited = ForbiddenToDerived(model, *known, 1);
    if (inherited.m_copy && !special.m_copyConstructorDeclared) special.m_copyForbidden = true;
    if (inherited.m_assignment && !special.m_assignmentDeclared)
      special.m_assignmentForbidden = true;
    if (inherited.m_destruction) special.m_destructorHidden = true;
  }
  if (HasPublicMember(model, cls, "AddRef") && HasPublicMember(model, cls, "Release")) {
    decision.m_kind = ObjectKind::kCountedReference;
    decision.m_reason = "it counts its own references (AddRef, Release)";
  } else if (cls.m_traits) {
    decision = DecideByTraits(*cls.m_traits);
  } else if (IsPolymorphic(model, cls)) {
    decision.m_kind = ObjectKind::kUncountedReference;
    decision.m_reason = "it has virtual functions";
  } else if (special.m_copyForbidden || special.m_assignmentForbidden) {
    decision.m_kind = ObjectKind::kUncountedReference;
    decision.m_reason = "it cannot be copied";
  } else if (special.m_destructorHidden) {
    decision.m_kind = ObjectKind::kUncountedReference;
    decision.m_reason = "its destructor is not public";
  } else {
    decision.m_kind = ObjectKind::kValue;
    decision.m_reason = "it can be copied and has no virtual functions";
  }
  return decision;
}

const char* DescribeObjectKind(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::kValue:
      return "value type";
    case ObjectKind::kCountedReference:
      return "reference type, counted";
    case ObjectKind::kUncountedReference:
      return "reference type, not counted";
  }
  return "";
}

}  // namespace tolvane
