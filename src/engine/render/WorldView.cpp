/*
 * Turns the camera's half-height into pixels per unit: 1080 pixels at orthographic size 5 give
 * 108.
 */
#include "engine/render/WorldView.h"

#include "engine/core/World.h"

namespace engine {

float WorldView::PixelsPerUnit() const {
  const float h = static_cast<float>(camera_.world().input().screenSize.y);
  return camera_.orthographicSize > 0.0f ? h / (2.0f * camera_.orthographicSize) : 0.0f;
}

}  // namespace engine
