#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game::match {

// Removes its object once the given game time has passed (stands still while paused).
class DestroyAfter : public engine::Component {
 public:
  explicit DestroyAfter(float secondsLeft) : seconds(secondsLeft) {}
  float seconds;
  void Update(float deltaTime) override {
    seconds -= deltaTime;
    if (seconds <= 0.0f) world().Destroy(&gameObject());
  }
};

// Copies a template at a position and removes the copy after `seconds`.
inline engine::GameObject& SpawnTimed(engine::World& world, const engine::Prefab& prefab,
                                      glm::vec3 position, float seconds) {
  engine::GameObject& object = world.Instantiate(prefab, position);
  object.AddComponent<DestroyAfter>(seconds);
  return object;
}

}  // namespace game::match
