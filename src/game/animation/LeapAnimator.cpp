/*
 * Vector arithmetic behind the position and scale leaps.
 */
#include "game/animation/LeapAnimator.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game::animation {

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  const glm::vec3 gap = target - current;
  const float squared = glm::dot(gap, gap);
  // A zero gap must return here, as the division below needs a length. A negative reach is kept
  // out because its square would look positive.
  if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) {
    return target;
  }
  return current + gap / std::sqrt(squared) * maxDistance;
}

bool SameVector(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 gap = a - b;
  return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace game::animation
