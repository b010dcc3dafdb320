#pragma once

#include "game/ads/AdsComponent.h"

namespace game::ads {

// Shows and hides the banner placement.
class BannerAds : public AdsLogging<BannerAds> {
 public:
  static inline const std::string BANNER_PLACEMENT = "Banner_Android";

  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  bool showBanner = false;
  bool showBannerOnAwake = false;
  bool hideBannerOnAwake = false;

  // Initialises the client, then toggles or hides the banner at once as the fields ask.
  void Initialize() override;
  void ToggleBanner();
  void ToggleBanner(bool toggle);

 private:
  void Apply();
};

}  // namespace game::ads
