/*
 * Paints a vertical two-colour gradient over the whole screen. The first Draw with a given painter
 * bakes the colours into a texture one pixel wide, and later frames only stretch it. Without a
 * texture, the same gradient is drawn as two triangles.
 */
#include "content/look/BackdropLook.h"

#include <limits>
#include <vector>

#include "engine/render/GeometryBatch.h"

namespace look {

namespace {
constexpr int kSteps = 256;
}

void BackdropLook::Awake() {
  drawOrder.sortingLayer = std::numeric_limits<int>::min();
}

void BackdropLook::OnDestroy() {
  if (painter_ != nullptr && gradient_ != 0) painter_->ReleaseTexture(gradient_);
  gradient_ = 0;
}

void BackdropLook::Draw(engine::Painter& painter, const engine::Camera& /*camera*/) {
  // The texture belongs to one painter, so another painter gets its own. Changing top or bottom
  // afterwards does not alter a texture already built.
  if (painter_ != &painter) {
    painter_ = &painter;
    std::vector<std::uint32_t> pixels(kSteps);
    for (int i = 0; i < kSteps; ++i) {
      // Dividing by kSteps - 1 makes both ends exact: step 0 gives t = 0, the top colour, and step
      // 255 gives t = 1, the bottom colour.
      const float t = static_cast<float>(i) / static_cast<float>(kSteps - 1);
      const glm::u8vec4 c = engine::ToBytes(top + (bottom - top) * t);
      // Bytes R, G, B, A in memory.
      pixels[static_cast<std::size_t>(i)] =
          static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
          static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
    }
    gradient_ = painter.CreateTexture(1, kSteps, pixels);
  }
  const glm::vec2 s(painter.Size());
  if (gradient_ != 0) {
    painter.DrawTexture(gradient_, {0.0f, 0.0f, s.x, s.y});
    return;
  }
  const glm::vec2 points[6] = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, 0}, {s.x, s.y}, {0, s.y}};
  const glm::vec4 colors[6] = {top, top, bottom, top, bottom, bottom};
  painter.FillTriangles(points, colors);
}

}  // namespace look
