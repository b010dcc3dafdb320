#include "game/animation/TransformationRotationizer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game::animation {

glm::quat TransformationRotationizer::LookRotation(glm::vec3 forward) {
  const float length = glm::length(forward);
  if (length == 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = forward / length;
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Looking straight up or down: any up at right angles to the view serves.
  if (std::abs(glm::dot(z, up)) > 0.99999f) up = glm::vec3(0.0f, 0.0f, z.y > 0.0f ? -1.0f : 1.0f);
  const glm::vec3 x = glm::normalize(glm::cross(up, z));
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat TransformationRotationizer::Step(glm::quat current, glm::quat target,
                                           float deltaTime) const {
  const float t = std::clamp(deltaTime * LeapSpeed, 0.0f, 1.0f);
  // Along the shorter way round: q and -q are the same rotation.
  if (glm::dot(current, target) < 0.0f) target = -target;
  return glm::normalize(current + (target - current) * t);
}

bool TransformationRotationizer::Same(glm::quat a, glm::quat b) const {
  return glm::dot(a, b) > 0.999999f;
}

}  // namespace game::animation
