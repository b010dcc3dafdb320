/*
 * Converts between screen pixels and world units for an orthographic view, and keeps the camera
 * listed with its world while it is enabled. Both conversions pass through a range of -1 to 1
 * centred on the camera's position; they use the current screen size and ignore the camera's
 * rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

float Camera::Aspect() const {
  const glm::ivec2 s = world().input().screenSize;
  return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
  const glm::ivec2 s = world().input().screenSize;
  const float halfH = orthographicSize;
  const float halfW = halfH * Aspect();
  const glm::vec3 c = transform().Position();
  const float nx = s.x > 0 ? screen.x / static_cast<float>(s.x) * 2.0f - 1.0f : 0.0f;
  // Screen y grows downward, hence the flip: at height 600 and orthographicSize 5, y = 150 gives
  // 0.5, which is 2.5 units above the camera.
  const float ny = s.y > 0 ? 1.0f - screen.y / static_cast<float>(s.y) * 2.0f : 0.0f;
  return {c.x + nx * halfW, c.y + ny * halfH, 0.0f};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 p) const {
  const glm::ivec2 s = world().input().screenSize;
  const float halfH = orthographicSize;
  const float halfW = halfH * Aspect();
  const glm::vec3 c = transform().Position();
  const float nx = halfW > 0.0f ? (p.x - c.x) / halfW : 0.0f;
  const float ny = halfH > 0.0f ? (p.y - c.y) / halfH : 0.0f;
  return {(nx + 1.0f) * 0.5f * static_cast<float>(s.x),
          (1.0f - ny) * 0.5f * static_cast<float>(s.y)};
}

Camera* Camera::main() {
  const auto& cams = World::Current().cameras();
  return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() {
  world().RegisterCamera(this);
}
void Camera::OnDisable() {
  world().UnregisterCamera(this);
}

}  // namespace engine
