/*
 * Turns the enums an advertising client reports into fixed upper-case names for log lines. Each
 * overload is a plain switch over string literals, so the returned views stay valid for the whole
 * run and nothing is allocated. The overloads share no state and can be called in any order.
 */
#include "platform/ads/AdNetwork.h"

namespace ads {

std::string_view NameOf(InitializationError error) {
  switch (error) {
    case InitializationError::InternalError:
      return "INTERNAL_ERROR";
    case InitializationError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case InitializationError::AdsDisabled:
      return "ADS_DISABLED";
    // Breaks out to the shared return below, which also catches a number cast to the enum that
    // matches no enumerator. With no default label, compilers can warn when a new enumerator has
    // no case.
    case InitializationError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(LoadError error) {
  switch (error) {
    // The text is longer than the enumerator's name, so it cannot be derived from it mechanically.
    case LoadError::Initialize:
      return "INITIALIZE_FAILED";
    case LoadError::InternalError:
      return "INTERNAL_ERROR";
    case LoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case LoadError::NoFill:
      return "NO_FILL";
    case LoadError::Timeout:
      return "TIMEOUT";
    case LoadError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(ShowError error) {
  switch (error) {
    case ShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case ShowError::NotReady:
      return "NOT_READY";
    case ShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case ShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case ShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case ShowError::NotAllowed:
      return "NOT_ALLOWED";
    case ShowError::InternalError:
      return "INTERNAL_ERROR";
    case ShowError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(ShowCompletionState state) {
  switch (state) {
    case ShowCompletionState::Skipped:
      return "SKIPPED";
    case ShowCompletionState::Completed:
      return "COMPLETED";
    case ShowCompletionState::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return "TOP_LEFT";
    case BannerPosition::TopCenter:
      return "TOP_CENTER";
    case BannerPosition::TopRight:
      return "TOP_RIGHT";
    case BannerPosition::BottomLeft:
      return "BOTTOM_LEFT";
    case BannerPosition::BottomCenter:
      return "BOTTOM_CENTER";
    case BannerPosition::BottomRight:
      return "BOTTOM_RIGHT";
    case BannerPosition::Center:
      return "CENTER";
  }
  // This enum has no Unknown member, so only a value outside the listed positions gets here.
  return "UNKNOWN";
}

}  // namespace ads
