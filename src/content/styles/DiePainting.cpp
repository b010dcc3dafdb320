#include "content/styles/DiePainting.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

#include "content/styles/Shades.h"
#include "engine/render/Painter.h"

namespace styles {

namespace {

struct Face {
  int number;
  glm::vec3 normal;
  glm::vec3 u;
  glm::vec3 v;
};

// Opposite faces add up to seven. The viewer looks along +z, so face 1 at -z faces it when the
// die is not turned.
constexpr std::array<Face, 6> kFaces{{
    {1, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {2, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {3, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {4, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {5, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {6, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
}};

// Pip places on a face in units of the pip spacing.
const std::array<std::vector<glm::vec2>, 6> kPips{{
    {{0, 0}},
    {{-1, -1}, {1, 1}},
    {{-1, -1}, {0, 0}, {1, 1}},
    {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
    {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
}};

const glm::vec3 kLight = glm::normalize(glm::vec3(-0.5f, 0.7f, -1.0f));

constexpr glm::vec4 kGold{0.95f, 0.74f, 0.24f, 1.0f};
constexpr glm::vec4 kIvory{0.95f, 0.94f, 0.90f, 1.0f};
constexpr glm::vec4 kInk{0.14f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kVein{0.62f, 0.63f, 0.70f, 0.75f};

// What a style paints a face with: the body, the rim round each face (its colour darkened by
// `rimShade`, outside `inset` of the half edge) and the pips.
struct Finish {
  glm::vec4 body;
  glm::vec4 rim;
  float rimShade;
  float inset;
  glm::vec4 pips;
  bool sheen = false;
  bool veins = false;
};

Finish FinishOf(DieStyle style, glm::vec4 seat) {
  switch (style) {
    case DieStyle::Gold:
      return {kGold, seat, 0.1f, 0.78f, Darker(kGold, 0.72f), true, false};
    case DieStyle::Marble:
      return {kIvory, seat, 0.1f, 0.78f, kInk, false, true};
    case DieStyle::Classic:
      break;
  }
  const glm::vec4 pips = Luminance(seat) > 0.62f ? kInk : glm::vec4(1.0f);
  return {seat, seat, 0.18f, 0.86f, pips};
}

}  // namespace

const glm::quat& DieViewTilt() {
  static const glm::quat tilt = glm::angleAxis(glm::radians(-22.0f), glm::vec3(1, 0, 0)) *
                                glm::angleAxis(glm::radians(18.0f), glm::vec3(0, 1, 0));
  return tilt;
}

int DieFaceTowardViewer(const glm::quat& rotation) {
  int best = 1;
  float bestZ = 1.0f;
  for (const Face& f : kFaces) {
    const float z = (rotation * f.normal).z;
    if (z < bestZ) {
      bestZ = z;
      best = f.number;
    }
  }
  return best;
}

void PaintDie(engine::Painter& painter, glm::vec2 center, float half, const glm::quat& rotation,
              glm::vec4 seat, DieStyle style) {
  const glm::quat turn = DieViewTilt() * rotation;
  // World y points up, screen y down.
  auto project = [&](glm::vec3 local) {
    const glm::vec3 p = turn * local * half;
    return center + glm::vec2(p.x, -p.y);
  };
  painter.FillCircle(center + glm::vec2(half * 0.25f, half * 0.45f), half * 1.45f,
                     WithAlpha(kShadowColor, 0.22f));

  const Finish finish = FinishOf(style, seat);
  for (const Face& f : kFaces) {
    const glm::vec3 n = turn * f.normal;
    if (n.z >= -0.02f) continue;  // turned away from the viewer
    const float light = 0.62f + 0.38f * std::max(0.0f, glm::dot(n, kLight));
    const auto lit = [light](glm::vec4 c) { return glm::vec4(glm::vec3(c) * light, c.a); };
    const glm::vec4 shade = lit(finish.body);
    const glm::vec2 corners[4] = {project(f.normal - f.u - f.v), project(f.normal + f.u - f.v),
                                  project(f.normal + f.u + f.v), project(f.normal - f.u + f.v)};
    painter.FillPolygon(corners, Darker(lit(finish.rim), finish.rimShade));
    const float in = finish.inset;
    const glm::vec2 inner[4] = {
        project(f.normal - (f.u + f.v) * in), project(f.normal + (f.u - f.v) * in),
        project(f.normal + (f.u + f.v) * in), project(f.normal - (f.u - f.v) * in)};
    painter.FillPolygon(inner, shade);
    if (finish.sheen) {
      // A polished corner: a lighter triangle across one corner of the face.
      const glm::vec2 gleam[3] = {project(f.normal - (f.u + f.v) * in),
                                  project(f.normal + f.u * 0.1f - f.v * in),
                                  project(f.normal - f.u * in + f.v * 0.1f)};
      painter.FillPolygon(gleam, WithAlpha(Lighter(shade, 0.6f), 0.45f));
    }
    if (finish.veins) {
      // Two thin veins wandering across the face.
      const float width = std::max(1.0f, half * 0.035f);
      painter.DrawLine(project(f.normal - f.u * in + f.v * 0.3f),
                       project(f.normal + f.u * 0.2f - f.v * 0.1f), width, kVein);
      painter.DrawLine(project(f.normal + f.u * 0.2f - f.v * 0.1f),
                       project(f.normal + f.u * in - f.v * 0.6f), width, kVein);
      painter.DrawLine(project(f.normal - f.u * 0.1f + f.v * in),
                       project(f.normal + f.u * 0.5f + f.v * 0.4f), width * 0.7f, kVein);
    }
    // Pips: small circles on the face plane, so they foreshorten with it.
    const float facing = std::min(1.0f, -n.z * 1.4f);
    const glm::vec4 pip = Mix(shade, finish.pips, facing);
    for (const glm::vec2& at : kPips[static_cast<std::size_t>(f.number - 1)]) {
      glm::vec2 ring[14];
      for (int k = 0; k < 14; ++k) {
        const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 14.0f;
        const glm::vec2 q = at * 0.5f + glm::vec2(std::cos(a), std::sin(a)) * 0.17f;
        ring[k] = project(f.normal * 1.001f + f.u * q.x + f.v * q.y);
      }
      painter.FillPolygon(ring, pip);
    }
  }
}

}  // namespace styles
