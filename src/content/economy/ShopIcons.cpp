/*
 * Draws the shop's icons in code: a small board, a die and a group of tokens. Each function wraps
 * its painting in a sprite whose drawing callback captures the colours or style by value, since it
 * can run after the function has returned. Sizes are fractions of the given rectangle, so an icon
 * scales with it. The callbacks ignore the tint they are passed.
 */
#include "content/economy/ShopIcons.h"

#include <glm/gtc/quaternion.hpp>

#include "content/match/MatchPalette.h"
#include "engine/render/Painter.h"

namespace content::economy {

namespace {

using game::match::GotiColor;

constexpr glm::vec2 kIconSize{200.0f, 200.0f};

// The board as a 15 x 15 grid: the four yards in the corners, the track's cross between them
// and the home in the middle.
void PaintBoard(engine::Painter& painter, const engine::Rect& r, const BoardColors& colors) {
  painter.FillRoundedRect(r, r.w * 0.12f, colors.frame);
  // For a 200-unit icon the frame takes 16 on each side, which leaves a grid of 168 and cells of
  // 11.2.
  const float pad = r.w * 0.08f;
  const engine::Rect grid{r.x + pad, r.y + pad, r.w - 2.0f * pad, r.h - 2.0f * pad};
  const float cell = grid.w / 15.0f;
  painter.FillRect(grid, colors.track);
  // Runs from 1 to 14, so only inner lines are drawn. The yards and the home are painted later and
  // cover the lines beneath them.
  for (int i = 1; i < 15; ++i) {
    const float at = static_cast<float>(i) * cell;
    painter.DrawLine({grid.x + at, grid.y}, {grid.x + at, grid.y + grid.h}, 1.0f, colors.gridLines);
    painter.DrawLine({grid.x, grid.y + at}, {grid.x + grid.w, grid.y + at}, 1.0f, colors.gridLines);
  }
  // Yards are 6 cells wide and start at 0 or 9, which leaves cells 6 to 8 free for the three-cell
  // arms of the cross.
  const float yard = cell * 6.0f;
  const struct {
    GotiColor color;
    float col;
    float row;
  } yards[] = {{GotiColor::Red, 0, 9},
               {GotiColor::Green, 0, 0},
               {GotiColor::Yellow, 9, 0},
               {GotiColor::Blue, 9, 9}};
  for (const auto& y : yards) {
    const engine::Rect square{grid.x + y.col * cell, grid.y + y.row * cell, yard, yard};
    painter.FillRect(square, match::ColorOf(y.color));
    // Inset by one cell on each side, 6 - 2 = 4, so a rim of the yard's colour remains.
    painter.FillRoundedRect({square.x + cell, square.y + cell, cell * 4.0f, cell * 4.0f},
                            cell * 0.6f, colors.track);
  }
  const glm::vec2 c{grid.x + grid.w * 0.5f, grid.y + grid.h * 0.5f};
  // Half of the three-cell home, so it fills the square between the yards exactly, from 6 to 9
  // cells.
  const float h = cell * 1.5f;
  const glm::vec2 corners[4] = {c + glm::vec2(-h, -h), c + glm::vec2(h, -h), c + glm::vec2(h, h),
                                c + glm::vec2(-h, h)};
  const GotiColor home[4] = {GotiColor::Yellow, GotiColor::Blue, GotiColor::Red, GotiColor::Green};
  for (int i = 0; i < 4; ++i) {
    // Corners run clockwise from the top left, and each triangle joins two neighbours to the
    // centre: top, right, bottom, left. The remainder wraps the last one from corner 3 back to
    // corner 0. The colours in home must keep this order.
    const glm::vec2 triangle[3] = {corners[i], corners[(i + 1) % 4], c};
    painter.FillPolygon(triangle, match::ColorOf(home[i]));
  }
}

}  // namespace

engine::ui::SpriteRef BoardIcon(const std::string& name, const BoardColors& colors) {
  return engine::ui::Sprite::FromDrawing(
      name,
      [colors](engine::Painter& painter, const engine::Rect& r, glm::vec4) {
        PaintBoard(painter, r, colors);
      },
      kIconSize);
}

engine::ui::SpriteRef DieIcon(const std::string& name, styles::DieStyle style) {
  // Turned to show five pips in front, with the top and a side in view.
  const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  return engine::ui::Sprite::FromDrawing(
      name,
      [style, rotation](engine::Painter& painter, const engine::Rect& r, glm::vec4) {
        const glm::vec2 c{r.x + r.w * 0.48f, r.y + r.h * 0.46f};
        styles::PaintDie(painter, c, r.w * 0.3f, rotation, match::ColorOf(GotiColor::Red), style);
      },
      kIconSize);
}

engine::ui::SpriteRef TokenIcon(const std::string& name, styles::TokenStyle style) {
  return engine::ui::Sprite::FromDrawing(
      name,
      [style](engine::Painter& painter, const engine::Rect& r, glm::vec4) {
        // At 200 units the radius is 40 and the upper two centres are at 60 and 140, so circles of
        // that size just touch. The third sits 72 lower, midway between them.
        const float radius = r.w * 0.2f;
        const struct {
          GotiColor color;
          glm::vec2 at;
        } tokens[] = {{GotiColor::Blue, {0.70f, 0.32f}},
                      {GotiColor::Green, {0.30f, 0.32f}},
                      {GotiColor::Red, {0.5f, 0.68f}}};
        for (const auto& t : tokens) {
          styles::PaintToken(painter, {r.x + r.w * t.at.x, r.y + r.h * t.at.y}, radius,
                             match::ColorOf(t.color), style);
        }
      },
      kIconSize);
}

}  // namespace content::economy
