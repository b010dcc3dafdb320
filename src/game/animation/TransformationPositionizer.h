#pragma once

#include "game/animation/LeapAnimator.h"

namespace game::animation {

// Moves its object's local position in a straight line at LeapSpeed units per second.
class TransformationPositionizer : public LeapAnimator<glm::vec3> {
 public:
  TransformationPositionizer() : LeapAnimator({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}) {}

 protected:
  glm::vec3 Read(const engine::Transform& t) const override { return t.LocalPosition(); }
  void Write(engine::Transform& t, glm::vec3 value) const override { t.SetLocalPosition(value); }
  glm::vec3 FromVector(glm::vec3 vector) const override { return vector; }
  glm::vec3 Step(glm::vec3 current, glm::vec3 target, float deltaTime) const override;
  bool Same(glm::vec3 a, glm::vec3 b) const override { return SameVector(a, b); }
};

}  // namespace game::animation
