#include "content/look/TokenLook.h"

#include <cmath>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace look {

void TokenLook::Awake() {
  drawOrder.sortingLayer = layer::kTokens;
}

void TokenLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  if (const auto* mesh = GetComponent<engine::MeshRenderer>()) {
    color = PaletteColorFor(mesh->material.color);
    drawOrder.order = mesh->sortingOrder;
  }
  if (seat != game::match::GotiColor::White) color = SeatColor(seat);
  const engine::WorldView view(camera);
  const glm::vec3 scale = transform().LossyScale();
  const float r = view.ToPixels(radius * std::abs(scale.x));
  if (r < 0.5f) return;
  const glm::vec2 c = view.ToScreen(transform().Position());
  painter.FillCircle(c + glm::vec2(r * 0.10f, r * 0.16f), r * 1.02f, kShadowColor);
  painter.FillCircle(c, r, glm::vec4(1.0f));
  painter.FillCircle(c, r * 0.84f, Darker(color, 0.28f));
  painter.FillCircle(c - glm::vec2(r * 0.04f, r * 0.05f), r * 0.74f, color);
  painter.FillCircle(c - glm::vec2(r * 0.22f, r * 0.26f), r * 0.30f,
                     WithAlpha(Lighter(color, 0.7f), 0.55f));
  painter.FillCircle(c, r * 0.30f, Darker(color, 0.15f));
  painter.FillCircle(c - glm::vec2(r * 0.05f, r * 0.06f), r * 0.22f, Lighter(color, 0.25f));
}

}  // namespace look
