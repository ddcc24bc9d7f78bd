#include "cpp/template_instances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

TEST(ParseTemplateParameters, NamesEachParameterOrNoneWhenOneCannotBeSpelledOut) {
  struct Case {
    const char* head;
    std::vector<std::string> names;
  } cases[] = {
      {"<typename T>", {"T"}},
      {"<class Key, unsigned int N = 4>", {"Key", "N"}},
      {"<typename T, typename A = std::allocator<T>>", {"T", "A"}},
      {"<template <typename> class C>", {"C"}},
      {"<typename... Ts>", {}},
      {"<typename>", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTemplateParameters(c.head), c.names) << c.head;
}

// namespace geo {
// template <typename T> class Vector2 {
//  public:
//   Vector2(T X, T Y);
//   template <typename U> explicit Vector2(const Vector2<U>& other);
//   Vector2 Scaled(T factor) const;
//   T x;
// };
// template <typename T> Vector2<T> operator +(const Vector2<T>& left, const Vector2<T>& right);
// template <typename T> Vector2<T> operator *(T left, const Vector2<T>& right);
// template <typename T, typename U> U Dot(const Vector2<T>& a);
// typedef Vector2<float> Vector2f;
// using Vector2u = Vector2<unsigned  int>;
// typedef Vector2<float> Same;
// typedef Vector2<double>* Pointer;
// struct Sprite { Vector2<float> position; sf::Vector2<unsigned int> Size() const; };
// }
// typedef geo::Vector2<int> Elsewhere;
const std::string kVectors =
    Tag("geo", "kind:namespace") +
    Tag("Vector2", "kind:class\tnamespace:geo\ttemplate:<typename T>") +
    Method("geo::Vector2", "Vector2", "(T X,T Y)") +
    Method("geo::Vector2", "Vector2", "(const Vector2<U> & other)",
           "\ttemplate:<typename U>\tproperties:explicit") +
    Method("geo::Vector2", "Scaled", "(T factor) const", "\ttyperef:typename:Vector2") +
    Tag("x", "kind:member\tclass:geo::Vector2\ttyperef:typename:T\taccess:public") +
    Tag("operator +",
        "kind:prototype\tnamespace:geo\ttyperef:typename:Vector2<T>\t"
        "signature:(const Vector2<T> & left,const Vector2<T> & right)\ttemplate:<typename T>") +
    Tag("operator *",
        "kind:prototype\tnamespace:geo\ttyperef:typename:Vector2<T>\t"
        "signature:(T left,const Vector2<T> & right)\ttemplate:<typename T>") +
    Tag("Dot",
        "kind:prototype\tnamespace:geo\ttyperef:typename:U\t"
        "signature:(const Vector2<T> & a)\ttemplate:<typename T,typename U>") +
    Tag("Vector2f", "kind:typedef\tnamespace:geo\ttyperef:typename:Vector2<float>") +
    Tag("Vector2u", "kind:typedef\tnamespace:geo\ttyperef:typename:Vector2<unsigned  int>") +
    Tag("Same", "kind:typedef\tnamespace:geo\ttyperef:typename:Vector2<float>") +
    Tag("Pointer", "kind:typedef\tnamespace:geo\ttyperef:typename:Vector2<double> *") +
    Tag("Sprite", "kind:struct\tnamespace:geo") +
    Tag("position",
        "kind:member\tstruct:geo::Sprite\ttyperef:typename:Vector2<float>\taccess:public") +
    Method("geo::Sprite", "Size", "() const", "\ttyperef:typename:geo::Vector2<unsigned int>") +
    Tag("Elsewhere", "kind:typedef\ttyperef:typename:geo::Vector2<int>");

std::vector<std::string> ClassNames(const HeaderModel& model) {
  std::vector<std::string> names;
  for (const CppClass& cls : model.m_classes) names.push_back(cls.QualifiedName());
  return names;
}

TEST(AddTemplateInstances, MakesEachTypedefOfAnInstanceAClassAfterItsTemplate) {
  HeaderModel model = ReadHeaderModel(kVectors);
  EXPECT_EQ(ClassNames(model), (std::vector<std::string>{"geo::Vector2", "geo::Vector2f",
                                                         "geo::Vector2u", "geo::Sprite"}));
  const CppClass* vector2f = model.FindClass("geo::Vector2f");
  ASSERT_NE(vector2f, nullptr);
  EXPECT_FALSE(vector2f->m_template);
  EXPECT_TRUE(vector2f->m_typedefName);
  ASSERT_EQ(vector2f->m_variables.size(), 1u);
  EXPECT_EQ(vector2f->m_variables[0].m_type, "float");
  EXPECT_EQ(vector2f->m_variables[0].m_scope, "geo::Vector2f");
  ASSERT_EQ(vector2f->m_functions.size(), 3u);
  EXPECT_EQ(vector2f->m_functions[0].m_name, "Vector2f");
  EXPECT_EQ(vector2f->m_functions[0].m_signature, "(float X,float Y)");
  // A member template keeps its own parameter, and so stays a template.
  EXPECT_TRUE(vector2f->m_functions[1].m_template);
  EXPECT_EQ(vector2f->m_functions[1].m_signature, "(const Vector2<U> & other)");
  // The injected class name is the instance.
  EXPECT_EQ(vector2f->m_functions[2].m_returnType, "geo::Vector2f");
  EXPECT_EQ(vector2f->m_functions[2].m_signature, "(float factor) const");
  const CppClass* vector2u = model.FindClass("geo::Vector2u");
  ASSERT_NE(vector2u, nullptr);
  EXPECT_EQ(vector2u->m_variables[0].m_type, "unsigned int");
}

TEST(AddTemplateInstances, TypesThatSpellAnInstanceNameItsClass) {
  HeaderModel model = ReadHeaderModel(kVectors);
  const CppClass* sprite = model.FindClass("geo::Sprite");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->m_variables[0].m_type, "geo::Vector2f");
  EXPECT_EQ(sprite->m_functions[0].m_returnType, "geo::Vector2u");
  // A second typedef of the same instance names the class; the instance's own gave way.
  ASSERT_NE(model.FindTypedef("geo::Same"), nullptr);
  EXPECT_EQ(model.FindTypedef("geo::Same")->m_type, "geo::Vector2f");
  EXPECT_EQ(model.FindTypedef("geo::Vector2f"), nullptr);
  // Neither a pointer to an instance nor an instance named from another scope is one.
  EXPECT_EQ(model.FindClass("geo::Pointer"), nullptr);
  EXPECT_EQ(model.FindClass("Elsewhere"), nullptr);
  ASSERT_NE(model.FindTypedef("Elsewhere"), nullptr);
  EXPECT_EQ(model.FindTypedef("Elsewhere")->m_type, "geo::Vector2<int>");
}

TEST(AddTemplateInstances, GivesAFunctionTemplateAFunctionForEachInstanceItsTypesName) {
  HeaderModel model = ReadHeaderModel(kVectors);
  std::vector<std::string> functions;
  for (const CppFunction& function : model.m_functions)
    functions.push_back((function.m_template ? "template " : "") + function.m_returnType + " " +
                        function.m_name + function.m_signature);
  EXPECT_EQ(functions,
            (std::vector<std::string>{
                "template Vector2<T> operator +(const Vector2<T> & left,const Vector2<T> & right)",
                "geo::Vector2f operator +(const geo::Vector2f & left,const geo::Vector2f & right)",
                "geo::Vector2u operator +(const geo::Vector2u & left,const geo::Vector2u & right)",
                "template Vector2<T> operator *(T left,const Vector2<T> & right)",
                "geo::Vector2f operator *(float left,const geo::Vector2f & right)",
                "geo::Vector2u operator *(unsigned int left,const geo::Vector2u & right)",
                // U stands in no instance's arguments: no instance can give it a value.
                "template U Dot(const Vector2<T> & a)",
            }));
}

}  // namespace
}  // namespace tolvane
