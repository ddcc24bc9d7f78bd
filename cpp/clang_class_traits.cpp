/*
 * Asks clang what each class allows by generating one constexpr integer per class, then reads the
 * values back from the parsed unit. The variable's number is the query's position, so both steps
 * must be given the same queries in the same order.
 */
#include "cpp/clang_class_traits.h"

#include <cstdlib>

#include "cpp/clang_string.h"

namespace tolvane {

namespace {

// The namespace the questions are asked in, and the bits of each answer.
const char kQueryNamespace[] = "tolvane_class_traits";
// TraitQuerySource writes these values as plain digits, so a change here must be made there too.
// An answer of 5 is 1 + 4: copy constructible and destructible, but neither assignable nor
// polymorphic.
enum TraitBit { kCopyConstructible = 1, kCopyAssignable = 2, kDestructible = 4, kPolymorphic = 8 };

CppClassTraits TraitsOf(long long answer) {
  CppClassTraits traits;
  traits.m_copyConstructible = (answer & kCopyConstructible) != 0;
  traits.m_copyAssignable = (answer & kCopyAssignable) != 0;
  traits.m_destructible = (answer & kDestructible) != 0;
  traits.m_polymorphic = (answer & kPolymorphic) != 0;
  return traits;
}

// Evaluates the question |variable| of the query namespace into the class it asks about.
void ReadAnswer(CXCursor variable, const std::vector<ClassTraitQuery>& queries,
                HeaderModel* model) {
  std::string name = TakeString(clang_getCursorSpelling(variable));
  // The digits after the 'q' are the index: "q12" asks about queries[12]. Other names and numbers
  // out of range are passed over.
  if (name.size() < 2 || name[0] != 'q') return;
  size_t query = std::strtoul(name.c_str() + 1, nullptr, 10);
  if (query >= queries.size()) return;
  CXEvalResult result = clang_Cursor_Evaluate(variable);
  if (!result) return;
  // An answer that is no integer leaves the traits unset, but the result still has to be disposed
  // of below.
  if (clang_EvalResult_getKind(result) == CXEval_Int)
    model->m_classes[queries[query].m_class].m_traits =
        TraitsOf(clang_EvalResult_getAsLongLong(result));
  clang_EvalResult_dispose(result);
}

// libclang's callbacks are plain functions that capture nothing, so what they need travels through
// the client data pointer.
struct AnswerContext {
  const std::vector<ClassTraitQuery>* m_queries;
  HeaderModel* m_model;
};

}  // namespace

std::string TraitQuerySource(const std::vector<ClassTraitQuery>& queries) {
  std::string source = std::string("namespace ") + kQueryNamespace + " {\n";
  for (size_t i = 0; i < queries.size(); ++i) {
    const std::string& t = queries[i].m_type;
    source += "constexpr int q" + std::to_string(i) + " = (__is_constructible(" + t + ", const " +
              t + " &) ? 1 : 0) | (__is_assignable(" + t + " &, const " + t +
              " &) ? 2 : 0) | (__is_destructible(" + t + ") ? 4 : 0) | (__is_polymorphic(" + t +
              ") ? 8 : 0);\n";
  }
  return source + "}\n";
}

void ReadTraitAnswers(CXTranslationUnit unit, const std::vector<ClassTraitQuery>& queries,
                      HeaderModel* model) {
  AnswerContext context{&queries, model};
  clang_visitChildren(
      clang_getTranslationUnitCursor(unit),
      [](CXCursor cursor, CXCursor, CXClientData data) {
        // Only top-level namespaces are compared, so the variables of the included headers are
        // never evaluated.
        if (clang_getCursorKind(cursor) != CXCursor_Namespace ||
            TakeString(clang_getCursorSpelling(cursor)) != kQueryNamespace)
          return CXChildVisit_Continue;
        clang_visitChildren(
            cursor,
            [](CXCursor variable, CXCursor, CXClientData data) {
              auto* context = static_cast<AnswerContext*>(data);
              if (clang_getCursorKind(variable) == CXCursor_VarDecl)
                ReadAnswer(variable, *context->m_queries, context->m_model);
              return CXChildVisit_Continue;
            },
            data);
        return CXChildVisit_Continue;
      },
      &context);
}

}  // namespace tolvane
