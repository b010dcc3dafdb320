/*
 * Paints the menu's title picture and icons from simple shapes in code. An icon function passes a
 * name and a paint callback to Icon, which wraps them in a Sprite whose callback always receives a
 * centred square, so shapes are given as fractions of its side and scale with it. Most sprites are
 * function-local statics, built at the first call and shared from then on; TokenIcon depends on
 * its argument and asks for its sprite at each call. Later shapes cover earlier ones, so the order
 * of the paint calls is part of the picture.
 */
#include "content/menu/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>
#include <string>

#include "content/menu/MenuKit.h"

namespace content::menu::art {

using engine::Painter;
using engine::Rect;
using engine::ui::Sprite;
using engine::ui::SpriteRef;

namespace {

// The nominal size given to the sprites. The shapes don't depend on it, as they are measured
// against the rectangle they are painted into.
constexpr glm::vec2 kIconSize{64.0f, 64.0f};
constexpr float kPi = std::numbers::pi_v<float>;

// The largest centred square of the rectangle.
Rect Square(const Rect& r) {
  // A 100 by 60 rectangle, for instance, gives a side of 60 starting 20 from the left, so icons
  // are never stretched.
  const float side = std::min(r.w, r.h);
  return {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
}

// A point of the square in fractions of its side.
glm::vec2 At(const Rect& s, float fx, float fy) {
  // (0, 0) is the top left corner and y grows downwards; the computer's antenna tip at (0.5, 0.1)
  // is near the top edge.
  return {s.x + s.w * fx, s.y + s.h * fy};
}

// Scales the colour channels and leaves alpha alone, so a factor below 1 darkens without making
// the shape more transparent.
glm::vec4 Shade(glm::vec4 c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// Adapts an icon's paint callback to the square. The callback is moved into the sprite's lambda,
// which owns it for as long as the drawing lives.
SpriteRef Icon(const char* name, std::function<void(Painter&, const Rect&, glm::vec4)> draw) {
  return Sprite::FromDrawing(
      name,
      [draw = std::move(draw)](Painter& p, const Rect& r, glm::vec4 tint) {
        draw(p, Square(r), tint);
      },
      kIconSize);
}

}  // namespace

// The title picture: a tilted board above the word. All sizes derive from the rectangle, apart
// from a few fixed margins of some units.
SpriteRef TitleArt() {
  static const SpriteRef sprite = Sprite::FromDrawing(
      "title",
      [](Painter& p, const Rect& r, glm::vec4 tint) {
        // A tilted little board: four yards around a star, above the word.
        // The tilted square reaches 0.58 of its side (and its shadow) from its centre.
        const float side = std::min(r.w * 0.42f, r.h * 0.52f);
        // At the nominal 900 by 640 the side is min(378, 332.8) = 332.8 and the centre lies about
        // 220 down. The tilted yards then end near 414, just above the word, which starts near
        // 425.
        const glm::vec2 c{r.x + r.w * 0.5f, r.y + side * 0.62f + 14.0f};
        const float half = side * 0.5f;
        // Takes an offset from the board's centre and returns the tilted point in the drawing. The
        // angle is about 10 degrees, and being negative with y downwards it raises the right side.
        const auto rotate = [&](glm::vec2 v) {
          const float a = -0.18f;
          return c + glm::vec2(v.x * std::cos(a) - v.y * std::sin(a),
                               v.x * std::sin(a) + v.y * std::cos(a));
        };
        // `a` and `b` are opposite corners before the tilt. The four corners are turned one by
        // one, since a plain rectangle could not be drawn at an angle.
        const auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec4 color) {
          const std::array<glm::vec2, 4> pts{rotate(a), rotate({b.x, a.y}), rotate(b),
                                             rotate({a.x, b.y})};
          p.FillPolygon(pts, color * tint);
        };
        // The shadow comes first, then the lighter rim, then the yards. The 4 unit gaps between
        // the yards let the rim show through as a cross.
        quad({-half - 10, -half - 10}, {half + 10, half + 10}, {0.0f, 0.0f, 0.0f, 0.25f});
        quad({-half - 6, -half - 6}, {half + 6, half + 6}, {0.98f, 0.97f, 0.94f, 1.0f});
        using game::match::GotiColor;
        quad({-half, -half}, {-2, -2}, colors::Seat(GotiColor::Green));
        quad({2, -half}, {half, -2}, colors::Seat(GotiColor::Yellow));
        quad({-half, 2}, {-2, half}, colors::Seat(GotiColor::Red));
        quad({2, 2}, {half, half}, colors::Seat(GotiColor::Blue));
        const float hole = half * 0.28f;
        for (glm::vec2 q :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
          p.FillCircle(rotate(q * half * 0.5f), hole, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f) * tint);
        }
        // The star in the middle.
        std::array<glm::vec2, 10> star{};
        // Ten points, 36 degrees apart, alternate between the outer and inner radius, which makes
        // a five-pointed star. Starting at -90 degrees puts the first point straight up, before
        // the board's tilt is applied.
        for (int i = 0; i < 10; ++i) {
          const float a = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
          const float rad = (i % 2 == 0 ? 0.3f : 0.13f) * side;
          star[static_cast<std::size_t>(i)] = rotate({rad * std::cos(a), rad * std::sin(a)});
        }
        p.FillPolygon(star, glm::vec4(1.0f, 0.84f, 0.25f, 1.0f) * tint);
        // The word, each letter in a seat colour with a dark outline.
        const float size = r.h * 0.3f;
        // Indexed by letter below, so the word may not have more letters than there are colours
        // here.
        const std::array<GotiColor, 4> colors{GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                              GotiColor::Blue};
        const std::string word = "LUDO";
        // The width is summed exactly as `x` advances in the drawing loop. The two formulas must
        // stay the same, or the word is no longer centred.
        float width = 0.0f;
        for (char ch : word)
          width += p.MeasureText(std::string(1, ch), size, true).x + size * 0.05f;
        float x = r.x + (r.w - width) * 0.5f;
        const float y = r.y + r.h - size * 1.12f;
        for (std::size_t i = 0; i < word.size(); ++i) {
          const std::string letter(1, word[i]);
          // The outline is the letter painted four times in a dark colour, slightly offset,
          // beneath the coloured one. Offsets grow with the letter: at size 192 the 4 becomes 6.4
          // and the downward 6 becomes 9.6, so the lower edge is the heaviest.
          for (glm::vec2 o :
               {glm::vec2(-4, 0), glm::vec2(4, 0), glm::vec2(0, -4), glm::vec2(0, 6)}) {
            p.DrawText(letter, {x + o.x * size / 120.0f, y + o.y * size / 120.0f}, size,
                       glm::vec4(0.05f, 0.06f, 0.12f, 1.0f) * tint, engine::TextAlign::Left, true);
          }
          p.DrawText(letter, {x, y}, size, colors::Seat(colors[i]) * tint, engine::TextAlign::Left,
                     true);
          x += p.MeasureText(letter, size, true).x + size * 0.05f;
        }
      },
      {900.0f, 640.0f});
  return sprite;
}

SpriteRef FriendsIcon() {
  static const SpriteRef sprite = Icon("friends", [](Painter& p, const Rect& s, glm::vec4 t) {
    // The figure behind uses 60 percent of the tint's alpha and is painted first, so the front
    // figure overlaps it.
    const glm::vec4 back = glm::vec4(glm::vec3(t), t.a * 0.6f);
    p.FillCircle(At(s, 0.68f, 0.32f), s.w * 0.13f, back);
    p.FillRoundedRect({s.x + s.w * 0.5f, s.y + s.h * 0.5f, s.w * 0.38f, s.h * 0.3f}, s.w * 0.14f,
                      back);
    p.FillCircle(At(s, 0.38f, 0.36f), s.w * 0.16f, t);
    p.FillRoundedRect({s.x + s.w * 0.12f, s.y + s.h * 0.56f, s.w * 0.52f, s.h * 0.34f}, s.w * 0.17f,
                      t);
  });
  return sprite;
}

SpriteRef ComputerIcon() {
  static const SpriteRef sprite = Icon("computer", [](Painter& p, const Rect& s, glm::vec4 t) {
    p.DrawLine(At(s, 0.5f, 0.1f), At(s, 0.5f, 0.26f), s.w * 0.06f, t);
    p.FillCircle(At(s, 0.5f, 0.1f), s.w * 0.07f, t);
    p.FillRoundedRect({s.x + s.w * 0.14f, s.y + s.h * 0.26f, s.w * 0.72f, s.h * 0.6f}, s.w * 0.14f,
                      t);
    // The face keeps this dark colour whatever the tint, but takes the tint's alpha so that it
    // fades together with the head.
    const glm::vec4 eye{0.1f, 0.12f, 0.2f, t.a};
    p.FillCircle(At(s, 0.36f, 0.5f), s.w * 0.08f, eye);
    p.FillCircle(At(s, 0.64f, 0.5f), s.w * 0.08f, eye);
    p.FillRoundedRect({s.x + s.w * 0.34f, s.y + s.h * 0.68f, s.w * 0.32f, s.h * 0.06f}, s.w * 0.03f,
                      eye);
  });
  return sprite;
}

SpriteRef BoltIcon() {
  static const SpriteRef sprite = Icon("bolt", [](Painter& p, const Rect& s, glm::vec4 t) {
    // The points run round the outline in order; swapping two would make the edges cross.
    const std::array<glm::vec2, 6> pts{At(s, 0.58f, 0.04f), At(s, 0.2f, 0.56f),
                                       At(s, 0.46f, 0.56f), At(s, 0.38f, 0.96f),
                                       At(s, 0.8f, 0.42f),  At(s, 0.54f, 0.42f)};
    p.FillPolygon(pts, t);
  });
  return sprite;
}

SpriteRef ShopIcon() {
  static const SpriteRef sprite = Icon("shop", [](Painter& p, const Rect& s, glm::vec4 t) {
    // The ring is centred on the bag's top edge. The body covers its lower half in the same
    // colour, leaving an arch as the handle.
    panels::PaintRing(p, At(s, 0.5f, 0.34f), s.w * 0.16f, s.w * 0.07f, t);
    p.FillRoundedRect({s.x + s.w * 0.14f, s.y + s.h * 0.34f, s.w * 0.72f, s.h * 0.58f}, s.w * 0.1f,
                      t);
  });
  return sprite;
}

SpriteRef GearIcon() {
  static const SpriteRef sprite = Icon("gear", [](Painter& p, const Rect& s, glm::vec4 t) {
    const glm::vec2 c = At(s, 0.5f, 0.5f);
    // Eight thick lines, 45 degrees apart, form the teeth. The disc of radius 0.32 hides their
    // inner ends, so they stand out by 0.12. The hub is a dark disc, not a real hole.
    for (int i = 0; i < 8; ++i) {
      const float a = kPi * static_cast<float>(i) / 4.0f;
      const glm::vec2 d{std::cos(a), std::sin(a)};
      p.DrawLine(c + d * s.w * 0.2f, c + d * s.w * 0.44f, s.w * 0.16f, t);
    }
    p.FillCircle(c, s.w * 0.32f, t);
    p.FillCircle(c, s.w * 0.13f, {0.1f, 0.12f, 0.2f, t.a});
  });
  return sprite;
}

// Both directions are created at the first call, whichever is asked for. They are mirror images: x
// = 0.3 in one is 0.7 in the other.
SpriteRef ChevronIcon(bool right) {
  static const SpriteRef left = Icon("chevron-left", [](Painter& p, const Rect& s, glm::vec4 t) {
    p.DrawLine(At(s, 0.66f, 0.14f), At(s, 0.3f, 0.5f), s.w * 0.14f, t);
    p.DrawLine(At(s, 0.3f, 0.5f), At(s, 0.66f, 0.86f), s.w * 0.14f, t);
    // A disc as wide as the strokes rounds the corner where the two lines meet.
    p.FillCircle(At(s, 0.3f, 0.5f), s.w * 0.07f, t);
  });
  static const SpriteRef rightSprite =
      Icon("chevron-right", [](Painter& p, const Rect& s, glm::vec4 t) {
        p.DrawLine(At(s, 0.34f, 0.14f), At(s, 0.7f, 0.5f), s.w * 0.14f, t);
        p.DrawLine(At(s, 0.7f, 0.5f), At(s, 0.34f, 0.86f), s.w * 0.14f, t);
        p.FillCircle(At(s, 0.7f, 0.5f), s.w * 0.07f, t);
      });
  return right ? rightSprite : left;
}

SpriteRef PencilIcon() {
  static const SpriteRef sprite = Icon("pencil", [](Painter& p, const Rect& s, glm::vec4 t) {
    p.DrawLine(At(s, 0.78f, 0.22f), At(s, 0.3f, 0.7f), s.w * 0.2f, t);
    // The first two points lie on either side of the shaft's end at (0.3, 0.7), so the tip
    // continues the pencil without a gap.
    const std::array<glm::vec2, 3> tip{At(s, 0.22f, 0.62f), At(s, 0.38f, 0.78f),
                                       At(s, 0.12f, 0.88f)};
    p.FillPolygon(tip, t);
  });
  return sprite;
}

SpriteRef GiftIcon() {
  static const SpriteRef sprite = Icon("gift", [](Painter& p, const Rect& s, glm::vec4 t) {
    const glm::vec4 ribbon = Shade(t, 0.55f);
    p.FillRoundedRect({s.x + s.w * 0.14f, s.y + s.h * 0.42f, s.w * 0.72f, s.h * 0.5f}, s.w * 0.06f,
                      t);
    p.FillRoundedRect({s.x + s.w * 0.08f, s.y + s.h * 0.3f, s.w * 0.84f, s.h * 0.16f}, s.w * 0.05f,
                      t);
    // Painted after the box and the lid, and running from the lid's top at 0.3 to the box's bottom
    // at 0.92, so it crosses both.
    p.FillRect({s.x + s.w * 0.44f, s.y + s.h * 0.3f, s.w * 0.12f, s.h * 0.62f}, ribbon);
    p.FillCircle(At(s, 0.36f, 0.22f), s.w * 0.1f, t);
    p.FillCircle(At(s, 0.64f, 0.22f), s.w * 0.1f, t);
  });
  return sprite;
}

SpriteRef TrophyIcon() {
  static const SpriteRef sprite = Icon("trophy", [](Painter& p, const Rect& s, glm::vec4 t) {
    // The handles go first, so that the cup covers their inner parts and only the outer curves
    // remain visible.
    panels::PaintRing(p, At(s, 0.26f, 0.32f), s.w * 0.12f, s.w * 0.06f, t);
    panels::PaintRing(p, At(s, 0.74f, 0.32f), s.w * 0.12f, s.w * 0.06f, t);
    const std::array<glm::vec2, 4> cup{At(s, 0.24f, 0.12f), At(s, 0.76f, 0.12f),
                                       At(s, 0.62f, 0.56f), At(s, 0.38f, 0.56f)};
    p.FillPolygon(cup, t);
    // Starts at 0.54, a little above the cup's lower edge at 0.56; the overlap avoids a seam
    // between them.
    p.FillRect({s.x + s.w * 0.45f, s.y + s.h * 0.54f, s.w * 0.1f, s.h * 0.2f}, t);
    p.FillRoundedRect({s.x + s.w * 0.28f, s.y + s.h * 0.74f, s.w * 0.44f, s.h * 0.14f}, s.w * 0.04f,
                      t);
  });
  return sprite;
}

SpriteRef WheelIcon() {
  static const SpriteRef sprite = Icon("wheel", [](Painter& p, const Rect& s, glm::vec4 t) {
    const glm::vec2 c = At(s, 0.5f, 0.5f);
    p.FillCircle(c, s.w * 0.44f, t);
    // Stepping by two darkens every other of the eight 45 degree sectors, and the disc shows
    // between them. The slices reach 0.38 of the side while the disc reaches 0.44, which leaves a
    // rim.
    for (int i = 0; i < 8; i += 2) {
      const float a0 = kPi * static_cast<float>(i) / 4.0f;
      const float a1 = kPi * static_cast<float>(i + 1) / 4.0f;
      const std::array<glm::vec2, 3> slice{c,
                                           c + s.w * 0.38f * glm::vec2(std::cos(a0), std::sin(a0)),
                                           c + s.w * 0.38f * glm::vec2(std::cos(a1), std::sin(a1))};
      p.FillPolygon(slice, Shade(t, 0.6f));
    }
    p.FillCircle(c, s.w * 0.09f, t);
  });
  return sprite;
}

SpriteRef NoteIcon() {
  static const SpriteRef sprite = Icon("note", [](Painter& p, const Rect& s, glm::vec4 t) {
    p.FillCircle(At(s, 0.3f, 0.76f), s.w * 0.14f, t);
    p.FillCircle(At(s, 0.72f, 0.66f), s.w * 0.14f, t);
    p.DrawLine(At(s, 0.41f, 0.76f), At(s, 0.41f, 0.18f), s.w * 0.08f, t);
    p.DrawLine(At(s, 0.83f, 0.66f), At(s, 0.83f, 0.08f), s.w * 0.08f, t);
    // The beam runs from 0.37 to 0.87, the outer edges of the two stems with their 0.08 width, and
    // covers their upper ends.
    const std::array<glm::vec2, 4> beam{At(s, 0.37f, 0.12f), At(s, 0.87f, 0.02f),
                                        At(s, 0.87f, 0.16f), At(s, 0.37f, 0.26f)};
    p.FillPolygon(beam, t);
  });
  return sprite;
}

SpriteRef SpeakerIcon() {
  static const SpriteRef sprite = Icon("speaker", [](Painter& p, const Rect& s, glm::vec4 t) {
    const std::array<glm::vec2, 6> body{At(s, 0.1f, 0.36f),  At(s, 0.28f, 0.36f),
                                        At(s, 0.52f, 0.14f), At(s, 0.52f, 0.86f),
                                        At(s, 0.28f, 0.64f), At(s, 0.1f, 0.64f)};
    p.FillPolygon(body, t);
    // Two sound waves, each bent from two straight strokes that meet at mid-height.
    p.DrawLine(At(s, 0.66f, 0.36f), At(s, 0.7f, 0.5f), s.w * 0.06f, t);
    p.DrawLine(At(s, 0.7f, 0.5f), At(s, 0.66f, 0.64f), s.w * 0.06f, t);
    p.DrawLine(At(s, 0.8f, 0.24f), At(s, 0.88f, 0.5f), s.w * 0.06f, t);
    p.DrawLine(At(s, 0.88f, 0.5f), At(s, 0.8f, 0.76f), s.w * 0.06f, t);
  });
  return sprite;
}

SpriteRef GlobeIcon() {
  static const SpriteRef sprite = Icon("globe", [](Painter& p, const Rect& s, glm::vec4 t) {
    const glm::vec2 c = At(s, 0.5f, 0.5f);
    panels::PaintRing(p, c, s.w * 0.4f, s.w * 0.07f, t);
    p.DrawLine(At(s, 0.1f, 0.5f), At(s, 0.9f, 0.5f), s.w * 0.06f, t);
    p.DrawLine(At(s, 0.5f, 0.1f), At(s, 0.5f, 0.9f), s.w * 0.06f, t);
    // At these heights, 0.2 from the centre, a circle of radius 0.4 is about 0.35 wide on either
    // side. Lines reaching 0.32 therefore end at the ring without sticking out.
    for (float f : {0.3f, 0.7f}) p.DrawLine(At(s, 0.18f, f), At(s, 0.82f, f), s.w * 0.05f, t);
  });
  return sprite;
}

SpriteRef DiceIcon() {
  static const SpriteRef sprite = Icon("dice", [](Painter& p, const Rect& s, glm::vec4 t) {
    p.FillRoundedRect({s.x + s.w * 0.1f, s.y + s.h * 0.1f, s.w * 0.8f, s.h * 0.8f}, s.w * 0.16f, t);
    const glm::vec4 pip{0.1f, 0.12f, 0.2f, t.a};
    // The five face: four corners and the middle.
    for (glm::vec2 f : {glm::vec2(0.3f, 0.3f), glm::vec2(0.7f, 0.3f), glm::vec2(0.5f, 0.5f),
                        glm::vec2(0.3f, 0.7f), glm::vec2(0.7f, 0.7f)}) {
      p.FillCircle(At(s, f.x, f.y), s.w * 0.075f, pip);
    }
  });
  return sprite;
}

// Unlike the other icons it has colours of its own, with the tint multiplied in, so a white tint
// shows the seat colour unchanged. The seat's name is part of the sprite's name to keep the
// colours apart, and the base colour is captured by value for painting later.
SpriteRef TokenIcon(game::match::GotiColor color) {
  const glm::vec4 base = colors::Seat(color);
  return Sprite::FromDrawing(
      std::string("token-") + std::string(game::match::getGotiNameFromColor(color)),
      [base](Painter& p, const Rect& r, glm::vec4 t) {
        const Rect s = Square(r);
        const glm::vec2 c = At(s, 0.5f, 0.5f);
        // From the bottom up: a shadow shifted slightly down, a darker rim, the seat colour and a
        // pale spot in the middle. The radii shrink from 0.44 to 0.16, so each layer leaves the
        // one below visible around it.
        p.FillCircle(c + glm::vec2(0.0f, s.h * 0.05f), s.w * 0.44f, glm::vec4(0, 0, 0, 0.3f) * t);
        p.FillCircle(c, s.w * 0.44f, Shade(base, 0.7f) * t);
        p.FillCircle(c, s.w * 0.36f, base * t);
        p.FillCircle(c, s.w * 0.16f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f) * t);
      },
      kIconSize);
}

}  // namespace content::menu::art
