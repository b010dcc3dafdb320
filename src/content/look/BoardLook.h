#pragma once

#include <glm/vec4.hpp>

#include "engine/render/SpriteRenderer.h"

namespace look {

// The Ludo board, drawn from the board layout: a framed 15 x 15 board with the four coloured
// yards and their token spots, the white track with stars on the safe squares and arrows on
// the coloured start squares, the coloured home columns and the four centre triangles. As a
// sprite it reports the framed board's bounds, which the camera fits to the screen.
class BoardLook : public engine::SpriteRenderer {
 public:
  static constexpr float kFrame = 0.35f;  // frame width around the grid, world units

  BoardLook();
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
