#ifndef TOLVANE_AS2_PLATFORM_SET_H_
#define TOLVANE_AS2_PLATFORM_SET_H_

#include <cstdint>
#include <string>
#include <vector>

#include "as2/script_type_table.h"

namespace tolvane {

// One of the platforms a generated file tells apart: which of the platform types have
// 64 bits on it.
class Platform {
 public:
  explicit Platform(unsigned wide) : m_wide(wide) {}

  unsigned Index() const { return m_wide; }
  bool Wide(PlatformType type) const;
  // The script type |script| of platform type |type| as this platform has it: "const int
  // &in" for "const int64 &in" where |type| has 32 bits; |script| for kNone.
  std::string Spell(const std::string& script, PlatformType type) const;

 private:
  unsigned m_wide;  // bit i: the i-th of PlatformTypes() has 64 bits
};

// Every platform once, in the order of their indexes.
const std::vector<Platform>& AllPlatforms();

// Some of the platforms: those an entry is registered on. A new set is empty.
class PlatformSet {
 public:
  static PlatformSet Everywhere();

  void Add(Platform platform) { m_bits |= Bit(platform); }
  void Remove(Platform platform) { m_bits &= ~Bit(platform); }
  bool Has(Platform platform) const { return (m_bits & Bit(platform)) != 0; }
  bool Empty() const { return m_bits == 0; }
  bool IsEverywhere() const { return m_bits == Everywhere().m_bits; }

  // The platform types whose sizes decide whether a platform is in the set, in the
  // table's order.
  std::vector<PlatformType> Types() const;
  // A preprocessor condition that holds on the set's platforms, made of the platform
  // types' own tests: "!(LONG_MAX > 2147483647L)". The set is neither empty nor
  // everywhere.
  std::string Condition() const;

 private:
  static uint32_t Bit(Platform platform) { return uint32_t{1} << platform.Index(); }

  uint32_t m_bits = 0;  // bit i: the platform of index i
};

}  // namespace tolvane

#endif  // TOLVANE_AS2_PLATFORM_SET_H_
