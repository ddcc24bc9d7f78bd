// Classes whose layout the compiler decides: padding, bit-fields, a base, an alignment,
// data in an anonymous union or a virtual base.
#pragma once
#include <cstdint>

namespace layout {

struct Mixed {
  char c;
  double d;
  short s;
};

struct Bits {
  unsigned a : 3;
  unsigned b : 5;
  int c;
};

struct Base {
  int id;
};

struct Derived : Base {
  float weight;
  char tag;
};

struct alignas(16) Aligned {
  float x;
};

struct Holder {
  Mixed inner;
  std::uint8_t bytes[3];
  Derived* next;
};

// Data the model's members and bases do not show.
struct Overlaid {
  float x;
  union {
    int i;
    float f;
  };
};

struct Shared : virtual Base {
  float weight;
};

enum class Level : std::uint16_t { kLow = 1, kHigh = 0xFFFF };
enum Flags : unsigned long long { kNone, kTop = 0x8000000000000000ULL };
enum Signed { kMinus = -5, kNext, kTen = 10 };

}  // namespace layout
