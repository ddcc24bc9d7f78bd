// A library header whose classes' copying and types depend on its other headers.
#pragma once
#include "kit_config.h"
#include "kit_noncopyable.h"

namespace kit {

class KIT_API Window : NonCopyable {
 public:
  Window();
  int Width() const;
};

struct Pixel {
  Uint8 r, g, b, a;
  Byte Brightest() const;
};

// Copying it would copy its window.
class Frame {
 public:
  Window window;
};

class Shape {
 public:
  virtual ~Shape();
};

class Circle : public Shape {
 public:
  float radius;
};

class Sealed {
 public:
  Sealed();

 private:
  ~Sealed();
};

// Declaring a move constructor deletes the implicit copy members.
struct Moving {
  Moving(Moving&& other);
};

struct Constant {
  const int value;
};

typedef Byte Channel;

KIT_API int Version();
[[deprecated("use Version")]] KIT_API int OldVersion();

struct [[deprecated]] Retired {
  int value;
};

}  // namespace kit
