/*
 * Free functions that move, reset, remove or relayer objects, pick a vector from a list and test
 * visibility. The per-axis setters all go through two templates, one for world and one for local
 * position. Nothing is stored between calls.
 */
#include "qv/extensions/ExtensionMethod.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraGeometry.h"
#include "engine/render/Drawable.h"

namespace qv::ExtensionMethod {

namespace {
template <int Axis>
void SetWorldAxis(engine::Transform& t, float value) {
  // The position is read whole, changed in one coordinate and written back, which keeps the other
  // two.
  glm::vec3 p = t.Position();
  p[Axis] = value;
  t.SetPosition(p);
}
template <int Axis>
void SetLocalAxis(engine::Transform& t, float value) {
  glm::vec3 p = t.LocalPosition();
  p[Axis] = value;
  t.SetLocalPosition(p);
}
}  // namespace

void SetX(engine::Transform& t, float value) {
  SetWorldAxis<0>(t, value);
}
void SetY(engine::Transform& t, float value) {
  SetWorldAxis<1>(t, value);
}
void SetZ(engine::Transform& t, float value) {
  SetWorldAxis<2>(t, value);
}
void SetLocalX(engine::Transform& t, float value) {
  SetLocalAxis<0>(t, value);
}
void SetLocalY(engine::Transform& t, float value) {
  SetLocalAxis<1>(t, value);
}
void SetLocalZ(engine::Transform& t, float value) {
  SetLocalAxis<2>(t, value);
}

void ResetTransformation(engine::Transform& transform) {
  transform.SetPosition(glm::vec3(0.0f));
  // glm::quat takes w first, so this is the identity rotation.
  transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetLocalScale(glm::vec3(1.0f));
}

void RandomPositionInSphere(engine::Transform& transform, float radius) {
  transform.SetPosition(engine::Random::insideUnitSphere() * radius);
}

void Destroy(engine::Transform& transform) {
  engine::Destroy(&transform.gameObject());
}

void DestroyImmediate(engine::Transform& transform) {
  engine::DestroyImmediate(&transform.gameObject());
}

void SetLayerRecursively(engine::GameObject& gameObject, int layer) {
  gameObject.SetLayer(layer);
  for (engine::Transform* child : gameObject.transform().Children()) {
    SetLayerRecursively(child->gameObject(), layer);
  }
}

glm::vec3 GetClosestVector3From(glm::vec3 vector, const std::vector<glm::vec3>& otherVectors,
                                float radius) {
  if (otherVectors.empty()) {
    engine::Debug::LogError("The List is null");
    return glm::vec3(0.0f);
  }
  glm::vec3 result = otherVectors[0];
  // Index 0 is the fallback and isn't tested. Going down from the end and overwriting on each hit
  // leaves the lowest index in range: with radius 5 and distances 9, 4, 7, 2, index 3 is taken
  // first and then replaced by index 1. Stopping at 1 also keeps the unsigned counter from
  // wrapping below zero.
  for (std::size_t i = otherVectors.size() - 1; i >= 1; --i) {
    if (glm::distance(vector, otherVectors[i]) < radius) result = otherVectors[i];
  }
  return result;
}

bool IsVisibleFromCamera(const engine::Drawable& renderer, const engine::Camera& camera) {
  return engine::TestPlanesAABB(engine::CalculateFrustumPlanes(camera), renderer.WorldBounds());
}

// Tests the single position point, not the bounds as IsVisibleFromCamera does, so an object whose
// origin is outside the frustum counts as not visible even if part of it reaches in.
bool IsObjectVisible(const engine::Camera& c, const engine::GameObject& target) {
  const glm::vec3 p = target.transform().Position();
  const engine::FrustumPlanes planes = engine::CalculateFrustumPlanes(c);
  return std::all_of(planes.begin(), planes.end(), [p](const engine::Plane& plane) {
    return plane.GetDistanceToPoint(p) >= 0.0f;
  });
}

}  // namespace qv::ExtensionMethod
