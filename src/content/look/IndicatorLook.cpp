#include "content/look/IndicatorLook.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "content/look/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"
#include "game/presentation/Motion.h"

namespace look {

void IndicatorLook::Awake() {
  drawOrder.sortingLayer = layer::kMarkers;
}

void IndicatorLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  const engine::WorldView view(camera);
  const glm::vec2 c = view.ToScreen(transform().Position());
  const float r = view.ToPixels(radius * std::abs(transform().LossyScale().x));
  // The glow pulses, except with less motion, where it stays at its brightest.
  const float pulse =
      presentation::lessMotion.Get()
          ? 1.0f
          : 0.5f + 0.5f * std::sin(static_cast<float>(world().time().unscaledTime) * 6.0f);
  painter.FillCircle(c, r * (1.08f + 0.12f * pulse), WithAlpha(color, 0.30f + 0.20f * pulse));
  const float turn = glm::roll(transform().Rotation());
  constexpr int kDashes = 10;
  const float step = 2.0f * std::numbers::pi_v<float> / kDashes;
  for (int i = 0; i < kDashes; ++i) {
    // Screen y points down, so the world's counter-clockwise turn is subtracted.
    const float a0 = static_cast<float>(i) * step - turn;
    const float a1 = a0 + step * 0.6f;
    // A dash in the colour over a dark one a little wider, so it reads on white squares too.
    glm::vec2 arc[8];
    glm::vec2 rim[8];
    for (int k = 0; k < 4; ++k) {
      const float a = a0 + (a1 - a0) * static_cast<float>(k) / 3.0f;
      const glm::vec2 along(std::cos(a), std::sin(a));
      arc[k] = c + along * r;
      arc[7 - k] = c + along * (r * 0.80f);
      rim[k] = c + along * (r * 1.06f);
      rim[7 - k] = c + along * (r * 0.74f);
    }
    painter.FillPolygon(rim, glm::vec4(0.08f, 0.09f, 0.14f, 0.85f));
    painter.FillPolygon(arc, glm::vec4(glm::vec3(color), 1.0f));
  }
}

}  // namespace look
