// A small header in the usual style: inline accessors, overloads, const methods,
// operators, a constructor and a destructor, defaults, and a private section.
#ifndef SHAPES_H
#define SHAPES_H

#include <string>

class Vec {
public:
    float x;
    float y;

    Vec() : x(0), y(0) {}
    Vec(float ax, float ay) : x(ax), y(ay) {}
    ~Vec() {}

    float Length() const { return x * x + y * y; }
    void Scale(float f) { x *= f; y *= f; }
    void Scale(float fx, float fy) { x *= fx; y *= fy; }
    Vec& operator+=(const Vec& o) { x += o.x; y += o.y; return *this; }
    const char *Name(int index = 0) const { return "vec"; }
    void SetLabel(const std::string &label, bool notify = true) { m_label = label; }

private:
    std::string m_label;
    int Secret() { return 1; }
};

#endif
