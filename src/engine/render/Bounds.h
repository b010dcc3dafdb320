#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Axis-aligned box in world space: centre and full size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 Extents() const { return size * 0.5f; }
  glm::vec3 Min() const { return center - Extents(); }
  glm::vec3 Max() const { return center + Extents(); }
};

}  // namespace engine
