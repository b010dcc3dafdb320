/*
 * Draws the icons, the player avatars and the menu backdrop from circles, polygons, rectangles and
 * lines. Each getter gives Sprite::FromDrawing a drawing function that receives a rectangle and a
 * tint. Icons and avatars fit a centred square into that rectangle and place their shapes as
 * fractions of its side, so their proportions hold at any size, while the backdrop fills the whole
 * rectangle. Coordinates grow to the right and downwards, and shapes are painted from back to
 * front, so the order of the calls decides what covers what.
 */
#include "content/panels/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/vec3.hpp>
#include <numbers>
#include <utility>
#include <vector>

namespace content::panels {

using engine::Painter;
using engine::Rect;

namespace {
// The shapes are fractions of the rectangle they are given, so changing this size does not alter
// an icon's proportions.
constexpr glm::vec2 kIconSize{64.0f, 64.0f};

// The largest centred square of the rectangle.
Rect Square(const Rect& r) {
  // The spare length is split evenly: a 100 by 60 rectangle at (0, 0) gives a square of side 60 at
  // (20, 0).
  const float side = std::min(r.w, r.h);
  return {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
}
// A point of the square in fractions of its side.
glm::vec2 At(const Rect& s, float fx, float fy) {
  // Fractions count from the top left corner, so (0.5, 0.22) is centred and near the top.
  return {s.x + s.w * fx, s.y + s.h * fy};
}

// Drawings passed here receive the square already; those given straight to FromDrawing must call
// Square themselves if they need one.
engine::ui::SpriteRef SquareIcon(const char* name,
                                 std::function<void(Painter&, const Rect&, glm::vec4)> draw) {
  return engine::ui::Sprite::FromDrawing(
      name,
      [draw = std::move(draw)](Painter& p, const Rect& r, glm::vec4 tint) {
        draw(p, Square(r), tint);
      },
      kIconSize);
}
// Factors below 1 darken and those above 1 lighten, with alpha untouched. Channels are not
// clamped: 0.98 times 1.12 gives about 1.10.
glm::vec4 Shade(glm::vec4 c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
}  // namespace

// Each piece starts where the one before ended, and the last ends at a full turn, which closes the
// ring. With 20 segments a piece covers 18 degrees; a count of zero draws nothing.
void PaintRing(Painter& p, glm::vec2 c, float radius, float width, glm::vec4 color, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float a0 =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
    p.DrawLine(c + radius * glm::vec2(std::cos(a0), std::sin(a0)),
               c + radius * glm::vec2(std::cos(a1), std::sin(a1)), width, color);
  }
}

const std::vector<engine::ui::SpriteRef>& Avatars() {
  struct Look {
    glm::vec4 back;
    glm::vec4 skin;
    glm::vec4 hair;
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 cap, 4 bald with beard
    bool glasses;
  };
  // Built on the first call and kept, so the returned reference stays valid. A face is picked by
  // its position in the list, so reordering the looks changes which face an index shows.
  static const std::vector<engine::ui::SpriteRef> avatars = [] {
    const std::array<Look, 8> looks{{
        {{0.96f, 0.42f, 0.42f, 1}, {0.98f, 0.82f, 0.68f, 1}, {0.30f, 0.18f, 0.10f, 1}, 0, false},
        {{0.32f, 0.62f, 0.98f, 1}, {0.78f, 0.56f, 0.40f, 1}, {0.10f, 0.08f, 0.08f, 1}, 1, false},
        {{0.98f, 0.80f, 0.26f, 1}, {0.96f, 0.78f, 0.62f, 1}, {0.85f, 0.45f, 0.15f, 1}, 2, true},
        {{0.30f, 0.78f, 0.50f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.12f, 0.10f, 0.10f, 1}, 3, false},
        {{0.66f, 0.46f, 0.96f, 1}, {0.98f, 0.86f, 0.74f, 1}, {0.55f, 0.55f, 0.58f, 1}, 4, true},
        {{0.98f, 0.56f, 0.78f, 1}, {0.86f, 0.64f, 0.48f, 1}, {0.95f, 0.82f, 0.35f, 1}, 1, true},
        {{0.22f, 0.78f, 0.80f, 1}, {0.98f, 0.80f, 0.66f, 1}, {0.35f, 0.20f, 0.45f, 1}, 0, true},
        {{0.98f, 0.60f, 0.30f, 1}, {0.48f, 0.32f, 0.22f, 1}, {0.05f, 0.05f, 0.06f, 1}, 2, false},
    }};
    std::vector<engine::ui::SpriteRef> out;
    for (std::size_t i = 0; i < looks.size(); ++i) {
      // Copied, and captured by value below, because the looks array is local to this lambda and
      // the drawing function can outlive it.
      const Look look = looks[i];
      out.push_back(engine::ui::Sprite::FromDrawing(
          "avatar-" + std::to_string(i),
          [look](Painter& p, const Rect& r, glm::vec4 t) {
            const Rect s = Square(r);
            const glm::vec2 c = At(s, 0.5f, 0.5f);
            // The smaller, lighter disc on top leaves a rim 0.06 of the side wide in the full
            // colour.
            p.FillCircle(c, s.w * 0.5f, look.back * t);
            p.FillCircle(c, s.w * 0.44f, Shade(look.back, 1.12f) * t);
            // Shoulders, then the head.
            p.FillRoundedRect({s.x + s.w * 0.2f, s.y + s.h * 0.74f, s.w * 0.6f, s.h * 0.3f},
                              s.w * 0.2f, Shade(look.back, 0.6f) * t);
            // Long hair is painted before the head, which covers its middle, so it shows only
            // around the face.
            if (look.hairStyle == 1) {
              p.FillRoundedRect({s.x + s.w * 0.26f, s.y + s.h * 0.26f, s.w * 0.48f, s.h * 0.5f},
                                s.w * 0.2f, look.hair * t);
            }
            p.FillCircle(At(s, 0.5f, 0.48f), s.w * 0.21f, look.skin * t);
            switch (look.hairStyle) {
              // Short and long hair share this fringe, painted over the top of the face; the long
              // style already has its back part.
              case 0:
              case 1: {
                const std::array<glm::vec2, 5> fringe{At(s, 0.28f, 0.46f), At(s, 0.32f, 0.28f),
                                                      At(s, 0.5f, 0.22f), At(s, 0.7f, 0.3f),
                                                      At(s, 0.72f, 0.42f)};
                p.FillPolygon(fringe, look.hair * t);
                break;
              }
              // The band is painted after the bun and overlaps it from 0.26 to 0.30 of the height,
              // which joins the two.
              case 2:
                p.FillCircle(At(s, 0.5f, 0.2f), s.w * 0.1f, look.hair * t);
                p.FillRoundedRect({s.x + s.w * 0.3f, s.y + s.h * 0.26f, s.w * 0.4f, s.h * 0.12f},
                                  s.w * 0.06f, look.hair * t);
                break;
              // The lower bar is the peak: it runs to 0.8 of the width, past the crown's edge at
              // 0.72, so the cap points right.
              case 3:
                p.FillRoundedRect({s.x + s.w * 0.28f, s.y + s.h * 0.24f, s.w * 0.44f, s.h * 0.14f},
                                  s.w * 0.07f, look.hair * t);
                p.FillRoundedRect({s.x + s.w * 0.5f, s.y + s.h * 0.32f, s.w * 0.3f, s.h * 0.06f},
                                  s.w * 0.03f, look.hair * t);
                break;
              default:
                p.FillRoundedRect({s.x + s.w * 0.32f, s.y + s.h * 0.54f, s.w * 0.36f, s.h * 0.16f},
                                  s.w * 0.08f, look.hair * t);
                break;
            }
            const glm::vec4 ink{0.12f, 0.1f, 0.12f, 1.0f};
            p.FillCircle(At(s, 0.42f, 0.48f), s.w * 0.025f, ink * t);
            p.FillCircle(At(s, 0.58f, 0.48f), s.w * 0.025f, ink * t);
            // The eyes are 0.16 of the side apart and each ring has a radius of 0.06, so the two
            // rings do not touch.
            if (look.glasses) {
              PaintRing(p, At(s, 0.42f, 0.48f), s.w * 0.06f, s.w * 0.015f, ink * t, 20);
              PaintRing(p, At(s, 0.58f, 0.48f), s.w * 0.06f, s.w * 0.015f, ink * t, 20);
            }
            // The beard covers 0.54 to 0.70 of the height, where the mouth would sit at 0.58, so
            // the bearded style gets no mouth line.
            if (look.hairStyle != 4) {
              p.DrawLine(At(s, 0.44f, 0.58f), At(s, 0.56f, 0.58f), s.w * 0.02f,
                         Shade(look.skin, 0.6f) * t);
            }
          },
          {256.0f, 256.0f}));
    }
    return out;
  }();
  return avatars;
}

engine::ui::SpriteRef CoinIcon() {
  static const engine::ui::SpriteRef sprite =
      SquareIcon("coin", [](Painter& p, const Rect& s, glm::vec4 t) {
        // The first disc is dark and moved down by 0.04, so it shows as a lower edge under the
        // gold face. The inner disc and the pale upright bar go on top.
        const glm::vec2 c = At(s, 0.5f, 0.5f);
        p.FillCircle(c + glm::vec2(0, s.h * 0.04f), s.w * 0.46f,
                     glm::vec4(0.72f, 0.45f, 0.05f, 1.0f) * t);
        p.FillCircle(c, s.w * 0.46f, glm::vec4(1.0f, 0.78f, 0.18f, 1.0f) * t);
        p.FillCircle(c, s.w * 0.33f, glm::vec4(0.96f, 0.64f, 0.1f, 1.0f) * t);
        p.FillRoundedRect({c.x - s.w * 0.07f, c.y - s.h * 0.2f, s.w * 0.14f, s.h * 0.4f},
                          s.w * 0.05f, glm::vec4(1.0f, 0.9f, 0.5f, 1.0f) * t);
      });
  return sprite;
}

namespace {
// An arrow with its head to the left, or to the right when it points forward.
void PaintArrow(Painter& p, const Rect& s, glm::vec4 t, bool forward) {
  // Mirrors a horizontal fraction: the tip at 0.12 moves to 0.88 when forward. The heights need no
  // change, as the arrow is symmetric about its middle line.
  const auto x = [forward](float f) { return forward ? 1.0f - f : f; };
  const std::array<glm::vec2, 3> head{At(s, x(0.12f), 0.5f), At(s, x(0.5f), 0.16f),
                                      At(s, x(0.5f), 0.84f)};
  p.FillPolygon(head, t);
  // A rectangle is placed by its left edge, so the mirrored start is worked out by hand: the shaft
  // spans 0.42 to 0.88 going back and 0.12 to 0.58 going forward. Either way it overlaps the
  // head's base at 0.5 by 0.08, leaving no gap.
  const float shaft = forward ? 0.12f : 0.42f;
  p.FillRoundedRect({s.x + s.w * shaft, s.y + s.h * 0.4f, s.w * 0.46f, s.h * 0.2f}, s.w * 0.06f, t);
}
}  // namespace

engine::ui::SpriteRef BackIcon() {
  static const engine::ui::SpriteRef sprite = SquareIcon(
      "back", [](Painter& p, const Rect& s, glm::vec4 t) { PaintArrow(p, s, t, false); });
  return sprite;
}

engine::ui::SpriteRef ForwardIcon() {
  static const engine::ui::SpriteRef sprite = SquareIcon(
      "forward", [](Painter& p, const Rect& s, glm::vec4 t) { PaintArrow(p, s, t, true); });
  return sprite;
}

// A deep blue wash from top to bottom with soft discs in the seat colours.
engine::ui::SpriteRef Backdrop() {
  static const engine::ui::SpriteRef sprite = engine::ui::Sprite::FromDrawing(
      "menu-backdrop",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        const glm::vec4 top{0.10f, 0.13f, 0.27f, 1.0f};
        const glm::vec4 bottom{0.05f, 0.06f, 0.14f, 1.0f};
        // Two triangles share the diagonal from top left to bottom right. The shades below follow
        // the same corner order, so a change to one list must be made in the other.
        const std::array<glm::vec2, 6> quad{
            glm::vec2(r.x, r.y), glm::vec2(r.x + r.w, r.y),       glm::vec2(r.x + r.w, r.y + r.h),
            glm::vec2(r.x, r.y), glm::vec2(r.x + r.w, r.y + r.h), glm::vec2(r.x, r.y + r.h)};
        const std::array<glm::vec4, 6> shades{top * tint, top * tint,    bottom * tint,
                                              top * tint, bottom * tint, bottom * tint};
        p.FillTriangles(quad, shades);
        // Disc centres are fractions of the full width and height, but radii are fractions of the
        // shorter side. At 1080 by 1920 the first disc lies at about (54, 230) with a radius of
        // about 454. The low alpha lets the wash show through.
        const float unit = std::min(r.w, r.h);
        const std::array<std::pair<glm::vec3, glm::vec4>, 4> discs{{
            {{0.05f, 0.12f, 0.42f}, {0.91f, 0.30f, 0.30f, 0.10f}},
            {{0.95f, 0.30f, 0.36f}, {0.98f, 0.80f, 0.22f, 0.08f}},
            {{0.10f, 0.86f, 0.40f}, {0.24f, 0.72f, 0.42f, 0.08f}},
            {{0.92f, 0.95f, 0.46f}, {0.25f, 0.55f, 0.96f, 0.10f}},
        }};
        for (const auto& [place, color] : discs) {
          p.FillCircle({r.x + r.w * place.x, r.y + r.h * place.y}, unit * place.z, color * tint);
        }
      },
      {1080.0f, 1920.0f});
  return sprite;
}

engine::ui::SpriteRef PauseIcon() {
  return engine::ui::Sprite::FromDrawing(
      "pause",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        // The bars span 0.22 to 0.44 and 0.56 to 0.78 of the width, which mirrors them about the
        // middle.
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
        // The outline spans 0.28 to 0.84, off centre to the right, but its corners average about
        // 0.47 across, so its mass stays near the middle.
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
        // With y pointing down, angles grow clockwise. The arc starts at 45 degrees, at the lower
        // right, and runs to 333, a little above the right-hand side, which leaves a gap of 72
        // degrees for the arrow head.
        const float from = std::numbers::pi_v<float> * 0.25f;
        const float to = std::numbers::pi_v<float> * 1.85f;
        glm::vec2 previous{c.x + r * std::cos(from), c.y + r * std::sin(from)};
        // The 288 degrees are drawn as 24 chords of 12 degrees each. Afterwards the previous point
        // holds the arc's end, which the arrow head is built on.
        for (int i = 1; i <= kSteps; ++i) {
          const float a = from + (to - from) * static_cast<float>(i) / kSteps;
          const glm::vec2 next{c.x + r * std::cos(a), c.y + r * std::sin(a)};
          p.DrawLine(previous, next, width, tint);
          previous = next;
        }
        // The normal points away from the centre and the tangent along the arc's direction. The
        // head's base therefore straddles the line's end, 0.32 wide against the line's 0.12, and
        // its tip lies about 0.21 further on.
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
        // The walls begin at 0.48, just above the roof's base at 0.5, so no seam shows, and they
        // are inset by 0.12 on each side to leave eaves.
        p.FillRect({s.x + s.w * 0.24f, s.y + s.h * 0.48f, s.w * 0.52f, s.h * 0.36f}, tint);
      },
      kIconSize);
}

}  // namespace content::panels
