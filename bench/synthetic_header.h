#ifndef TOLVANE_BENCH_SYNTHETIC_HEADER_H_
#define TOLVANE_BENCH_SYNTHETIC_HEADER_H_

#include <cstddef>
#include <string>

namespace tolvane {

// A made-up header far larger than one written by hand, and what loading it must give.
// Every class has public and private data members and inline member functions with
// parameters, defaults, literals, a function pointer, overloads and const; every third
// class stands in a namespace, every fourth holds a nested class, every fifth is
// followed by a struct (which the tag reader leaves out).
struct SyntheticHeader {
  std::string text;
  size_t tagLines = 0;    // lines the tag generator writes for |text|
  size_t classes = 0;     // class nodes a load makes, nested classes included
  size_t properties = 0;  // their public data members
  size_t methods = 0;     // their public member functions
};

// The header with |classCount| top-level classes, all names unique.
SyntheticHeader MakeSyntheticHeader(int classCount);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_SYNTHETIC_HEADER_H_
