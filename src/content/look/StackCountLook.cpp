/*
 * Walks the match's stacking cells on each draw and paints a numbered badge wherever at least two
 * tokens share one. Nothing is cached, so a badge follows the cell's contents without being told
 * of moves.
 */
#include "content/look/StackCountLook.h"

#include <string>

#include "content/look/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/StackingSystem.h"

namespace look {

namespace {

constexpr glm::vec3 kCorner{0.32f, 0.32f, 0.0f};  // world units from the cell's centre
constexpr float kBadgeRadius = 0.22f;

}  // namespace

void StackCountLook::Awake() {
  drawOrder.sortingLayer = layer::kLabels;
}

void StackCountLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  const auto* gm = game::match::GameManager::Instance();
  if (gm == nullptr) return;
  const engine::WorldView view(camera);
  for (const auto& ref : gm->StackingSystems()) {
    const game::match::StackingSystem* cell = ref.Get();
    if (cell == nullptr) continue;
    int count = 0;
    // Empty references may remain in the list, so its size would not do as the count.
    for (const auto& token : cell->gotis) count += token ? 1 : 0;
    if (count < 2) continue;
    // The offset is added in world units before the conversion, so the badge keeps its place on
    // the cell when the camera's scale changes.
    const glm::vec2 c = view.ToScreen(cell->transform().Position() + kCorner);
    const float r = view.ToPixels(kBadgeRadius);
    // The white disc is 12 percent larger and painted first, which leaves a thin rim round the
    // dark one.
    painter.FillCircle(c, r * 1.12f, glm::vec4(1.0f));
    painter.FillCircle(c, r, glm::vec4(0.10f, 0.12f, 0.20f, 1.0f));
    const std::string text = std::to_string(count);
    const float size = r * 1.3f;
    const glm::vec2 extent = painter.MeasureText(text, size, true);
    painter.DrawText(text, {c.x, c.y - extent.y * 0.5f}, size, glm::vec4(1.0f),
                     engine::TextAlign::Center, true);
  }
}

}  // namespace look
