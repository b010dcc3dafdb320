#pragma once

#include "game/animation/LeapAnimator.h"

namespace game::animation {

// Moves its object's local scale in a straight line at LeapSpeed units per second.
class TransformationScalizer : public LeapAnimator<glm::vec3> {
 public:
  TransformationScalizer() : LeapAnimator({1.0f, 1.0f, 1.0f}, {0.5f, 0.6f, 0.7f}) {}

 protected:
  glm::vec3 Read(const engine::Transform& t) const override { return t.LocalScale(); }
  void Write(engine::Transform& t, glm::vec3 value) const override { t.SetLocalScale(value); }
  glm::vec3 FromVector(glm::vec3 vector) const override { return vector; }
  glm::vec3 Step(glm::vec3 current, glm::vec3 target, float deltaTime) const override;
  bool Same(glm::vec3 a, glm::vec3 b) const override { return SameVector(a, b); }
};

}  // namespace game::animation
