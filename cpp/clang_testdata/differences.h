// Where the libclang reader and Universal Ctags part, each for a reason the test names.
#pragma once

#define DIFF_API __attribute__((visibility("default")))

namespace diff {

struct Base {
  virtual ~Base();
};

struct Derived : Base {
  ~Derived();
};

struct Holder {
  void Consume() &&;
  operator const char*() const;
  static constexpr int kMost = 3;
};

DIFF_API int Exported();

#ifdef DIFF_NEVER
int Hidden();
#endif

typedef void (*Callback)(int);

int Plain(void);

}  // namespace diff
