#pragma once

#include <glm/vec4.hpp>

#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

namespace look {

// The Ludo board, drawn from the board layout: a framed 15 x 15 board with the four coloured
// yards and their token spots, the white track with stars on the safe squares and arrows on
// the coloured start squares, the coloured home columns and the four centre triangles. As a
// sprite it reports the framed board's bounds, which the camera fits to the screen.
class BoardLook : public engine::SpriteRenderer {
 public:
  static constexpr float kFrame = 0.35f;  // frame width around the grid, world units

  // The track's and the grid lines' colours; the frame's is the sprite colour. Board themes
  // of the shop change all three.
  glm::vec4 trackColor;
  glm::vec4 gridLineColor;

  BoardLook();
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
  void OnDestroy() override;

 private:
  // The board is drawn once into a layer of its own size and reused while its size on screen
  // and the palette stay the same; a move (the camera shake) only shifts the layer.
  static constexpr int kLayerMargin = 2;
  struct CacheKey {
    glm::ivec2 boardPixels{0};
    glm::vec4 colors[7];  // the seats', then the frame's, the track's and the grid's
    bool seatMarks = true;
    bool operator==(const CacheKey&) const = default;
  };
  // Paints the board at its screen place less `shift` (the layer's top-left on screen).
  void DrawBoard(engine::Painter& painter, const engine::Camera& camera, glm::vec2 shift);

  // The painter belongs to the back end, which outlives every object of its world.
  engine::Painter* layerPainter_ = nullptr;
  engine::TextureId layer_ = 0;
  bool layerFailed_ = false;
  CacheKey cached_;
  CacheKey lastKey_;
  glm::ivec2 layerSize_{0};
};

}  // namespace look
