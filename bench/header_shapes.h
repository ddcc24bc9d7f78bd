#ifndef TOLVANE_BENCH_HEADER_SHAPES_H_
#define TOLVANE_BENCH_HEADER_SHAPES_H_

#include "bench/synthetic_header.h"

namespace tolvane {

// The kinds of made-up header the first-load benchmark reads, each stressing another
// part of a load.
enum class HeaderShape {
  kMixed,               // MakeSyntheticHeader: a bit of everything, as the other benchmarks use
  kSmallClasses,        // many classes of one member and two functions
  kHugeClasses,         // one class of 360 members for every 60 classes of the size
  kNested,              // namespaces two deep, each class holding a class that holds another
  kLongParameters,      // functions of a dozen parameters with defaults, string and char literals
  kHugeLongParameters,  // one class of 160 members, most such functions, for every 60 classes
  kOverloads,           // two dozen overloads of one name in every class
  kLongLines,           // declarations and comments of several hundred characters on one line
};

inline constexpr HeaderShape kHeaderShapes[] = {
    HeaderShape::kMixed,     HeaderShape::kSmallClasses,   HeaderShape::kHugeClasses,
    HeaderShape::kNested,    HeaderShape::kLongParameters, HeaderShape::kHugeLongParameters,
    HeaderShape::kOverloads, HeaderShape::kLongLines};

// The shape's name in the benchmark's table: "mixed", "small classes", ...
const char* HeaderShapeName(HeaderShape shape);

// The header of |shape| for a size of |classCount| top-level classes (fewer, larger ones
// for kHugeClasses and kHugeLongParameters), all names unique.
SyntheticHeader MakeShapedHeader(HeaderShape shape, int classCount);

}  // namespace tolvane

#endif  // TOLVANE_BENCH_HEADER_SHAPES_H_
