/*
 * Bounds the scale's step by LeapSpeed times the frame time, so it cannot overshoot.
 */
#include "game/animation/TransformationScalizer.h"

namespace game::animation {

glm::vec3 TransformationScalizer::Step(glm::vec3 current, glm::vec3 target, float deltaTime) const {
  return MoveTowards(current, target, deltaTime * LeapSpeed);
}

}  // namespace game::animation
