#include "content/look/BackdropLook.h"

#include <limits>

#include "engine/render/Painter.h"

namespace look {

void BackdropLook::Awake() {
  drawOrder.sortingLayer = std::numeric_limits<int>::min();
}

void BackdropLook::Draw(engine::Painter& painter, const engine::Camera& /*camera*/) {
  const glm::vec2 s(painter.Size());
  const glm::vec2 points[6] = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, 0}, {s.x, s.y}, {0, s.y}};
  const glm::vec4 colors[6] = {top, top, bottom, top, bottom, bottom};
  painter.FillTriangles(points, colors);
}

}  // namespace look
