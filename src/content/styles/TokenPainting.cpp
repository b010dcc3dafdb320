/*
 * Paints a token as flat shapes laid over each other from back to front, so the order of the calls
 * is what makes the picture. PaintToken puts down the shadow and then hands over to one painter
 * for the chosen style. All sizes and offsets are fractions of the radius, so a token looks the
 * same at any scale. Light comes from the upper left, with y pointing down.
 */
#include "content/styles/TokenPainting.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "content/styles/Shades.h"
#include "engine/render/Painter.h"

namespace styles {

namespace {

void PaintShadow(engine::Painter& painter, glm::vec2 c, float r) {
  // Reaches 0.16 + 1.02 = 1.18 radii downward and 1.12 to the right, which fits a box of
  // kTokenReach (1.2) round the centre. A larger offset or radius here needs a larger kTokenReach.
  painter.FillCircle(c + glm::vec2(r * 0.10f, r * 0.16f), r * 1.02f, kShadowColor);
}

void PaintClassic(engine::Painter& painter, glm::vec2 c, float r, glm::vec4 color) {
  painter.FillCircle(c, r, glm::vec4(1.0f));
  painter.FillCircle(c, r * 0.84f, Darker(color, 0.28f));
  // Shifted to the upper left, so the darker disc below shows as a wider edge at the lower right
  // and the token looks domed. At most it reaches 0.74 + 0.064 = 0.804, inside the 0.84 of that
  // disc.
  painter.FillCircle(c - glm::vec2(r * 0.04f, r * 0.05f), r * 0.74f, color);
  painter.FillCircle(c - glm::vec2(r * 0.22f, r * 0.26f), r * 0.30f,
                     WithAlpha(Lighter(color, 0.7f), 0.55f));
  painter.FillCircle(c, r * 0.30f, Darker(color, 0.15f));
  painter.FillCircle(c - glm::vec2(r * 0.05f, r * 0.06f), r * 0.22f, Lighter(color, 0.25f));
}

// The corners of a regular octagon round `c` with a flat top.
std::array<glm::vec2, 8> Octagon(glm::vec2 c, float r) {
  std::array<glm::vec2, 8> points;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The half step puts corners at 22.5, 67.5, 112.5 degrees and so on, which leaves a level edge
    // at the top. Without it a corner would point up.
    const float a = (static_cast<float>(k) + 0.5f) * std::numbers::pi_v<float> / 4.0f;
    points[k] = c + glm::vec2(std::cos(a), std::sin(a)) * r;
  }
  return points;
}

// A cut stone: a white setting, eight facets lit from the upper left, a bright table and a glint.
void PaintGem(engine::Painter& painter, glm::vec2 c, float r, glm::vec4 color) {
  painter.FillPolygon(Octagon(c, r * 1.04f), glm::vec4(1.0f));
  const auto rim = Octagon(c, r * 0.86f);
  const auto table = Octagon(c, r * 0.46f);
  const glm::vec2 light = glm::normalize(glm::vec2(-1.0f, -1.2f));
  for (std::size_t k = 0; k < rim.size(); ++k) {
    const std::size_t next = (k + 1) % rim.size();
    // Rim and table have their corners at the same angles, so equal indices face each other and
    // form one facet. `next` wraps round to close the eighth.
    const glm::vec2 facet[4] = {rim[k], rim[next], table[next], table[k]};
    const glm::vec2 middle = (rim[k] + rim[next]) * 0.5f - c;
    // Runs from 1 for a facet facing the light to -1 for one turned away. The radius must be above
    // zero, since `middle` is normalised.
    const float lit = glm::dot(glm::normalize(middle), light);
    painter.FillPolygon(facet,
                        lit > 0.0f ? Lighter(color, 0.45f * lit) : Darker(color, -0.4f * lit));
  }
  painter.FillPolygon(table, Lighter(color, 0.18f));
  painter.FillCircle(c - glm::vec2(r * 0.22f, r * 0.24f), r * 0.12f,
                     WithAlpha(glm::vec4(1.0f), 0.85f));
}

// A thick ring in the colour round a white well with a small jewel in it.
void PaintRing(engine::Painter& painter, glm::vec2 c, float r, glm::vec4 color) {
  painter.FillCircle(c, r, glm::vec4(1.0f));
  painter.FillCircle(c, r * 0.88f, Darker(color, 0.3f));
  painter.FillCircle(c - glm::vec2(r * 0.03f, r * 0.04f), r * 0.80f, color);
  painter.FillCircle(c - glm::vec2(r * 0.30f, r * 0.34f), r * 0.22f,
                     WithAlpha(Lighter(color, 0.75f), 0.5f));
  painter.FillCircle(c, r * 0.46f, Darker(color, 0.35f));
  // Shifted to the lower right, against the body's shift, so the dark edge is wider at the upper
  // left and the well looks sunken.
  painter.FillCircle(c + glm::vec2(r * 0.02f, r * 0.03f), r * 0.40f,
                     glm::vec4(0.97f, 0.97f, 0.98f, 1.0f));
  painter.FillCircle(c, r * 0.18f, color);
  painter.FillCircle(c - glm::vec2(r * 0.05f, r * 0.05f), r * 0.08f, Lighter(color, 0.6f));
}

}  // namespace

void PaintToken(engine::Painter& painter, glm::vec2 center, float radius, glm::vec4 color,
                TokenStyle style) {
  PaintShadow(painter, center, radius);
  // There is no default: a style without a case here would leave only the shadow.
  switch (style) {
    case TokenStyle::Gem:
      PaintGem(painter, center, radius, color);
      return;
    case TokenStyle::Ring:
      PaintRing(painter, center, radius, color);
      return;
    case TokenStyle::Classic:
      PaintClassic(painter, center, radius, color);
      return;
  }
}

}  // namespace styles
