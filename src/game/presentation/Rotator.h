#pragma once

#include "engine/core/Component.h"

namespace presentation {

// Spins its object about its own z axis; stands still while the game is paused (time scale 0).
class Rotator : public engine::Component {
 public:
  float Speed = 12.0f;  // degrees per second

  void Update(float deltaTime) override;
};

}  // namespace presentation
