#ifndef TOLVANE_CPP_CLANG_CLASS_TRAITS_H_
#define TOLVANE_CPP_CLANG_CLASS_TRAITS_H_

#include <clang-c/Index.h>

#include <string>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// What a class allows (CppClassTraits) is asked of the compiler itself, which weighs
// declared, implicit and deleted members, access, bases and members as C++ does: one
// constexpr variable a class, in source that follows the set's includes in the parsed
// file, whose value the reader then evaluates.
struct ClassTraitQuery {
  size_t m_class;      // the class's index in the model's classes
  std::string m_type;  // how the question names it: "struct ::geo::Point"
};

// The source that asks |queries|, asked at global scope.
std::string TraitQuerySource(const std::vector<ClassTraitQuery>& queries);

// Reads the answers from |unit|, parsed with TraitQuerySource after the includes, into the
// classes of |model|. A class whose question clang could not answer keeps its traits
// unknown.
void ReadTraitAnswers(CXTranslationUnit unit, const std::vector<ClassTraitQuery>& queries,
                      HeaderModel* model);

}  // namespace tolvane

#endif  // TOLVANE_CPP_CLANG_CLASS_TRAITS_H_
