/*
 * Runs a rewarded ad from request to payout. A request stores the amount or the action, puts up
 * the loading panel and starts the load; the load callback then shows the ad at once, and the
 * completion callback pays. The stored amount and action carry the request across these callbacks,
 * so a later request overwrites what an earlier one of the same kind left waiting.
 */
#include "game/ads/RewardedAds.h"

#include "engine/log/Log.h"
#include "game/economy/CurrencyManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/popups/PopUpSystem.h"
#include "qv/save/QVPrefs.h"

namespace game::ads {

namespace {

void WithPopUps(const std::function<void(popups::PopUpSystem&)>& use) {
  if (popups::PopUpSystem* system = popups::PopUpSystem::instance.Get().Get()) use(*system);
}

}  // namespace

void RewardedAds::LoadRewardedAd(float amount) {
  Amount = amount;
  LoadBehindPanel();
}

void RewardedAds::LoadRewardedAd(std::function<void()> reward) {
  action = std::move(reward);
  LoadBehindPanel();
}

void RewardedAds::LoadBehindPanel() {
  WithPopUps([](popups::PopUpSystem& system) { system.CreateLoadingPanel(); });
  LoadPlacement(REWARDED_VIDEO_PLACEMENT);
}

// Loads without a loading panel, and only at a count of exactly 3; the count then restarts from 0.
void RewardedAds::LoadRewardedAdOnMostPlays() {
  const int played = qv::QVPrefs::GetInt(keys::Played_Games.text, keys::Played_Games.readerDefault);
  if (played != 3) return;
  LoadPlacement(REWARDED_VIDEO_PLACEMENT);
  qv::QVPrefs::SetInt(keys::Played_Games.text, 0);
  qv::QVPrefs::Save();
}

void RewardedAds::ShowRewardedAd() {
  WithPopUps([](popups::PopUpSystem& system) { system.DeleteCurrentPopUps(); });
  ShowPlacement(REWARDED_VIDEO_PLACEMENT);
}

void RewardedAds::OnAdsAdLoaded(const std::string& placementId) {
  ShowRewardedAd();
  LogLoaded(placementId);
}

void RewardedAds::OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                    const std::string& message) {
  WithPopUps([](popups::PopUpSystem& system) { system.DeleteCurrentPopUps(); });
  AdsComponent::OnAdsFailedToLoad(placementId, error, message);
}

void RewardedAds::OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) {
  // Paid whatever the state: the player may have skipped the ad. The credit and whatever the
  // reward's action stores are saved as one.
  qv::QVPrefs::Transaction credit;
  if (rewardsType == RewardsType::Currency) {
    if (economy::CurrencyManager* money = moneyManager.Get()) {
      money->AddCurrency(static_cast<double>(Amount));
    }
  } else {
    LogShowComplete(placementId, state);
  }
  // The action runs in either payout mode, so a currency reward can also carry one.
  if (action) {
    // Taken out and cleared before the call, so the action runs once and may itself store the next
    // one without losing it.
    const std::function<void()> reward = std::move(action);
    action = nullptr;
    reward();
  }
  engine::Debug::Log("Ads Complete");
}

}  // namespace game::ads
