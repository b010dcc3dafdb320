#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Axis-aligned box in world space: centre and full size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 Extents() const { return size * 0.5f; }
};

}  // namespace engine
