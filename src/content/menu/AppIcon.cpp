#include "content/menu/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/menu/MenuKit.h"

namespace content::menu {

namespace {

using engine::Rect;
using game::match::GotiColor;

constexpr glm::vec4 kTile{0.16f, 0.19f, 0.30f, 1.0f};
constexpr glm::vec4 kBoard{0.98f, 0.97f, 0.94f, 1.0f};
constexpr glm::vec4 kHole{1.0f, 1.0f, 1.0f, 0.92f};

Rect Inset(const Rect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2.0f * by, r.h - 2.0f * by};
}

// The home star, five points round the centre.
void Star(engine::Painter& painter, glm::vec2 centre, float radius, glm::vec4 colour) {
  std::array<glm::vec2, 10> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float angle = -std::numbers::pi_v<float> / 2.0f +
                        std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
    const float r = (i % 2 == 0 ? 1.0f : 0.45f) * radius;
    points[i] = centre + r * glm::vec2(std::cos(angle), std::sin(angle));
  }
  painter.FillPolygon(points, colour);
}

}  // namespace

void PaintAppIcon(engine::Painter& painter, const Rect& area) {
  const float side = std::min(area.w, area.h);
  const Rect tile{area.x + (area.w - side) * 0.5f, area.y + (area.h - side) * 0.5f, side, side};
  const bool small = side < 40.0f;
  // Under 30 pixels a corner's arc has too few pixels to round evenly: the tile stays square.
  painter.FillRoundedRect(tile, side >= 30.0f ? side * 0.2f : 0.0f, kTile);

  const Rect board = Inset(tile, side * (small ? 0.08f : 0.11f));
  painter.FillRoundedRect(board, board.w * 0.08f, kBoard);
  // Four yards, one a corner, with a gap of track between them.
  const float gap = board.w * 0.06f;
  const Rect inner = Inset(board, gap);
  const float yard = (inner.w - gap) * 0.5f;
  const std::array<std::pair<glm::vec2, GotiColor>, 4> yards{{
      {{0.0f, 0.0f}, GotiColor::Green},
      {{1.0f, 0.0f}, GotiColor::Yellow},
      {{0.0f, 1.0f}, GotiColor::Red},
      {{1.0f, 1.0f}, GotiColor::Blue},
  }};
  for (const auto& [corner, colour] : yards) {
    const Rect r{inner.x + corner.x * (yard + gap), inner.y + corner.y * (yard + gap), yard, yard};
    painter.FillRoundedRect(r, yard * 0.14f, colors::Seat(colour));
    if (!small) {
      const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
      painter.FillCircle(centre, yard * 0.3f, kHole);
      painter.FillCircle(centre, yard * 0.17f, colors::Seat(colour));
    }
  }
  // The home in the middle: a white disc with the gold star.
  const glm::vec2 centre{board.x + board.w * 0.5f, board.y + board.h * 0.5f};
  painter.FillCircle(centre, board.w * (small ? 0.16f : 0.2f), kBoard);
  Star(painter, centre, board.w * (small ? 0.15f : 0.17f), colors::kGold);
}

}  // namespace content::menu
