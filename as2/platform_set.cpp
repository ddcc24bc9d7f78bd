#include "as2/platform_set.h"

namespace tolvane {

namespace {

// The position of |type| among PlatformTypes(), which is its bit in a platform's index.
unsigned Position(PlatformType type) {
  static const std::vector<PlatformType> kTypes = PlatformTypes();
  for (unsigned i = 0; i < kTypes.size(); ++i)
    if (kTypes[i] == type) return i;
  return 0;
}

std::string Literal(PlatformType type, bool wide) {
  std::string test = FindPlatformType(type).m_condition;
  return wide ? test : "!(" + test + ")";
}

// The platforms of |platforms| as one term each, joined by ||: each term the tests of
// |types| that tell that platform.
std::string AnyOf(const std::vector<Platform>& platforms, const std::vector<PlatformType>& types) {
  std::string condition;
  for (const Platform& platform : platforms) {
    std::string term;
    for (PlatformType type : types)
      term += (term.empty() ? "" : " && ") + Literal(type, platform.Wide(type));
    bool bracket = platforms.size() > 1 && types.size() > 1;
    condition += (condition.empty() ? "" : " || ") + (bracket ? "(" + term + ")" : term);
  }
  return condition;
}

}  // namespace

bool Platform::Wide(PlatformType type) const {
  return type != PlatformType::kNone && (m_wide >> Position(type) & 1) != 0;
}

std::string Platform::Spell(const std::string& script, PlatformType type) const {
  if (type == PlatformType::kNone || Wide(type)) return script;
  std::vector<size_t> words = WideIntegerWords(script);
  if (words.empty()) return script;
  size_t length = script[words.front()] == 'u' ? 6 : 5;
  return script.substr(0, words.front()) + FindPlatformType(type).m_narrow +
         script.substr(words.front() + length);
}

const std::vector<Platform>& AllPlatforms() {
  // Two sizes for each platform type: every combination is a platform. Real ones are
  // fewer, but a condition that names an impossible one stays true where it should.
  // Made once: a file's conditions ask for them thousands of times.
  static const std::vector<Platform> kPlatforms = [] {
    unsigned count = 1u << PlatformTypes().size();
    std::vector<Platform> platforms;
    for (unsigned i = 0; i < count; ++i) platforms.emplace_back(i);
    return platforms;
  }();
  return kPlatforms;
}

PlatformSet PlatformSet::Everywhere() {
  static const PlatformSet kEverywhere = [] {
    PlatformSet all;
    for (const Platform& platform : AllPlatforms()) all.Add(platform);
    return all;
  }();
  return kEverywhere;
}

std::vector<PlatformType> PlatformSet::Types() const {
  std::vector<PlatformType> decisive;
  for (PlatformType type : PlatformTypes()) {
    unsigned flip = 1u << Position(type);
    for (const Platform& platform : AllPlatforms()) {
      if (Has(platform) != Has(Platform(platform.Index() ^ flip))) {
        decisive.push_back(type);
        break;
      }
    }
  }
  return decisive;
}

std::string PlatformSet::Condition() const {
  std::vector<PlatformType> types = Types();
  unsigned decisive = 0;
  for (PlatformType type : types) decisive |= 1u << Position(type);
  // One platform for each combination of the decisive types' sizes, the others' alike.
  std::vector<Platform> in, out;
  for (const Platform& platform : AllPlatforms())
    if ((platform.Index() & ~decisive) == 0) (Has(platform) ? in : out).push_back(platform);
  if (out.size() < in.size()) return "!(" + AnyOf(out, types) + ")";
  return AnyOf(in, types);
}

}  // namespace tolvane
