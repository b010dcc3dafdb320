#pragma once

#include <glm/vec4.hpp>

#include "engine/render/Drawable.h"

namespace look {

// The marker around a token that can be played: a ring of dashes that turns with its object
// (a Rotator spins it) and a soft glow that breathes in real time, so it still shows when paused.
class IndicatorLook : public engine::Drawable {
 public:
  float radius = 0.55f;  // world units
  glm::vec4 color{1.0f};

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
