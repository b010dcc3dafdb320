/*
 * Draws a numbered medal with two ribbon tails, sized from the object's position and x scale. The
 * shapes go down back to front: ribbons, shadow, rim, face, highlight and then the number, so a
 * new shape has to be inserted at its depth.
 */
#include "content/look/PlaceMarkerLook.h"

#include <array>
#include <string>

#include "content/look/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"

namespace look {

namespace {
constexpr std::array<glm::vec4, 4> kMedals{{{1.0f, 0.80f, 0.18f, 1.0f},
                                            {0.80f, 0.83f, 0.88f, 1.0f},
                                            {0.84f, 0.52f, 0.26f, 1.0f},
                                            {0.55f, 0.58f, 0.66f, 1.0f}}};
}

void PlaceMarkerLook::Awake() {
  drawOrder.sortingLayer = layer::kLabels;
}

void PlaceMarkerLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  const engine::WorldView view(camera);
  const glm::vec2 c = view.ToScreen(transform().Position());
  const float r = view.ToPixels(radius * transform().LossyScale().x);
  // Only the colour lookup is clamped: place 7 uses the fourth, greyish colour but still shows a
  // 7, and a place below 1 takes the first colour.
  const glm::vec4 medal = kMedals[static_cast<std::size_t>(std::clamp(place, 1, 4) - 1)];
  // Ribbon tails behind the medal.
  const glm::vec2 left[4] = {c + glm::vec2(-r * 0.55f, 0), c + glm::vec2(-r * 0.05f, 0),
                             c + glm::vec2(-r * 0.25f, r * 1.5f),
                             c + glm::vec2(-r * 0.75f, r * 1.3f)};
  // Mirrors the left tail. Screen y points down, so the positive offsets of 1.3 and 1.5 radii make
  // the tails hang below the medal.
  const glm::vec2 right[4] = {c + glm::vec2(r * 0.05f, 0), c + glm::vec2(r * 0.55f, 0),
                              c + glm::vec2(r * 0.75f, r * 1.3f),
                              c + glm::vec2(r * 0.25f, r * 1.5f)};
  painter.FillPolygon(left, glm::vec4(0.85f, 0.2f, 0.3f, 1.0f));
  painter.FillPolygon(right, glm::vec4(0.2f, 0.35f, 0.85f, 1.0f));
  painter.FillCircle(c + glm::vec2(r * 0.06f, r * 0.1f), r, kShadowColor);
  painter.FillCircle(c, r, Darker(medal, 0.25f));
  painter.FillCircle(c, r * 0.84f, medal);
  painter.FillCircle(c - glm::vec2(r * 0.25f, r * 0.3f), r * 0.3f,
                     WithAlpha(glm::vec4(1.0f), 0.35f));
  const std::string text = std::to_string(place);
  const float size = r * 1.1f;
  const glm::vec2 extent = painter.MeasureText(text, size, true);
  // The alignment centres the number sideways; its height has to be centred by hand from the
  // measured text.
  painter.DrawText(text, {c.x, c.y - extent.y * 0.5f}, size, Darker(medal, 0.6f),
                   engine::TextAlign::Center, true);
}

}  // namespace look
