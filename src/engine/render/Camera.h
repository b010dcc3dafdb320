#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Orthographic camera looking along +z; orthographicSize is half the visible height in world
// units. The first enabled camera is the main one.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  // Depth range seen, in world units in front of the camera.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec3 backgroundColor{0.1f, 0.1f, 0.12f};

  glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
  float Aspect() const;

  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
