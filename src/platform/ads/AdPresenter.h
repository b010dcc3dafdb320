#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace ads {

// The game's own advertisements that the house network shows.
enum class HouseAd { Variant, Blitz, Shop };
inline constexpr int kHouseAdCount = 3;

struct FullScreenAd {
  std::string placementId;
  HouseAd ad = HouseAd::Variant;
  double countdownSeconds = 5.0;
  bool testMode = true;
};

// Draws what the house network shows. The game implements it with its own widgets; the
// network calls it from requests and Pump only, on the main thread.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // False while nothing may be shown (during a match).
  virtual bool CanPresent() const = 0;
  // Puts a full-screen ad up. `onClick` when the player taps the ad, `onClosed` once, with
  // true when the countdown had run out, when the player closes it.
  virtual void PresentFullScreen(const FullScreenAd& ad, std::function<void()> onClick,
                                 std::function<void(bool watchedToTheEnd)> onClosed) = 0;
  virtual bool IsPresenting() const = 0;
  virtual void ShowBanner(BannerPosition position, bool testMode) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace ads
