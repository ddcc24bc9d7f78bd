// A base that forbids copying the classes derived from it, in a header of its own.
#pragma once

namespace kit {

class NonCopyable {
 protected:
  NonCopyable() {}
  ~NonCopyable() {}

 private:
  NonCopyable(const NonCopyable&);
  NonCopyable& operator=(const NonCopyable&);
};

}  // namespace kit
