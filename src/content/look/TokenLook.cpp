/*
 * Turns a token's world position and radius into pixels and paints it there. The colour and the
 * order within the layer come from the object's mesh, and a seat's own colour then overrides the
 * mesh's. The keyboard's ring goes down first and the token over it. The token is drawn as a keyed
 * picture, or painted directly when DrawPicture returns false.
 */
#include "content/look/TokenLook.h"

#include <cmath>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "content/look/SeatMarks.h"
#include "content/styles/TokenPainting.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureKey.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"
#include "game/match/KeyboardPlay.h"

namespace look {

void TokenLook::Awake() {
  drawOrder.sortingLayer = layer::kTokens;
}

bool TokenLook::PickedByKeyboard() const {
  const auto* play = game::match::KeyboardPlay::Instance();
  const game::match::Goti* goti = gameObject().GetComponentInParent<game::match::Goti>();
  // Both pointers are tested first: without the goti test, a look with no Goti above it would
  // match a pick that resolves to null.
  return play != nullptr && goti != nullptr && play->picked().Get() == goti;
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
  // The keyboard's focus: a ring in the seat's colour between a dark and a white edge, so it
  // reads on every cell, the seat's own colours too.
  if (PickedByKeyboard()) {
    // Each disc covers the middle of the one before, so they go from large to small: at r = 20
    // they reach 31, 29 and 24.6 pixels.
    painter.FillCircle(c, r * kFocusReach, glm::vec4(0.08f, 0.08f, 0.12f, 0.9f));
    painter.FillCircle(c, r * (kFocusReach - 0.1f), color);
    painter.FillCircle(c, r * (kFocusReach - 0.32f), glm::vec4(1.0f));
  }
  const styles::TokenStyle style = TokenStyleCarrier::Active();
  // The shadow reaches furthest, and the rim's pixel.
  const engine::Rect frame = engine::PictureRect(c, glm::vec2(r * styles::kTokenReach + 2.0f));
  const glm::vec2 origin(frame.x, frame.y);
  // Whatever changes the painted pixels must be in the key, or an outdated picture could be drawn.
  // The centre is taken relative to the frame, so like tokens on different squares can share a
  // picture.
  const std::uint64_t key = engine::PictureKey()
                                .Add("token")
                                .Add(static_cast<int>(style))
                                .Add(c - origin)
                                .Add(r)
                                .Add(color)
                                .Add(static_cast<int>(seat))
                                .Add(seatMarksShown.Get())
                                .Value();
  const auto paint = [&](engine::Painter& p, glm::vec2 at) {
    styles::PaintToken(p, at, r, color, style);
    PaintSeatMark(p, at, MarkSize(r), seat);
  };
  if (painter.DrawPicture(key, frame, [&](engine::Painter& p) { paint(p, c - origin); })) {
    return;
  }
  paint(painter, c);
}

}  // namespace look
