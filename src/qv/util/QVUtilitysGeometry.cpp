/*
 * Pointer and geometry helpers over the engine's camera, input and transforms. The pointer
 * functions without a parameter look up the main camera on each call and pass it to their
 * overload, which reads the current pointer position. No state is kept here between calls.
 */
#include "qv/util/QVUtilitysGeometry.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "qv/math/QVMathHelper3D.h"
#include "qv/math/QVMathHelperRotation.h"
#include "qv/math/VectorBasics.h"

namespace qv::QVUtilitys {

glm::vec3 GetMousePosition2D() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? GetMousePosition2D(*camera) : glm::vec3(0.0f);
}

glm::vec3 GetMousePosition2D(const engine::Camera& cam) {
  return cam.ScreenToWorldPoint(engine::Input::MousePosition());
}

engine::Ray GetMousePosition3D() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? GetMousePosition3D(*camera) : engine::Ray{};
}

engine::Ray GetMousePosition3D(const engine::Camera& cam) {
  return engine::ScreenPointToRay(cam, engine::Input::MousePosition());
}

float Distance(glm::vec3 To, glm::vec3 From) {
  return glm::length(To - From);
}

float DistanceMag(glm::vec3 To, glm::vec3 From) {
  return glm::length(To + From);
}

glm::vec3 RandomPositionInsideBox(glm::vec3 AreaSize) {
  return QVMathHelper::RandomPositionInsideBox(AreaSize);
}

// Forward is added to the offset before normalising, which pulls the angle towards zero: with a
// unit forward, a target one unit straight to the side gives 45 degrees.
float AngleFromEye(const engine::Transform& Target, const engine::Transform& Eye) {
  const glm::vec3 forward = QVMathHelper::GetForwardVector(Eye.Rotation());
  const glm::vec3 direction = Normalise(Target.Position() - Eye.Position() + forward);
  return AngleDegrees(direction, forward);
}

}  // namespace qv::QVUtilitys
