#ifndef TOLVANE_CPP_TEMPLATE_INSTANCES_H_
#define TOLVANE_CPP_TEMPLATE_INSTANCES_H_

#include <string>
#include <string_view>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// The names of a template's parameters, from its head as the header writes it: {"T", "N"}
// of "<typename T, unsigned N = 2>". Empty for a head with a parameter pack or a
// parameter without a name, whose instances cannot be spelled out.
std::vector<std::string> ParseTemplateParameters(std::string_view head);

// Makes each instance of a class template that a typedef or alias names in the template's
// own scope ("typedef Vector2<float> Vector2f;") a class of the model under that name,
// placed after the template: the template's members with its parameters replaced, its
// injected name and constructors named as the instance. A function template outside
// classes whose parameters all stand in the template arguments of such a class
// ("Vector2<T> operator +(const Vector2<T> &, const Vector2<T> &)") gets a function for
// each instance, after the template. Every type the model spells as such an instance
// ("Vector2<float>", "sf::Vector2<float>") then names the class ("sf::Vector2f"), and
// the typedef gives way to it.
void AddTemplateInstances(HeaderModel* model);

}  // namespace tolvane

#endif  // TOLVANE_CPP_TEMPLATE_INSTANCES_H_
