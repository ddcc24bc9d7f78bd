// The declarations a selection file keys, one of each kind the binding tree shows.
#pragma once

namespace geo {

enum class Color { kRed, kGreen };

class Point {
 public:
  float x;
  float y;
  static int s_count;

  Point(float ax, float ay = 0);
  void Set(int value, const char *name);
  void Set(int value);
  float Length() const;
  float Length();
  static Point Origin();
  Point &operator+=(const Point &other);
  Point operator++(int);
  bool operator<(const Point &other) const;
  bool operator==(const Point &other) const;
};

class Shape {
 public:
  void AddRef();
  void Release();
  virtual float Area() const;
};

class Circle : public Shape {
 public:
  float Area() const override;
  float radius;
};

extern int g_count;
float Distance(const Point &from, const Point &to);
Point operator-(const Point &a, const Point &b);

}  // namespace geo
