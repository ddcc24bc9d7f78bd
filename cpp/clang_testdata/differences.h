// Where the libclang reader and Universal Ctags part, each for a reason the test names;
// and facts libclang tells only through the header's tokens, where they agree.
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
  explicit operator bool() const;
  static constexpr int kMost = 3;
};

DIFF_API int Exported();

#ifdef DIFF_NEVER
int Hidden();
#endif

typedef void (*Callback)(int);

int Plain(void);

void Removed(int) = delete;

}  // namespace diff
