/*
 * Adds a small turn every frame, in proportion to the frame's time.
 */
#include "game/presentation/Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/presentation/Motion.h"

namespace presentation {

void Rotator::Update(float deltaTime) {
  if (lessMotion.Get()) return;  // a spin is decoration
  const float angle = glm::radians(Speed * deltaTime);
  engine::Transform& t = transform();
  // Multiplying on the right turns about the object's own axis.
  t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace presentation
