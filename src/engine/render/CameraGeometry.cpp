/*
 * Describes an orthographic camera's view as inward-facing planes, tests boxes against them and
 * casts rays from screen points. The results are snapshots of the camera's position, size, aspect
 * and clip distances, so they must be computed again after the camera changes.
 */
#include "engine/render/CameraGeometry.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

float Plane::GetDistanceToPoint(glm::vec3 p) const {
  return glm::dot(normal, p) + distance;
}

namespace {
// The plane through `point` whose inner side faces along `normal`.
Plane InwardPlane(glm::vec3 normal, glm::vec3 point) {
  // Puts the given point at distance zero: normal (1, 0, 0) through x = -5 stores 5, so a point at
  // x = -3 measures 2 inside.
  return {normal, -glm::dot(normal, point)};
}
}  // namespace

FrustumPlanes CalculateFrustumPlanes(const Camera& camera) {
  const glm::vec3 c = camera.transform().Position();
  const float halfH = camera.orthographicSize;
  const float halfW = halfH * camera.Aspect();
  return {
      InwardPlane({1.0f, 0.0f, 0.0f}, c - glm::vec3(halfW, 0.0f, 0.0f)),
      InwardPlane({-1.0f, 0.0f, 0.0f}, c + glm::vec3(halfW, 0.0f, 0.0f)),
      InwardPlane({0.0f, 1.0f, 0.0f}, c - glm::vec3(0.0f, halfH, 0.0f)),
      InwardPlane({0.0f, -1.0f, 0.0f}, c + glm::vec3(0.0f, halfH, 0.0f)),
      InwardPlane({0.0f, 0.0f, 1.0f}, c + glm::vec3(0.0f, 0.0f, camera.nearClipPlane)),
      InwardPlane({0.0f, 0.0f, -1.0f}, c + glm::vec3(0.0f, 0.0f, camera.farClipPlane)),
  };
}

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  const glm::vec3 extents = bounds.Extents();
  for (const Plane& plane : planes) {
    // The box's corner farthest along the normal decides whether any of it is inside.
    const float reach = glm::dot(glm::abs(plane.normal), glm::abs(extents));
    // A box that only touches a plane sums to exactly zero and still passes.
    if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

Ray ScreenPointToRay(const Camera& camera, glm::vec2 screen) {
  const glm::vec3 onScreen = camera.ScreenToWorldPoint(screen);
  // The screen mapping returns z = 0, so the depth is set here from the near plane.
  const float nearZ = camera.transform().Position().z + camera.nearClipPlane;
  return {{onScreen.x, onScreen.y, nearZ}, {0.0f, 0.0f, 1.0f}};
}

}  // namespace engine
