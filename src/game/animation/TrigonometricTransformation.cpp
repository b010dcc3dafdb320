/*
 * Sets the object's local position each frame to its waking position plus an offset computed from
 * the running time alone. Nothing accumulates between frames, so a restart after a stop picks up
 * wherever the clock has the path by then.
 */
#include "game/animation/TrigonometricTransformation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/presentation/Motion.h"

namespace game::animation {

glm::vec3 TrigonometricTransformation::Offset(float t) const {
  const float a = Amplitude;
  const float f = Frequency;
  switch (trigonometricFunction) {
    case TrigonometricFunction::Sine:
      return {0.0f, a * std::sin(f * t), 0.0f};
    case TrigonometricFunction::Cosine:
      return {a * std::sin(f * t), 0.0f, 0.0f};
    case TrigonometricFunction::Circle:
      return {a * std::cos(f * t), a * std::sin(f * t), 0.0f};
    case TrigonometricFunction::Infinity_Vertical:
      // The sideways wave runs at twice the rate of the upright one, which draws a figure eight.
      // With Amplitude 2, x stays within 0.5 and y within 2.
      return {0.25f * a * std::sin(TAU * f * t), a * std::cos(PI * f * t), 0.0f};
    case TrigonometricFunction::Infinity_Horizontal:
      return {a * std::cos(PI * f * t), 0.25f * a * std::sin(-TAU * f * t), 0.0f};
  }
  // Reached only by a value outside the enumerators.
  return glm::vec3(0.0f);
}

void TrigonometricTransformation::Awake() {
  initPosition = transform().LocalPosition();
}

void TrigonometricTransformation::Update(float /*deltaTime*/) {
  if (!isLeap) return;
  // The path is decoration: with less motion the object rests at its place.
  const glm::vec3 offset = presentation::lessMotion.Get()
                               ? glm::vec3(0.0f)
                               : Offset(static_cast<float>(engine::Time::time()));
  transform().SetLocalPosition(initPosition + offset);
}

}  // namespace game::animation
