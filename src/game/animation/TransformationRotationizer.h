#pragma once

#include <glm/gtc/quaternion.hpp>

#include "game/animation/LeapAnimator.h"

namespace game::animation {

// Turns its object's local rotation toward the target, closing the share Δt × LeapSpeed of the
// remaining gap each frame. A Custom end value is the rotation that looks along the vector
// (+z forward, up as near +y as possible).
class TransformationRotationizer : public LeapAnimator<glm::quat> {
 public:
  TransformationRotationizer() : LeapAnimator({0.0f, 0.0f, 0.0f}, {180.0f, 90.0f, 270.0f}) {}

  // The rotation whose +z axis points along the direction; the identity for a zero vector.
  static glm::quat LookRotation(glm::vec3 forward);

 protected:
  glm::quat Read(const engine::Transform& t) const override { return t.LocalRotation(); }
  void Write(engine::Transform& t, glm::quat value) const override { t.SetLocalRotation(value); }
  glm::quat FromVector(glm::vec3 vector) const override { return LookRotation(vector); }
  glm::quat Step(glm::quat current, glm::quat target, float deltaTime) const override;
  bool Same(glm::quat a, glm::quat b) const override;
};

}  // namespace game::animation
