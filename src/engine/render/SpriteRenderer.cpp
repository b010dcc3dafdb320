/*
 * Paints a sprite as a rounded rectangle in one colour, sized by its object's scale and placed
 * through the camera's view; the object's rotation plays no part.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"

namespace engine {

Bounds2D SpriteRenderer::bounds() const {
  const glm::vec3 p = transform().Position();
  const glm::vec3 s = transform().LossyScale();
  // A mirrored object has a negative scale, but the extent must stay positive.
  return {{p.x, p.y}, {std::abs(size.x * s.x), std::abs(size.y * s.y)}};
}

Bounds SpriteRenderer::WorldBounds() const {
  const Bounds2D flat = bounds();
  return {{flat.center, transform().Position().z}, {flat.size, 0.0f}};
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
  const WorldView view(camera);
  const Bounds2D b = bounds();
  // The top edge lies at the larger world y.
  const glm::vec2 topLeft = view.ToScreen(b.center + glm::vec2(-b.size.x, b.size.y) * 0.5f);
  const glm::vec2 extent = b.size * view.PixelsPerUnit();
  painter.FillRoundedRect({topLeft.x, topLeft.y, extent.x, extent.y}, view.ToPixels(cornerRadius),
                          color);
}

}  // namespace engine
