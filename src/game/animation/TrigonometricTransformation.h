#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game::animation {

enum class TrigonometricFunction {
  Sine = 0,
  Cosine = 1,
  Circle = 2,
  Infinity_Vertical = 3,
  Infinity_Horizontal = 4
};

// Moves its object's local position along a path around the place where it woke, set afresh
// each frame from the game's running time while started.
class TrigonometricTransformation : public engine::Component {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float TAU = 6.2831855f;

  TrigonometricFunction trigonometricFunction = TrigonometricFunction::Sine;
  bool isLeap = false;
  float Amplitude = 2.0f;
  float Frequency = 4.0f;
  float normalize = 0.0f;
  glm::vec3 initPosition{0.0f};

  bool isleap() const { return isLeap; }
  void StartTheLeap() { isLeap = true; }
  void StopTheLeap() { isLeap = false; }

  // The offset from the waking place at running time t.
  glm::vec3 Offset(float t) const;

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace game::animation
