/*
 * Derives the whole pose from elapsed real time: enabling zeroes the clock and takes the card's
 * current height as the end point, and each later step goes through Apply.
 */
#include "content/panels/PanelIntro.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/Motion.h"

namespace content::panels {

void PanelIntro::OnEnable() {
  elapsed_ = 0.0f;
  if (const engine::ui::RectTransform* c = card.Get()) restY_ = c->anchoredPosition.y;
  Apply();
}

void PanelIntro::Update(float deltaTime) {
  (void)deltaTime;  // scaled time stands still during a pause
  // The step that crosses the duration still reaches Apply, whose clamp lands it on the end pose.
  if (elapsed_ >= duration) return;
  elapsed_ += world().time().unscaledDeltaTime;
  Apply();
}

void PanelIntro::Apply() {
  const float k = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
  // Cubic ease-out: halfway, 1 - 0.125 = 0.875, so a rise of 48 has 6 units left.
  const float eased = 1.0f - (1.0f - k) * (1.0f - k) * (1.0f - k);
  if (engine::ui::CanvasGroup* g = group.Get()) g->alpha = eased;
  if (engine::ui::RectTransform* c = card.Get()) {
    const float travel = presentation::lessMotion.Get() ? 0.0f : rise;
    c->anchoredPosition.y = restY_ + travel * (1.0f - eased);
  }
}

}  // namespace content::panels
