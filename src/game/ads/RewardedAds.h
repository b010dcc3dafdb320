#pragma once

#include <functional>

#include "game/ads/AdsComponent.h"

namespace game::economy {
class CurrencyManager;
}

namespace game::ads {

// What a rewarded ad pays when it has been shown.
enum class RewardsType { Currency = 0, None = 1 };

// An ad the player chooses to watch: a loading panel covers the screen while it loads, and
// once it has been shown (watched or skipped) it pays coins or runs the caller's reward.
class RewardedAds : public AdsLogging<RewardedAds> {
 public:
  RewardsType rewardsType = RewardsType::None;
  std::string REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
  engine::Ref<economy::CurrencyManager> moneyManager;
  float Amount = 250.0f;
  std::function<void()> action;

  void LoadRewardedAd(float amount);
  void LoadRewardedAd(std::function<void()> reward);
  void ShowRewardedAd();
  void LoadRewardedAdOnMostPlays();

  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                         const std::string& message) override;
  void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) override;

 private:
  void LoadBehindPanel();
};

}  // namespace game::ads
