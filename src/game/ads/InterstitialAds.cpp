/*
 * Requests interstitials on a timer, by chance or by play count; a finished load shows the ad at
 * once, and a finished show moves to the scene in SceneIndex if one is set.
 */
#include "game/ads/InterstitialAds.h"

#include "engine/core/World.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::ads {

using qv::QVPrefs;

float InterstitialAds::Chance() {
  return drawChance ? drawChance() : world().random().Range(0.0f, 1.0f);
}

void InterstitialAds::Update(float deltaTime) {
  if (stopAds || AdShowTime == 0.0f) return;
  MinAdShowTime += deltaTime;
  if (MinAdShowTime > AdShowTime) {
    LoadInterstitialAd();
    // Subtracting keeps the overshoot: 120.5 against 120 leaves 0.5 for the next round.
    MinAdShowTime -= AdShowTime;
  }
}

void InterstitialAds::LoadInterstitialAd() {
  LoadPlacement(INTERSTITIAL_VIDEO_PLACEMENT);
}

void InterstitialAds::LoadInterstitialAdOnRandom() {
  if (Chance() > 0.5f) LoadInterstitialAd();
}

void InterstitialAds::LoadInterstitialAdOnMostPlays() {
  PlayedGame = QVPrefs::GetInt(keys::Played_Games.text, keys::Played_Games.readerDefault);
  if (PlayedGame != 3) return;
  LoadInterstitialAd();
  // Back to zero and saved, so the same count does not bring a second ad.
  QVPrefs::SetInt(keys::Played_Games.text, 0);
  QVPrefs::Save();
}

void InterstitialAds::LoadInterstitialRandomAndChangeTheSceneAd(int sceneIndex, bool) {
  SceneIndex = sceneIndex;
  const float draw = Chance();
  // Without an ad the scene loads right away, also for a draw of exactly 0.5; otherwise
  // OnAdsShowComplete loads it.
  if (AdWatched || !(draw > 0.5f)) {
    world().RequestSceneLoad(SceneIndex);
    return;
  }
  LoadInterstitialAd();
  AdWatched = true;
}

void InterstitialAds::ShowInterstitialAd() {
  ShowPlacement(INTERSTITIAL_VIDEO_PLACEMENT);
}

void InterstitialAds::OnAdsAdLoaded(const std::string& placementId) {
  ShowInterstitialAd();
  LogLoaded(placementId);
}

void InterstitialAds::OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) {
  LogShowComplete(placementId, state);
  if (SceneIndex != -1) world().RequestSceneLoad(SceneIndex);
}

}  // namespace game::ads
