/*
 * Works out which of a class's copy, move, assignment and destructor members are declared and
 * usable, reading each member's name and signature text. FindSpecialMembers passes the functions
 * of a class one by one to ClassifyMember, which parses a signature only when the name alone
 * doesn't settle the case, and collects the answers as flags. The effect of move members is
 * applied after that loop, so it doesn't depend on the order of declaration.
 */
#include "as2/special_members.h"

#include "cpp/cpp_declaration.h"

namespace tolvane {

namespace {

// Whether |type| names |cls| itself, as its members spell it: "Point", "geo::Point".
bool NamesClass(const CppType& type, const CppClass& cls) {
  const std::string& name = type.m_name;
  if (name == cls.m_name || name == cls.QualifiedName() || name == "::" + cls.QualifiedName())
    return true;
  // Accepts a qualified spelling that ends in the class name: for "a::Point" the comparison starts
  // at 8 - 5 - 2 = 1 and finds "::Point". The size test keeps that subtraction from wrapping
  // around.
  return name.size() > cls.m_name.size() + 2 &&
         name.compare(name.size() - cls.m_name.size() - 2, std::string::npos, "::" + cls.m_name) ==
             0;
}

// The reference kind of the single parameter of a copy or move member, or none.
CppType::Reference SelfParameter(const CppFunction& function, const CppClass& cls, bool* isSelf) {
  *isSelf = false;
  // A parameter that names the class spells its name: most signatures need no parsing.
  if (function.m_signature.find(cls.m_name) == std::string::npos) return CppType::kNoReference;
  CppSignature signature = ParseCppSignature(function.m_signature);
  if (signature.m_parameters.empty()) return CppType::kNoReference;
  // Point(const Point &, int n = 0) is still a copy constructor, but a second parameter without a
  // default rules that out.
  for (size_t i = 1; i < signature.m_parameters.size(); ++i)
    if (signature.m_parameters[i].m_defaultValue.empty()) return CppType::kNoReference;
  CppType type = ParseCppType(signature.m_parameters[0].m_type);
  *isSelf = NamesClass(type, cls) && !type.m_pointer;
  // Means something only when *isSelf is true; a class taken by value then gives kNoReference.
  return type.m_reference;
}

// A defaulted member counts as usable; only access and deletion matter.
bool Usable(const CppFunction& function) {
  return function.m_access == Access::kPublic && !function.m_deleted;
}

}  // namespace

bool IsDestructorName(const std::string& functionName, const std::string& className) {
  // Equal sizes mean the name has at least one character, so index 0 exists even for an empty
  // class name.
  return functionName.size() == className.size() + 1 && functionName[0] == '~' &&
         functionName.compare(1, std::string::npos, className) == 0;
}

SpecialMember ClassifyMember(const CppFunction& function, const CppClass& cls) {
  if (IsDestructorName(function.m_name, cls.m_name)) return SpecialMember::kDestructor;
  bool constructor = function.m_name == cls.m_name;
  // The name is compared with a blank before the "=", the spelling expected from the header model.
  if (!constructor && function.m_name != "operator =") return SpecialMember::kNone;
  bool isSelf = false;
  CppType::Reference reference = SelfParameter(function, cls, &isSelf);
  if (!isSelf) return constructor ? SpecialMember::kOtherConstructor : SpecialMember::kNone;
  if (reference == CppType::kRValue)
    return constructor ? SpecialMember::kMoveConstructor : SpecialMember::kMoveAssignment;
  // Assignment by value, operator =(Point), is a copy assignment in C++, so the reference kind
  // matters only for constructors from here on.
  if (!constructor) return SpecialMember::kCopyAssignment;
  // "Point(Point)" copies nothing: C++ rejects it as a copy constructor.
  return reference == CppType::kLValue ? SpecialMember::kCopyConstructor
                                       : SpecialMember::kOtherConstructor;
}

SpecialMembers FindSpecialMembers(const CppClass& cls) {
  SpecialMembers members;
  bool movesDeclared = false, copyAssignmentDeclared = false;
  for (const CppFunction& function : cls.m_functions) {
    // Tested outside the switch because an assignment from another type is classified as kNone and
    // would be missed there.
    if (function.m_name == "operator =" && function.m_access == Access::kPublic)
      members.m_publicAssignmentDeclared = true;
    switch (ClassifyMember(function, cls)) {
      case SpecialMember::kNone:
        break;
      case SpecialMember::kOtherConstructor:
        members.m_declaresConstructor = true;
        break;
      case SpecialMember::kCopyConstructor:
        members.m_declaresConstructor = true;
        members.m_copyConstructorDeclared = Usable(function);
        members.m_copyForbidden = !Usable(function);
        // A member written "= default" is declared but not user-provided, so it leaves the
        // implicit counterpart in use.
        members.m_copyUserProvided = !function.m_defaulted && !function.m_deleted;
        break;
      case SpecialMember::kMoveConstructor:
        members.m_declaresConstructor = true;
        movesDeclared = true;
        break;
      case SpecialMember::kCopyAssignment:
        copyAssignmentDeclared = true;
        members.m_assignmentDeclared = Usable(function);
        members.m_assignmentForbidden = !Usable(function);
        members.m_assignmentUserProvided = !function.m_defaulted && !function.m_deleted;
        break;
      case SpecialMember::kMoveAssignment:
        movesDeclared = true;
        break;
      case SpecialMember::kDestructor:
        members.m_destructorHidden = !Usable(function);
        members.m_destructorUserProvided = !function.m_defaulted && !function.m_deleted;
        break;
    }
  }
  // Declaring a move member deletes the implicit copy members.
  if (movesDeclared && !members.m_copyConstructorDeclared) members.m_copyForbidden = true;
  // A class with just Point(Point &&) ends up with both copy members forbidden. A declared copy
  // assignment is left alone, since its case above has already set the flag.
  if (movesDeclared && !copyAssignmentDeclared) members.m_assignmentForbidden = true;
  return members;
}

bool SpecialMembers::UsesImplicitCopyConstructor() const {
  // A deleted or non-public copy constructor counts as forbidden, so it also gives false here.
  return !m_copyConstructorDeclared && !m_copyForbidden && !m_assignmentUserProvided;
}

bool SpecialMembers::UsesImplicitCopyAssignment() const {
  // Stricter than the constructor's test: even operator =(float), if public, gives false.
  return !m_publicAssignmentDeclared && !m_copyUserProvided;
}

}  // namespace tolvane
