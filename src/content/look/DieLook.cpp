/*
 * Draws the die from its object's transform, taking seat and colour from the mesh material on
 * every draw. The painting goes through a keyed picture where the painter can supply one and
 * straight to the screen otherwise, with one routine serving both so they look the same.
 */
#include "content/look/DieLook.h"

#include <cmath>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "content/look/SeatMarks.h"
#include "content/styles/DiePainting.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureKey.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace look {

// Opposite faces add up to seven: 1 and 6 are half a turn apart about y, 2 and 5 are opposite
// quarter turns about x, and 3 and 4 are opposite quarter turns about y.
std::array<glm::vec3, 6> DieLook::FaceRotations() {
  return {glm::vec3(0, 0, 0),   glm::vec3(-90, 0, 0), glm::vec3(0, 90, 0),
          glm::vec3(0, -90, 0), glm::vec3(90, 0, 0),  glm::vec3(0, 180, 0)};
}

int DieLook::FaceTowardViewer(const glm::quat& rotation) {
  return styles::DieFaceTowardViewer(rotation);
}

// Turns the view axis by the same tilt the styles code defines for the die. The offset's z is
// dropped, so the point keeps the die's own depth and moves only across the screen plane.
glm::vec3 DieLook::FrontFaceCenter() const {
  const float half = edge * 0.5f * std::abs(transform().LossyScale().x);
  const glm::vec3 toViewer = styles::DieViewTilt() * glm::vec3(0.0f, 0.0f, -1.0f);
  return transform().Position() + glm::vec3(toViewer.x, toViewer.y, 0.0f) * half;
}

void DieLook::Awake() {
  drawOrder.sortingLayer = layer::kDie;
}

void DieLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  game::match::GotiColor seat = game::match::GotiColor::White;
  // Without a MeshRenderer the die keeps its present colour and counts as White, which carries no
  // badge.
  if (const auto* mesh = GetComponent<engine::MeshRenderer>()) {
    seat = SeatOfPlainColor(mesh->material.color);
    color = PaletteColorFor(mesh->material.color);
  }
  const styles::DieStyle style = DieStyleCarrier::Active();
  const engine::WorldView view(camera);
  // The absolute value keeps the size positive under a mirrored scale. At scale 1 the half edge is
  // 0.9 * 0.5 = 0.45 world units before the conversion to pixels.
  const float half = view.ToPixels(edge * 0.5f * std::abs(transform().LossyScale().x));
  const glm::quat rotation = transform().Rotation();
  const glm::vec2 c = view.ToScreen(transform().Position());
  // The shadow reaches furthest: 1.45 of the half edge from a point below and to the right.
  const engine::Rect frame = engine::PictureRect(c, glm::vec2(half * 1.95f + 2.0f));
  const glm::vec2 origin(frame.x, frame.y);
  // Everything the painting below depends on has to be in this key, or a stored picture could be
  // shown for a die that now looks different. The position enters only relative to the frame.
  const std::uint64_t key = engine::PictureKey()
                                .Add("die")
                                .Add(static_cast<int>(style))
                                .Add(c - origin)
                                .Add(half)
                                .Add(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w))
                                .Add(color)
                                .Add(static_cast<int>(seat))
                                .Add(seatMarksShown.Get())
                                .Value();
  // The seat's shape sits on a dark badge over the die's upper edge, clear of the pips and of the
  // yard's tokens, so it reads on every finish and on every cell under the die.
  const auto paint = [&](engine::Painter& p, glm::vec2 at) {
    styles::PaintDie(p, at, half, rotation, color, style);
    if (!seatMarksShown.Get() || seat == game::match::GotiColor::White) return;
    const glm::vec2 badge = BadgeCentre(at, half);
    p.FillCircle(badge, MarkSize(half) * 1.6f, glm::vec4(0.08f, 0.08f, 0.12f, 0.9f));
    PaintSeatMark(p, badge, MarkSize(half), seat);
  };
  // Inside the picture the centre is relative to the frame's corner; the direct path below uses
  // the screen position instead.
  if (painter.DrawPicture(key, frame, [&](engine::Painter& p) { paint(p, c - origin); })) {
    return;
  }
  paint(painter, c);
}

}  // namespace look
