#pragma once

#include <functional>

#include "game/ads/AdsComponent.h"

namespace game::ads {

// Full-screen ads on a timer and on request, optionally changing the scene once the ad has
// been shown. A loaded interstitial is shown at once.
class InterstitialAds : public AdsLogging<InterstitialAds> {
 public:
  std::string INTERSTITIAL_VIDEO_PLACEMENT = "Interstitial_Android";
  bool stopAds = false;  // freezes the periodic timer
  float MinAdShowTime = 0.0f;
  float AdShowTime = 120.0f;  // exactly 0 switches the timer off
  int SceneIndex = -1;        // loaded when an ad finishes; -1: none
  int PlayedGame = 0;
  bool AdWatched = false;
  // The uniform [0, 1] draw behind the chance requests (the world's generator).
  std::function<float()> drawChance;

  void LoadInterstitialAd();
  void LoadInterstitialAdOnRandom();
  void LoadInterstitialAdOnMostPlays();
  // The second argument has no effect.
  void LoadInterstitialRandomAndChangeTheSceneAd(int sceneIndex,
                                                 bool destroyLoadingAdsAfterShowing);
  void ShowInterstitialAd();

  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) override;
  void Update(float deltaTime) override;

 private:
  float Chance();
};

}  // namespace game::ads
