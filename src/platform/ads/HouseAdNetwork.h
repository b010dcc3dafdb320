#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdSettings.h"

namespace ads {

inline const std::string kBannerPlacement = "Banner_Android";
inline const std::string kInterstitialPlacement = "Interstitial_Android";
inline const std::string kRewardedPlacement = "Rewarded_Android";

// A local advertising network that serves the game's own ads. A load is filled after the
// settings' delay; a show puts a house ad up through the presenter; the settings' rates make
// initialisation, loads and shows fail on purpose. Callbacks are queued with the time they
// are due and delivered by Pump.
class HouseAdNetwork : public AdNetwork, public std::enable_shared_from_this<HouseAdNetwork> {
 public:
  HouseAdNetwork(AdSettings settings, std::shared_ptr<AdPresenter> presenter, std::uint32_t seed);

  const AdSettings& settings() const { return settings_; }
  bool IsInitialized() const { return initialized_; }
  // Whether the placement has loaded and not been shown since.
  bool IsReady(const std::string& placementId) const { return ready_.count(placementId) > 0; }

  bool IsSupported() const override { return !settings_.adsOff; }
  std::string PlatformName() const override;
  void Initialize(const std::string& gameId, bool testMode,
                  std::weak_ptr<InitializationListener> listener) override;
  void Load(const std::string& placementId, std::weak_ptr<LoadListener> listener) override;
  void Show(const std::string& placementId, std::weak_ptr<ShowListener> listener) override;
  void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void ShowBanner(const std::string& placementId) override;
  void HideBanner() override;
  void Pump(double nowSeconds) override;

 private:
  struct Pending {
    double due;
    std::function<void()> deliver;
  };
  void Queue(double delay, std::function<void()> deliver);
  // A uniform number in [0, 1) from the network's own generator.
  double Draw();
  bool Fails(double rate) { return rate > 0.0 && Draw() < rate; }
  static bool IsPlacement(const std::string& placementId);

  AdSettings settings_;
  std::shared_ptr<AdPresenter> presenter_;
  std::mt19937 random_;
  std::deque<Pending> pending_;
  std::set<std::string> ready_;
  double now_ = 0.0;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  bool initialized_ = false;
  bool testMode_ = true;
};

}  // namespace ads
