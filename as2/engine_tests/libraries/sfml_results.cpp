// What SFML's C++ gives for what sfml_set.as asks of the same API through the engine.
#include <SFML/Graphics.hpp>

#include "as2/engine_tests/engine_host.h"

namespace tolvane {

// The values are static because the engine keeps the addresses it is given and reads through them
// when a script runs, after this function has returned. The sf types named in the declarations
// must already be registered.
int RegisterCppResults(asIScriptEngine* engine) {
  // The product binds first: (1.5, 2) + (1.5, -3) gives (3, -1).
  static const sf::Vector2f sum = sf::Vector2f(1.5f, 2.0f) + sf::Vector2f(0.5f, -1.0f) * 3.0f;
  static const bool contains =
      sf::FloatRect(0.0f, 0.0f, 10.0f, 5.0f).contains(sf::Vector2f(9.5f, 4.5f));
  static const sf::Uint32 colorInteger = sf::Color(200, 20, 30).toInteger();
  // The transform added last acts first: (1, 2) scales to (2, 4), then moves to (12, 24).
  static const sf::Vector2f point = sf::Transform()
                                        .translate(10.0f, 20.0f)
                                        .scale(2.0f, 2.0f)
                                        .transformPoint(sf::Vector2f(1.0f, 2.0f));
  static const sf::Int32 milliseconds =
      (sf::seconds(1.5f) + sf::milliseconds(250)).asMilliseconds();
  const struct {
    const char* declaration;
    const void* value;
  } results[] = {
      {"const sf::Vector2f cppSum", &sum},           {"const bool cppContains", &contains},
      {"const uint cppColorInteger", &colorInteger}, {"const sf::Vector2f cppPoint", &point},
      {"const int cppMilliseconds", &milliseconds},
  };
  for (const auto& result : results) {
    int r = engine->RegisterGlobalProperty(result.declaration, const_cast<void*>(result.value));
    if (r < 0) return r;
  }
  return 0;
}

}  // namespace tolvane
