#include "content/look/TokenLook.h"

#include <cmath>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureKey.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace look {

namespace {
// The token round `c` with radius `r` in pixels.
void PaintToken(engine::Painter& painter, glm::vec2 c, float r, glm::vec4 color) {
  painter.FillCircle(c + glm::vec2(r * 0.10f, r * 0.16f), r * 1.02f, kShadowColor);
  painter.FillCircle(c, r, glm::vec4(1.0f));
  painter.FillCircle(c, r * 0.84f, Darker(color, 0.28f));
  painter.FillCircle(c - glm::vec2(r * 0.04f, r * 0.05f), r * 0.74f, color);
  painter.FillCircle(c - glm::vec2(r * 0.22f, r * 0.26f), r * 0.30f,
                     WithAlpha(Lighter(color, 0.7f), 0.55f));
  painter.FillCircle(c, r * 0.30f, Darker(color, 0.15f));
  painter.FillCircle(c - glm::vec2(r * 0.05f, r * 0.06f), r * 0.22f, Lighter(color, 0.25f));
}
}  // namespace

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
  // The shadow reaches furthest: 1.02 r from a point 0.16 r lower, and the rim's pixel.
  const engine::Rect frame = engine::PictureRect(c, glm::vec2(r * 1.2f + 2.0f));
  const glm::vec2 origin(frame.x, frame.y);
  const std::uint64_t key =
      engine::PictureKey().Add("token").Add(c - origin).Add(r).Add(color).Value();
  if (painter.DrawPicture(key, frame,
                          [&](engine::Painter& p) { PaintToken(p, c - origin, r, color); })) {
    return;
  }
  PaintToken(painter, c, r, color);
}

}  // namespace look
