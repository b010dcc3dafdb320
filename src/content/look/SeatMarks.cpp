/*
 * Paints a seat's mark as a dark shape with a smaller white one on top. Three seats use polygons
 * from a shared outline function, and Yellow is built from circles.
 */
#include "content/look/SeatMarks.h"

#include <array>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Painter.h"

namespace look {

namespace {

using game::match::GotiColor;

// The outline of the seat's shape round `c`, reaching `size` pixels from it.
std::vector<glm::vec2> Outline(GotiColor seat, glm::vec2 c, float size) {
  // Yellow and White get no points here; Yellow is painted before this is needed.
  switch (seat) {
    case GotiColor::Red:
      // Screen y grows downwards, so the negative offset makes the triangle point up.
      return {c + glm::vec2(0.0f, -size), c + glm::vec2(size * 0.92f, size * 0.72f),
              c + glm::vec2(-size * 0.92f, size * 0.72f)};
    case GotiColor::Green: {
      const float s = size * 0.78f;
      return {c + glm::vec2(-s, -s), c + glm::vec2(s, -s), c + glm::vec2(s, s),
              c + glm::vec2(-s, s)};
    }
    case GotiColor::Blue: {
      // The arms reach `a` from the centre and are 2 * b wide; the twelve points follow the edge
      // in order, as a polygon needs.
      const float a = size;
      const float b = size * 0.34f;
      return {c + glm::vec2(-b, -a), c + glm::vec2(b, -a),  c + glm::vec2(b, -b),
              c + glm::vec2(a, -b),  c + glm::vec2(a, b),   c + glm::vec2(b, b),
              c + glm::vec2(b, a),   c + glm::vec2(-b, a),  c + glm::vec2(-b, b),
              c + glm::vec2(-a, b),  c + glm::vec2(-a, -b), c + glm::vec2(-b, -b)};
    }
    default:
      return {};
  }
}

}  // namespace

void PaintSeatMark(engine::Painter& painter, glm::vec2 center, float size, GotiColor seat) {
  if (!seatMarksShown.Get() || size < 1.0f) return;
  const glm::vec4 ink(0.08f, 0.08f, 0.12f, 0.85f);
  // For size 10 the radii are 11, 8.8 and 4.2: dark rim, white ring, dark middle.
  if (seat == GotiColor::Yellow) {
    painter.FillCircle(center, size * 1.1f, ink);
    painter.FillCircle(center, size * 0.88f, glm::vec4(1.0f));
    painter.FillCircle(center, size * 0.42f, ink);
    return;
  }
  // The same outline scaled about the same centre, 12.2 for size 10, so the ink shows all round
  // once the face covers the rest.
  const std::vector<glm::vec2> edge = Outline(seat, center, size * 1.22f);
  const std::vector<glm::vec2> face = Outline(seat, center, size);
  painter.FillPolygon(edge, ink);
  painter.FillPolygon(face, glm::vec4(1.0f));
}

}  // namespace look
