#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"

namespace engine {

class Camera;

// A half line from `origin` along the unit vector `direction`.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance = 0; the normal's side is the positive one.
struct Plane {
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  float distance = 0.0f;

  float GetDistanceToPoint(glm::vec3 p) const;
};

// The six planes that bound what a camera sees, normals pointing inward, in the order left,
// right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

// The camera looks along +z from its position, as its screen mapping does; the view box spans
// the orthographic size and aspect across and the clip planes in depth.
FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
// True when the box lies inside the planes or crosses them (no plane has it wholly behind).
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
// The ray through a screen point (pixels, origin top-left), starting on the near plane.
Ray ScreenPointToRay(const Camera& camera, glm::vec2 screen);

}  // namespace engine
