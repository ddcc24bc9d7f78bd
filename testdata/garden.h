// A small header whose AngelScript 2 file is kept whole as a golden file.
#pragma once

namespace garden {

enum class Season { kSpring, kSummer };

struct Bed {
  float width;
  float depth;
  float Area() const;
  static Bed Square(float side);
};

class Shed {
 public:
  Shed();
  void AddRef();
  void Release();
  int Tools() const;
  void Add(int count = 1);

 private:
  ~Shed();
  int refs_;
  int tools_;
};

int Plant(const Bed& bed, Season season = Season::kSpring);
const char* Motto();

}  // namespace garden
