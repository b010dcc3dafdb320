#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdSettings.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::popups {

// Over everything else: house ads cover the pop-ups and toasts too.
inline constexpr int kHouseAdCanvasOrder = 500;
// Under the pop-ups, over the menu's panels.
inline constexpr int kBannerCanvasOrder = 55;
// The banner strip's height in canvas units (1080 x 1920 reference).
inline constexpr float kBannerHeight = 120.0f;

// Draws the house network's ads with the game's widgets in the current world: a full-screen ad
// with a countdown and a close button, and a banner strip. Its objects belong to the scene, so
// a scene change takes them away.
class HouseAdPresenter : public ads::AdPresenter {
 public:
  // `allowed` says whether an ad may be put up now (false during a match).
  explicit HouseAdPresenter(std::function<bool()> allowed);

  bool CanPresent() const override;
  void PresentFullScreen(const ads::FullScreenAd& ad, std::function<void()> onClick,
                         std::function<void(bool watchedToTheEnd)> onClosed) override;
  bool IsPresenting() const override;
  void ShowBanner(ads::BannerPosition position, bool testMode) override;
  void HideBanner() override;

 private:
  std::function<bool()> allowed_;
  engine::Ref<engine::GameObject> screen_;
  engine::Ref<engine::GameObject> banner_;
};

// True unless the current world's active scene is the match scene: ads never interrupt a match.
bool OutsideTheMatch();

// Sets up the house network for the world with the settings (problems logged as warnings):
// ads are never put up while the match scene is the active scene.
void InstallHouseAds(engine::World& world, const ads::AdSettingsResult& settings);

}  // namespace content::popups
