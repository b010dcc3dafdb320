#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "platform/ads/AdPresenter.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace content::popups {

// The full-screen house ad: its countdown runs on real time; the close button ends the ad,
// as watched to the end once the countdown is over, as skipped before.
class HouseAdScreen : public engine::Component {
 public:
  double secondsLeft = 5.0;
  std::function<void(bool watchedToTheEnd)> onClosed;
  engine::Ref<engine::ui::Text> countdownLabel;
  engine::Ref<engine::ui::Image> countdownRing;
  engine::Ref<engine::GameObject> closeCross;  // shown once the countdown is over
  double countdownSeconds = 5.0;

  void Update(float deltaTime) override;
  void Close();

 private:
  void ShowCountdown();
};

// Builds the ad's widgets on a new overlay canvas; the returned screen owns the callbacks.
HouseAdScreen& BuildHouseAdScreen(engine::World& world, const ads::FullScreenAd& ad,
                                  std::function<void()> onClick,
                                  std::function<void(bool)> onClosed);
// A banner strip at the position.
engine::GameObject& BuildBanner(engine::World& world, ads::BannerPosition position, bool testMode);

}  // namespace content::popups
