/*
 * Bounds the position's step: with LeapSpeed 6, a 0.5 s frame covers at most 3 units.
 */
#include "game/animation/TransformationPositionizer.h"

namespace game::animation {

glm::vec3 TransformationPositionizer::Step(glm::vec3 current, glm::vec3 target,
                                           float deltaTime) const {
  return MoveTowards(current, target, deltaTime * LeapSpeed);
}

}  // namespace game::animation
