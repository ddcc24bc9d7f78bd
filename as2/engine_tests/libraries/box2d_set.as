// Box2D through one set's file: what scripts do with the API across its headers,
// checked against what Box2D's C++ gives (the cpp... properties, box2d_results.cpp) and
// against the values the library documents.
void main() {
  // b2AABB from its b2Vec2 corners.
  b2AABB box;
  box.lowerBound = b2Vec2(0.0f, 0.0f);
  box.upperBound = b2Vec2(4.0f, 2.0f);
  check(box.IsValid() && box.GetCenter() == b2Vec2(2.0f, 1.0f) && box.GetExtents() == b2Vec2(2.0f, 1.0f), "b2AABB's centre and extents");
  check(box.GetPerimeter() == 12.0f, "b2AABB::GetPerimeter");
  b2AABB inner;
  inner.lowerBound.Set(1.0f, 0.5f);
  inner.upperBound = inner.lowerBound + b2Vec2(2.0f, 1.0f);
  check(box.Contains(inner) && !inner.Contains(box), "b2AABB::Contains");

  // b2BodyDef's defaults, and b2BodyType.
  b2BodyDef def;
  check(def.type == b2_staticBody && def.position == b2Vec2(0.0f, 0.0f) && def.angle == 0.0f, "b2BodyDef: a static body at the origin");
  check(def.allowSleep && def.awake && def.enabled && !def.bullet && !def.fixedRotation && def.gravityScale == 1.0f, "b2BodyDef's flags and gravity scale");

  // A dynamic body that moves for one step, as it does in C++.
  def.type = b2_dynamicBody;
  def.position.Set(1.0f, 2.0f);
  b2World world(b2Vec2(0.0f, -10.0f));
  b2Body@ body = world.CreateBody(def);
  check(body.GetType() == b2_dynamicBody && body.GetPosition() == b2Vec2(1.0f, 2.0f), "a body made from the definition");
  body.SetLinearVelocity(b2Vec2(0.0f, -6.0f));
  world.Step(1.0f / 60.0f, 8, 3);
  check(body.GetPosition().y == cppMovedY && body.GetPosition().y < 2.0f, "one step of b2World");
}
