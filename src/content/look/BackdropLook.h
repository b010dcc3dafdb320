#pragma once

#include <glm/vec4.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace look {

// The table under the board: a soft vertical gradient over the whole screen, behind everything.
// The gradient is a one-pixel-wide picture stretched over the screen, which costs a copy per
// frame instead of shading every pixel.
class BackdropLook : public engine::Drawable {
 public:
  glm::vec4 top{0.22f, 0.26f, 0.42f, 1.0f};
  glm::vec4 bottom{0.09f, 0.11f, 0.20f, 1.0f};

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
  void OnDestroy() override;

 private:
  // The painter belongs to the back end, which outlives every object of its world.
  engine::Painter* painter_ = nullptr;
  engine::TextureId gradient_ = 0;
};

}  // namespace look
