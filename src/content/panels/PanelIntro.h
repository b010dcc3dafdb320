#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace content::panels {

// Each time its panel is shown it fades in and its card rises into place, easing out; with less
// motion the card stands in its place and only the short fade plays. It runs on real time, so it
// also plays while the game is paused.
class PanelIntro : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::ui::RectTransform> card;
  float duration = 0.12f;  // seconds
  float rise = 48.0f;      // canvas units the card travels

  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  void Apply();
  float elapsed_ = 0.0f;
  float restY_ = 0.0f;  // the card's place when the intro ends
};

}  // namespace content::panels
