/*
 * Keeps the wanted banner state in showBanner and passes it to the ad client on each toggle.
 */
#include "game/ads/BannerAds.h"

#include "game/ads/AdNetworkService.h"

namespace game::ads {

void BannerAds::Initialize() {
  AdsComponent::Initialize();
  if (showBannerOnAwake) {
    ToggleBanner();
  } else if (hideBannerOnAwake) {
    ToggleBanner(false);
  }
}

void BannerAds::ToggleBanner() {
  ToggleBanner(!showBanner);
}

void BannerAds::ToggleBanner(bool toggle) {
  showBanner = toggle;
  Apply();
}

void BannerAds::Apply() {
  ::ads::AdNetwork* network = Network();
  if (network == nullptr) return;
  if (!showBanner) {
    network->HideBanner();
    return;
  }
  // Set before showing, so the banner comes up in the chosen place.
  network->SetBannerPosition(bannerPosition);
  network->ShowBanner(BANNER_PLACEMENT);
}

}  // namespace game::ads
