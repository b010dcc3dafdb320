#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"

namespace engine {

// World-to-screen mapping of one frame for scene drawables: points through the camera, and
// lengths in pixels per world unit.
class WorldView {
 public:
  explicit WorldView(const Camera& camera) : camera_(camera) {}

  glm::vec2 ToScreen(glm::vec3 p) const { return camera_.WorldToScreenPoint(p); }
  glm::vec2 ToScreen(glm::vec2 p) const { return ToScreen(glm::vec3(p, 0.0f)); }
  float PixelsPerUnit() const;
  float ToPixels(float worldLength) const { return worldLength * PixelsPerUnit(); }

 private:
  const Camera& camera_;
};

}  // namespace engine
