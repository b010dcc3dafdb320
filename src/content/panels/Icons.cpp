/*
 * Builds the panel icons as sprites whose pictures are painted by callbacks instead of loaded.
 * Each callback first reduces the area it is given to a centred square, then places its shapes as
 * fractions of that square's side. The icons therefore keep their proportions in an area of
 * another shape, and take their colour from the tint passed at draw time.
 */
#include "content/panels/Icons.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::panels {

using engine::Painter;
using engine::Rect;

namespace {
constexpr glm::vec2 kIconSize{64.0f, 64.0f};

// The largest centred square of the rectangle.
Rect Square(const Rect& r) {
  // A 100 by 60 area gives a side of 60 and moves x by (100 - 60) / 2 = 20, while y stays as it
  // is.
  const float side = std::min(r.w, r.h);
  return {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
}
}  // namespace

engine::ui::SpriteRef PauseIcon() {
  return engine::ui::Sprite::FromDrawing(
      "pause",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        // The bars cover 0.22 to 0.44 and 0.56 to 0.78 of the width, which leaves equal margins of
        // 0.22 and a gap of 0.12. Changing barW alone would put the pair off centre.
        const float barW = s.w * 0.22f;
        const float barH = s.h * 0.7f;
        const float top = s.y + (s.h - barH) * 0.5f;
        p.FillRoundedRect({s.x + s.w * 0.22f, top, barW, barH}, barW * 0.35f, tint);
        p.FillRoundedRect({s.x + s.w * 0.56f, top, barW, barH}, barW * 0.35f, tint);
      },
      kIconSize);
}

engine::ui::SpriteRef PlayIcon() {
  return engine::ui::Sprite::FromDrawing(
      "play",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        // The box around the triangle runs from 0.28 to 0.84, so its middle is at 0.56, a little
        // right of centre; this offsets the weight of the upright left edge.
        const std::array<glm::vec2, 3> triangle{glm::vec2{s.x + s.w * 0.28f, s.y + s.h * 0.18f},
                                                glm::vec2{s.x + s.w * 0.84f, s.y + s.h * 0.5f},
                                                glm::vec2{s.x + s.w * 0.28f, s.y + s.h * 0.82f}};
        p.FillPolygon(triangle, tint);
      },
      kIconSize);
}

engine::ui::SpriteRef RestartIcon() {
  return engine::ui::Sprite::FromDrawing(
      "restart",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        const glm::vec2 c{s.x + s.w * 0.5f, s.y + s.h * 0.5f};
        const float r = s.w * 0.32f;
        const float width = s.w * 0.12f;
        // Three quarters of a ring, then an arrow head at its open end.
        constexpr int kSteps = 24;
        // The arc runs from 45 to 333 degrees, so each of the 24 chords covers 12 degrees.
        const float from = std::numbers::pi_v<float> * 0.25f;
        const float to = std::numbers::pi_v<float> * 1.85f;
        glm::vec2 previous{c.x + r * std::cos(from), c.y + r * std::sin(from)};
        for (int i = 1; i <= kSteps; ++i) {
          const float a = from + (to - from) * static_cast<float>(i) / kSteps;
          const glm::vec2 next{c.x + r * std::cos(a), c.y + r * std::sin(a)};
          p.DrawLine(previous, next, width, tint);
          previous = next;
        }
        // After the loop, previous is the arc's end point. The arrow's base lies across the stroke
        // there, along the radius, and its tip points along the tangent, the way the angle grows.
        // The base's outer corner is 0.32 + 0.16 = 0.48 sides from the centre, just inside the
        // square's 0.5.
        const glm::vec2 tangent{-std::sin(to), std::cos(to)};
        const glm::vec2 normal{std::cos(to), std::sin(to)};
        const float head = s.w * 0.16f;
        const std::array<glm::vec2, 3> arrow{previous + normal * head, previous - normal * head,
                                             previous + tangent * head * 1.3f};
        p.FillPolygon(arrow, tint);
      },
      kIconSize);
}

engine::ui::SpriteRef HomeIcon() {
  return engine::ui::Sprite::FromDrawing(
      "home",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        const std::array<glm::vec2, 3> roof{glm::vec2{s.x + s.w * 0.12f, s.y + s.h * 0.5f},
                                            glm::vec2{s.x + s.w * 0.5f, s.y + s.h * 0.15f},
                                            glm::vec2{s.x + s.w * 0.88f, s.y + s.h * 0.5f}};
        p.FillPolygon(roof, tint);
        // The walls start at 0.48, slightly above the roof's base at 0.5, so that no seam shows
        // between the two shapes.
        p.FillRect({s.x + s.w * 0.24f, s.y + s.h * 0.48f, s.w * 0.52f, s.h * 0.36f}, tint);
      },
      kIconSize);
}

}  // namespace content::panels
