// SFML's System, Window and Graphics through one set's file: what scripts do with the API
// across its headers, checked against what SFML's C++ gives (the cpp... properties,
// sfml_results.cpp) and against the values the library documents.
void main() {
  // sf::Vector2f, an instance of the class template sf::Vector2, and its operators.
  sf::Vector2f a(1.5f, 2.0f), b(0.5f, -1.0f);
  sf::Vector2f sum = a + b * 3.0f;
  check(sum == cppSum && sum == sf::Vector2f(3.0f, -1.0f), "Vector2f + and *");
  check(2.0f * a == a * 2.0f && -b == sf::Vector2f(-0.5f, 1.0f) && a - a == sf::Vector2f(), "Vector2f: float * vector, unary and binary -");
  a += b;
  check(a == sf::Vector2f(2.0f, 1.0f) && a != b, "Vector2f += and !=");

  // sf::FloatRect, sf::Rect<float>, takes a Vector2f from another header.
  sf::FloatRect rect(0.0f, 0.0f, 10.0f, 5.0f);
  check(rect.contains(sf::Vector2f(9.5f, 4.5f)) == cppContains && cppContains, "FloatRect::contains(Vector2f)");
  check(!rect.contains(sf::Vector2f(10.5f, 1.0f)) && rect.intersects(sf::FloatRect(9.0f, 4.0f, 2.0f, 2.0f)), "FloatRect outside and intersects");

  // sf::Color from its bytes, ==, and the static colours.
  sf::Color color(200, 20, 30);
  check(color.r == 200 && color.g == 20 && color.b == 30 && color.a == 255, "Color from its bytes, opaque by default");
  check(color == sf::Color(200, 20, 30, 255) && color != sf::Color::Red, "Color ==");
  check(color.toInteger() == cppColorInteger && sf::Color::Red == sf::Color(255, 0, 0), "Color::toInteger and Color::Red");

  // sf::Transform: calls chained on the reference translate returns.
  sf::Transform transform;
  sf::Vector2f point = transform.translate(10.0f, 20.0f).scale(2.0f, 2.0f).transformPoint(sf::Vector2f(1.0f, 2.0f));
  check(point == cppPoint && point == sf::Vector2f(12.0f, 24.0f), "Transform().translate().scale().transformPoint()");

  // sf::Time from sf::seconds() and sf::milliseconds(), its arithmetic and order.
  sf::Time time = sf::seconds(1.5f) + sf::milliseconds(250);
  check(time.asMilliseconds() == cppMilliseconds && time.asMilliseconds() == 1750, "Time arithmetic");
  check(time - sf::seconds(0.75f) == sf::seconds(1.0f) && time != sf::seconds(1.0f), "Time - and !=");
  check(sf::seconds(2.0f) > time && time >= sf::milliseconds(1750) && sf::Time::Zero < time, "Time order");
  time += sf::seconds(0.25f);
  check(time.asSeconds() == 2.0f && time == sf::seconds(2.0f), "Time +=");
}
