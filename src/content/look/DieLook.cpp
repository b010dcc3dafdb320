#include "content/look/DieLook.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureKey.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace look {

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

// The board is seen a little from above and from the left, so a resting die shows its top and
// side too and reads as a cube.
const glm::quat kViewTilt = glm::angleAxis(glm::radians(-22.0f), glm::vec3(1, 0, 0)) *
                            glm::angleAxis(glm::radians(18.0f), glm::vec3(0, 1, 0));
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.5f, 0.7f, -1.0f));

}  // namespace

std::array<glm::vec3, 6> DieLook::FaceRotations() {
  return {glm::vec3(0, 0, 0),   glm::vec3(-90, 0, 0), glm::vec3(0, 90, 0),
          glm::vec3(0, -90, 0), glm::vec3(90, 0, 0),  glm::vec3(0, 180, 0)};
}

int DieLook::FaceTowardViewer(const glm::quat& rotation) {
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

glm::vec3 DieLook::FrontFaceCenter() const {
  const float half = edge * 0.5f * std::abs(transform().LossyScale().x);
  const glm::vec3 toViewer = kViewTilt * glm::vec3(0.0f, 0.0f, -1.0f);
  return transform().Position() + glm::vec3(toViewer.x, toViewer.y, 0.0f) * half;
}

void DieLook::Awake() {
  drawOrder.sortingLayer = layer::kDie;
}

void DieLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  if (const auto* mesh = GetComponent<engine::MeshRenderer>()) {
    color = PaletteColorFor(mesh->material.color);
  }
  const engine::WorldView view(camera);
  const float half = edge * 0.5f * std::abs(transform().LossyScale().x);
  const glm::vec3 center = transform().Position();
  const glm::quat turn = kViewTilt * transform().Rotation();
  const glm::vec2 c = view.ToScreen(glm::vec2(center));
  const float px = view.ToPixels(half);
  // The shadow reaches furthest: 1.45 of the half edge from a point below and to the right.
  const engine::Rect frame = engine::PictureRect(c, glm::vec2(px * 1.95f + 2.0f));
  const glm::vec2 origin(frame.x, frame.y);
  const std::uint64_t key = engine::PictureKey()
                                .Add("die")
                                .Add(c - origin)
                                .Add(px)
                                .Add(glm::vec4(turn.x, turn.y, turn.z, turn.w))
                                .Add(color)
                                .Value();
  const auto paint = [&](engine::Painter& p, glm::vec2 shift) {
    Paint(p, view, glm::vec2(center), half, turn, shift);
  };
  if (painter.DrawPicture(key, frame, [&](engine::Painter& p) { paint(p, origin); })) return;
  paint(painter, glm::vec2(0.0f));
}

void DieLook::Paint(engine::Painter& painter, const engine::WorldView& view, glm::vec2 center,
                    float half, const glm::quat& turn, glm::vec2 shift) const {
  auto project = [&](glm::vec3 local) {
    const glm::vec3 p = turn * (local * half);
    return view.ToScreen(glm::vec2(center.x + p.x, center.y + p.y)) - shift;
  };

  const glm::vec2 c = view.ToScreen(center) - shift;
  const float px = view.ToPixels(half);
  painter.FillCircle(c + glm::vec2(px * 0.25f, px * 0.45f), px * 1.45f,
                     WithAlpha(kShadowColor, 0.22f));

  const bool lightBody = Luminance(color) > 0.62f;
  const glm::vec4 pipColor = lightBody ? glm::vec4(0.14f, 0.15f, 0.2f, 1.0f) : glm::vec4(1.0f);
  for (const Face& f : kFaces) {
    const glm::vec3 n = turn * f.normal;
    if (n.z >= -0.02f) continue;  // turned away from the viewer
    const float light = 0.62f + 0.38f * std::max(0.0f, glm::dot(n, kLight));
    const glm::vec4 shade(glm::vec3(color) * light, 1.0f);
    const glm::vec2 corners[4] = {project(f.normal - f.u - f.v), project(f.normal + f.u - f.v),
                                  project(f.normal + f.u + f.v), project(f.normal - f.u + f.v)};
    painter.FillPolygon(corners, Darker(shade, 0.18f));
    const glm::vec2 inner[4] = {
        project(f.normal - (f.u + f.v) * 0.86f), project(f.normal + (f.u - f.v) * 0.86f),
        project(f.normal + (f.u + f.v) * 0.86f), project(f.normal - (f.u - f.v) * 0.86f)};
    painter.FillPolygon(inner, shade);
    // Pips: small circles on the face plane, so they foreshorten with it.
    const float facing = std::min(1.0f, -n.z * 1.4f);
    const glm::vec4 pip = Mix(shade, pipColor, facing);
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

}  // namespace look
