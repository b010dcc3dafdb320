#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Drawable.h"

namespace engine {

// Axis-aligned world-space bounds (centre and full size).
struct Bounds2D {
  glm::vec2 center{0.0f};
  glm::vec2 size{0.0f};
};

// A flat picture in the scene: a rounded rectangle of `size` world units (times the object's
// scale) centred on the object, in one colour. Richer looks draw over it.
class SpriteRenderer : public Drawable {
 public:
  glm::vec2 size{1.0f};
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;  // world units

  Bounds2D bounds() const;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
