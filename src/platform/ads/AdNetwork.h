#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ads {

// What an advertising network client reports, and the names written into log lines.
enum class InitializationError { Unknown, InternalError, InvalidArgument, AdsDisabled };
enum class LoadError { Unknown, Initialize, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
  Unknown,
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  AlreadyShowing,
  NotAllowed,
  InternalError
};
enum class ShowCompletionState { Unknown, Skipped, Completed };
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  Center
};

std::string_view NameOf(InitializationError error);
std::string_view NameOf(LoadError error);
std::string_view NameOf(ShowError error);
std::string_view NameOf(ShowCompletionState state);
std::string_view NameOf(BannerPosition position);

class InitializationListener {
 public:
  virtual ~InitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                 const std::string& message) = 0;
};

class ShowListener {
 public:
  virtual ~ShowListener() = default;
  virtual void OnAdsShowFailure(const std::string& placementId, ShowError error,
                                const std::string& message) = 0;
  virtual void OnAdsShowStart(const std::string& placementId) = 0;
  virtual void OnAdsShowClick(const std::string& placementId) = 0;
  virtual void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

// An advertising network client. Listeners are held weakly: one that is gone by the time its
// callback is due is skipped. Every callback reaches its listener from Pump, which the game
// calls on its main thread between frames; none is called from inside the request itself.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual bool IsSupported() const = 0;
  virtual std::string PlatformName() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode,
                          std::weak_ptr<InitializationListener> listener) = 0;
  virtual void Load(const std::string& placementId, std::weak_ptr<LoadListener> listener) = 0;
  virtual void Show(const std::string& placementId, std::weak_ptr<ShowListener> listener) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  // Hides the banner and keeps it for a later ShowBanner.
  virtual void HideBanner() = 0;

  // Delivers the callbacks that are due at `nowSeconds` (the game's unscaled clock).
  virtual void Pump(double nowSeconds) = 0;
};

}  // namespace ads
