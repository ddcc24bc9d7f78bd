#ifndef TOLVANE_AS2_SPECIAL_MEMBERS_H_
#define TOLVANE_AS2_SPECIAL_MEMBERS_H_

#include <string>

#include "cpp/header_model.h"

namespace tolvane {

// Which of the members that C++ declares implicitly a member function of a class is.
enum class SpecialMember {
  kNone,              // an ordinary function, or an assignment from another type
  kOtherConstructor,  // a constructor that neither copies nor moves
  kCopyConstructor,   // Point(const Point &), Point(Point &)
  kMoveConstructor,   // Point(Point &&)
  kCopyAssignment,    // operator =(const Point &), operator =(Point)
  kMoveAssignment,    // operator =(Point &&)
  kDestructor,
};

// Whether |functionName| is "~" and |className|, without building that name: it is
// asked of every member of every class.
bool IsDestructorName(const std::string& functionName, const std::string& className);

// Which special member |function| of |cls| is: a copy or move member takes the class
// itself (not a pointer to it) as its one parameter without a default value.
SpecialMember ClassifyMember(const CppFunction& function, const CppClass& cls);

// The constructor, destructor and copy-assignment facts of one class.
struct SpecialMembers {
  bool m_declaresConstructor = false;      // any constructor, so no implicit default one
  bool m_copyConstructorDeclared = false;  // declared, public and not deleted
  bool m_copyForbidden = false;            // deleted or not public, or only moves declared
  bool m_assignmentDeclared = false;       // copy assignment declared, public and not deleted
  bool m_assignmentForbidden = false;
  bool m_destructorHidden = false;  // declared private, protected or deleted
  // A copy constructor or copy assignment the class writes itself (declared, not
  // "= default"): C++ deprecates the implicit other one then.
  bool m_copyUserProvided = false;
  bool m_assignmentUserProvided = false;
  bool m_destructorUserProvided = false;  // declared, not "= default"
  // Any public operator =, from the class itself or from another type, deleted or not.
  bool m_publicAssignmentDeclared = false;

  // Whether scripts copy the class with the copy constructor, or assign it with the copy
  // assignment, that C++ declares implicitly. Not beside a copy member the class writes
  // itself: compilers warn of the deprecated implicit one's use, and scripts copy with
  // the other. Nor beside an assignment the class declares public, from any type.
  bool UsesImplicitCopyConstructor() const;
  bool UsesImplicitCopyAssignment() const;
};

SpecialMembers FindSpecialMembers(const CppClass& cls);

}  // namespace tolvane

#endif  // TOLVANE_AS2_SPECIAL_MEMBERS_H_
