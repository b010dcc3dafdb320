/*
 * Plays the part of an advertising network inside the process. Requests check their preconditions
 * at once, but their outcome goes into a queue of timed closures that Pump runs later, so a
 * listener is not called from within its own request. Initialize opens the way for Load, a filled
 * Load marks the placement ready, and Show uses that mark up. Full-screen ads and banners are
 * drawn by the presenter, whose click and close events return through the same queue. The object
 * must be owned by a shared_ptr, because the queued and presenter callbacks reach it through
 * weak_from_this.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <vector>

namespace ads {

// The seed fixes the sequence of draws, so the same seed and the same requests repeat the same
// failures and ad choices.
HouseAdNetwork::HouseAdNetwork(AdSettings settings, std::shared_ptr<AdPresenter> presenter,
                               std::uint32_t seed)
    : settings_(std::move(settings)), presenter_(std::move(presenter)), random_(seed) {}

std::string HouseAdNetwork::PlatformName() const {
#if defined(__ANDROID__)
  return "Android";
#else
  return "LinuxPlayer";
#endif
}

// The largest result is 16777215 / 16777216, just under 1, so a rate of 1 fails every time. Fails
// skips the draw for a rate of 0, which leaves the sequence untouched.
double HouseAdNetwork::Draw() {
  // 24 bits of the generator, the same on every platform.
  return static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);
}

bool HouseAdNetwork::IsPlacement(const std::string& placementId) {
  return placementId == kBannerPlacement || placementId == kInterstitialPlacement ||
         placementId == kRewardedPlacement;
}

// The delay counts from the time given to the last Pump, not from a clock read here: with now_ at
// 10, a delay of 1 is due at 11.
void HouseAdNetwork::Queue(double delay, std::function<void()> deliver) {
  pending_.push_back({now_ + delay, std::move(deliver)});
}

void HouseAdNetwork::Pump(double nowSeconds) {
  now_ = nowSeconds;
  // Callbacks queued by the ones delivered now wait for the next pump.
  std::deque<Pending> waiting;
  // Emptying the queue first lets entries that are not yet due go back in their old order. The due
  // ones are run only after this sorting, so a callback may call Load or Show and append to
  // pending_ without disturbing a loop over it.
  waiting.swap(pending_);
  std::vector<std::function<void()>> due;
  for (Pending& entry : waiting) {
    if (entry.due <= now_) {
      due.push_back(std::move(entry.deliver));
    } else {
      pending_.push_back(std::move(entry));
    }
  }
  for (const auto& deliver : due) deliver();
}

void HouseAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                std::weak_ptr<InitializationListener> listener) {
  auto fail = [this, listener](InitializationError error, std::string message) {
    Queue(0.0, [listener, error, message] {
      if (auto target = listener.lock()) target->OnInitializationFailed(error, message);
    });
  };
  if (settings_.adsOff) return fail(InitializationError::AdsDisabled, "Ads are turned off");
  if (gameId.empty()) return fail(InitializationError::InvalidArgument, "No game id given");
  // Once initialised, a repeated call takes no failure draw and just updates the test mode and
  // reports completion again.
  if (!initialized_ && Fails(settings_.initFailureRate)) {
    return fail(InitializationError::InternalError, "The house ad network could not start");
  }
  // Set before the callback is delivered, so a Load made right after this call is already
  // accepted.
  initialized_ = true;
  testMode_ = testMode;
  Queue(0.0, [listener] {
    if (auto target = listener.lock()) target->OnInitializationComplete();
  });
}

void HouseAdNetwork::Load(const std::string& placementId, std::weak_ptr<LoadListener> listener) {
  auto fail = [this, listener, placementId](double delay, LoadError error, std::string message) {
    Queue(delay, [listener, placementId, error, message] {
      if (auto target = listener.lock()) target->OnAdsFailedToLoad(placementId, error, message);
    });
  };
  if (!initialized_) return fail(0.0, LoadError::Initialize, "The ad network is not initialised");
  if (!IsPlacement(placementId)) {
    return fail(0.0, LoadError::InvalidArgument, "Unknown placement");
  }
  // The draw happens at request time, but the refusal waits as long as a fill would.
  if (Fails(settings_.noFillRate)) {
    return fail(settings_.fillDelaySeconds, LoadError::NoFill, "No house ad to fill the request");
  }
  std::weak_ptr<HouseAdNetwork> self = weak_from_this();
  Queue(settings_.fillDelaySeconds, [self, listener, placementId] {
    // Marked ready before the listener hears of it, so that the listener can call Show from inside
    // OnAdsAdLoaded.
    if (auto network = self.lock()) network->ready_.insert(placementId);
    if (auto target = listener.lock()) target->OnAdsAdLoaded(placementId);
  });
}

void HouseAdNetwork::Show(const std::string& placementId, std::weak_ptr<ShowListener> listener) {
  auto fail = [this, listener, placementId](ShowError error, std::string message) {
    Queue(0.0, [listener, placementId, error, message] {
      if (auto target = listener.lock()) target->OnAdsShowFailure(placementId, error, message);
    });
  };
  // The refusals down to AlreadyShowing leave the placement ready, so the same load can be shown
  // later.
  if (!initialized_) return fail(ShowError::NotInitialized, "The ad network is not initialised");
  if (!IsReady(placementId)) return fail(ShowError::NotReady, "The placement has not loaded");
  if (!presenter_ || !presenter_->CanPresent()) {
    return fail(ShowError::NotAllowed, "No ad may be shown now");
  }
  if (presenter_->IsPresenting()) return fail(ShowError::AlreadyShowing, "An ad is on screen");
  // The load is used up before the failure draw; after a VideoPlayerError the placement must be
  // loaded again.
  ready_.erase(placementId);
  if (Fails(settings_.showFailureRate)) {
    return fail(ShowError::VideoPlayerError, "The house ad could not be shown");
  }
  FullScreenAd ad;
  ad.placementId = placementId;
  // The remainder is 0 to 2, matching the HouseAd values; kHouseAdCount must follow the enum when
  // an ad is added.
  ad.ad = static_cast<HouseAd>(random_() % kHouseAdCount);
  ad.countdownSeconds = settings_.countdownSeconds;
  ad.testMode = testMode_;
  std::weak_ptr<HouseAdNetwork> self = weak_from_this();
  // The presenter may hold these callbacks longer than the network lives, so they lock a weak
  // pointer and do nothing once it is gone.
  presenter_->PresentFullScreen(
      ad,
      [self, listener, placementId] {
        if (auto network = self.lock()) {
          network->Queue(0.0, [listener, placementId] {
            if (auto target = listener.lock()) target->OnAdsShowClick(placementId);
          });
        }
      },
      [self, listener, placementId](bool watchedToTheEnd) {
        const ShowCompletionState state =
            watchedToTheEnd ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        if (auto network = self.lock()) {
          network->Queue(0.0, [listener, placementId, state] {
            if (auto target = listener.lock()) target->OnAdsShowComplete(placementId, state);
          });
        }
      });
  Queue(0.0, [listener, placementId] {
    if (auto target = listener.lock()) target->OnAdsShowStart(placementId);
  });
}

// Unlike Show, this needs no earlier Load and reports no refusal. The position is read now, so a
// later SetBannerPosition takes effect at the next ShowBanner.
void HouseAdNetwork::ShowBanner(const std::string& placementId) {
  if (!initialized_ || placementId != kBannerPlacement || !presenter_) return;
  if (!presenter_->CanPresent()) return;
  presenter_->ShowBanner(bannerPosition_, testMode_);
}

void HouseAdNetwork::HideBanner() {
  if (presenter_) presenter_->HideBanner();
}

}  // namespace ads
