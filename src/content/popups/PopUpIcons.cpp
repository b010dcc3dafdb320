/*
 * Makes the pop-ups' pictures as sprites. All but the spinner wrap a function that draws into
 * whatever rectangle it is given: Square centres a square in it, and the shapes are placed in
 * fractions of that square, so they scale without distortion. Fixed colours take only the tint's
 * alpha through Faded, while the cross and the console's screen take the whole tint. The spinner
 * is computed pixel by pixel on first use and then shared.
 */
#include "content/popups/PopUpIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Image.h"

namespace content::popups {

using engine::Painter;
using engine::Rect;
using engine::ui::Sprite;

namespace {

// Handed to the sprite as its size; the drawings do not read it.
constexpr glm::vec2 kIconSize{64.0f, 64.0f};
constexpr glm::vec4 kGold{0.98f, 0.77f, 0.18f, 1.0f};
constexpr glm::vec4 kGoldDark{0.80f, 0.52f, 0.08f, 1.0f};
constexpr glm::vec4 kAmber{0.99f, 0.67f, 0.16f, 1.0f};
constexpr glm::vec4 kInk{0.11f, 0.14f, 0.24f, 1.0f};

// The largest centred square: an area of 100 by 60 at the origin gives a side of 60 at x 20, y 0.
Rect Square(const Rect& r) {
  const float side = std::min(r.w, r.h);
  return {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
}

// The icon's own colours, dimmed by the tint's opacity (a fading floating text).
glm::vec4 Faded(glm::vec4 color, glm::vec4 tint) {
  return {color.r, color.g, color.b, color.a * tint.a};
}

}  // namespace

engine::ui::SpriteRef CoinIcon() {
  return Sprite::FromDrawing(
      "coin",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        const glm::vec2 c{s.x + s.w * 0.5f, s.y + s.h * 0.5f};
        p.FillCircle(c, s.w * 0.5f, Faded(kGoldDark, tint));
        p.FillCircle(c, s.w * 0.42f, Faded(kGold, tint));
        p.FillCircle(c, s.w * 0.30f, Faded(kGoldDark, tint));
        p.FillCircle(c, s.w * 0.25f, Faded(kGold, tint));
        p.FillRoundedRect({c.x - s.w * 0.05f, c.y - s.h * 0.17f, s.w * 0.1f, s.h * 0.34f},
                          s.w * 0.04f, Faded(kGoldDark, tint));
      },
      kIconSize);
}

engine::ui::SpriteRef WarningIcon() {
  return Sprite::FromDrawing(
      "warning",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        // y grows downwards, so the point at 0.06 is the tip and the two at 0.9 are the base.
        const std::array<glm::vec2, 3> triangle{glm::vec2{s.x + s.w * 0.5f, s.y + s.h * 0.06f},
                                                glm::vec2{s.x + s.w * 0.96f, s.y + s.h * 0.9f},
                                                glm::vec2{s.x + s.w * 0.04f, s.y + s.h * 0.9f}};
        p.FillPolygon(triangle, Faded(kAmber, tint));
        // 0.455 plus half of 0.09 is 0.5, which centres the stroke. It ends at 0.64, and the dot
        // begins at 0.76 - 0.055 = 0.705.
        p.FillRoundedRect({s.x + s.w * 0.455f, s.y + s.h * 0.34f, s.w * 0.09f, s.h * 0.3f},
                          s.w * 0.04f, Faded(kInk, tint));
        p.FillCircle({s.x + s.w * 0.5f, s.y + s.h * 0.76f}, s.w * 0.055f, Faded(kInk, tint));
      },
      kIconSize);
}

engine::ui::SpriteRef GiftIcon() {
  return Sprite::FromDrawing(
      "gift",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        const glm::vec4 box{0.91f, 0.31f, 0.31f, 1.0f};
        const glm::vec4 ribbon = kGold;
        // The bow comes first because the lid has to cover its lower part: the circles reach down
        // to 0.38, the lid starts at 0.32.
        p.FillCircle({s.x + s.w * 0.38f, s.y + s.h * 0.26f}, s.w * 0.12f, Faded(ribbon, tint));
        p.FillCircle({s.x + s.w * 0.62f, s.y + s.h * 0.26f}, s.w * 0.12f, Faded(ribbon, tint));
        p.FillRoundedRect({s.x + s.w * 0.12f, s.y + s.h * 0.32f, s.w * 0.76f, s.h * 0.18f},
                          s.w * 0.04f, Faded(box, tint));
        // The body is darker than the lid. The factor for alpha is 1, so only the colour changes.
        p.FillRoundedRect({s.x + s.w * 0.18f, s.y + s.h * 0.5f, s.w * 0.64f, s.h * 0.42f},
                          s.w * 0.04f, Faded(box * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f), tint));
        // Painted last, over lid and body, from the lid's top at 0.32 to the body's bottom at
        // 0.92.
        p.FillRect({s.x + s.w * 0.44f, s.y + s.h * 0.32f, s.w * 0.12f, s.h * 0.6f},
                   Faded(ribbon, tint));
      },
      kIconSize);
}

engine::ui::SpriteRef CloseIcon() {
  return Sprite::FromDrawing(
      "close",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        const float in = s.w * 0.24f;
        const float width = s.w * 0.12f;
        // The tint is used as it is, so the caller decides the colour of the cross.
        p.DrawLine({s.x + in, s.y + in}, {s.x + s.w - in, s.y + s.h - in}, width, tint);
        p.DrawLine({s.x + s.w - in, s.y + in}, {s.x + in, s.y + s.h - in}, width, tint);
      },
      kIconSize);
}

engine::ui::SpriteRef ConsoleIcon() {
  return Sprite::FromDrawing(
      "console",
      [](Painter& p, const Rect& area, glm::vec4 tint) {
        const Rect s = Square(area);
        p.FillRoundedRect({s.x + s.w * 0.06f, s.y + s.h * 0.14f, s.w * 0.88f, s.h * 0.72f},
                          s.w * 0.12f, tint);
        const glm::vec4 ink = Faded(kInk, tint);
        const float w = s.w * 0.08f;
        // Two strokes that meet at {0.40, 0.5} form the prompt's arrow; the bar after them is the
        // cursor.
        p.DrawLine({s.x + s.w * 0.24f, s.y + s.h * 0.36f}, {s.x + s.w * 0.40f, s.y + s.h * 0.5f}, w,
                   ink);
        p.DrawLine({s.x + s.w * 0.40f, s.y + s.h * 0.5f}, {s.x + s.w * 0.24f, s.y + s.h * 0.64f}, w,
                   ink);
        p.FillRect({s.x + s.w * 0.48f, s.y + s.h * 0.6f, s.w * 0.26f, w}, ink);
      },
      kIconSize);
}

engine::ui::SpriteRef SpinnerIcon() {
  // A local static: the first call computes the pixels and later calls return the same sprite.
  static const engine::ui::SpriteRef spinner = [] {
    constexpr int kSide = 128;
    engine::Image image(kSide, kSide);
    // 63.5, halfway between pixels 63 and 64, so the ring is symmetrical in an image with an even
    // side.
    const float centre = (kSide - 1) * 0.5f;
    const float outer = kSide * 0.5f - 2.0f;
    // With an outer radius of 62 this gives 62 - 17.92 = 44.08.
    const float inner = outer - kSide * 0.14f;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float dx = static_cast<float>(x) - centre;
        const float dy = static_cast<float>(y) - centre;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Soft edges over one pixel on both rims.
        const float edge = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
        // Pixels off the ring are not written, which relies on a new image being transparent.
        if (edge <= 0.0f) continue;
        // The head of the ring at the top; it fades out behind the head, clockwise.
        float turn = std::atan2(dx, -dy) / (2.0f * std::numbers::pi_v<float>);
        // atan2(dx, -dy) is zero at the top and grows clockwise, but is negative in the left half.
        // Adding a turn there gives one range: right 0.25, bottom 0.5, left 0.75.
        if (turn < 0.0f) turn += 1.0f;
        // The quarter from the top to the right is fully transparent; from there the opacity rises
        // clockwise until it is full at the top again. The bottom gets (0.5 - 0.25) / 0.75, a
        // third.
        const float fade = std::clamp((turn - 0.25f) / 0.75f, 0.0f, 1.0f);
        const std::size_t i =
            (static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4;
        // White in each pixel of the ring, so the shape lies in the alpha alone.
        image.bytes[i] = 255;
        image.bytes[i + 1] = 255;
        image.bytes[i + 2] = 255;
        // Both factors lie between 0 and 1, so the product fits a byte; the cast drops the
        // fraction.
        image.bytes[i + 3] = static_cast<std::uint8_t>(255.0f * edge * fade);
      }
    }
    return Sprite::FromPixels("spinner", std::move(image));
  }();
  return spinner;
}

}  // namespace content::popups
