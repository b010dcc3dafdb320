/*
 * Measures how far the pointer is from scene geometry as the main camera shows it. World points
 * are projected to the screen first, and both they and the pointer get z = 0, so the 3D helpers
 * measure flat pixel distances. The camera is looked up on each call.
 */
#include "qv/math/QVMathHelperScreen.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "qv/math/QVMathHelper3D.h"

namespace qv::QVMathHelper {

namespace {
glm::vec3 OnScreen(const engine::Camera& camera, glm::vec3 world) {
  return {camera.WorldToScreenPoint(world), 0.0f};
}
glm::vec3 Pointer() {
  return {engine::Input::MousePosition(), 0.0f};
}
}  // namespace

float MouseDistanceToLine(glm::vec3 linePoint1, glm::vec3 linePoint2) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return std::numeric_limits<float>::infinity();
  const glm::vec3 pointer = Pointer();
  glm::vec3 nearest = ProjectPointOnLineSegment(OnScreen(*camera, linePoint1),
                                                OnScreen(*camera, linePoint2), pointer);
  nearest.z = 0.0f;
  return glm::distance(nearest, pointer);
}

float MouseDistanceToCircle(glm::vec3 point, float radius) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return std::numeric_limits<float>::infinity();
  // Negative inside the circle: 3 pixels from the centre with radius 10 gives -7. The radius is in
  // pixels, not world units.
  return glm::distance(Pointer(), OnScreen(*camera, point)) - radius;
}

}  // namespace qv::QVMathHelper
