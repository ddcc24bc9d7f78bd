// What Box2D's C++ gives for what box2d_set.as asks of the same API through the engine.
#include <box2d/box2d.h>

#include "as2/engine_tests/engine_host.h"

namespace tolvane {

int RegisterCppResults(asIScriptEngine* engine) {
  static float movedY = 0.0f;
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(1.0f, 2.0f);
  b2World world(b2Vec2(0.0f, -10.0f));
  b2Body* body = world.CreateBody(&def);
  body->SetLinearVelocity(b2Vec2(0.0f, -6.0f));
  world.Step(1.0f / 60.0f, 8, 3);
  movedY = body->GetPosition().y;
  return engine->RegisterGlobalProperty("const float cppMovedY", &movedY);
}

}  // namespace tolvane
