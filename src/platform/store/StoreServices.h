#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace store {

// An operation of the store that finishes over later frames; the caller steps the store until
// IsDone().
template <typename T>
class StoreOperation {
 public:
  bool IsDone() const { return done_; }
  const T& result() const { return result_; }
  void Finish(T result) {
    result_ = std::move(result);
    done_ = true;
  }

 private:
  bool done_ = false;
  T result_{};
};

enum class ReviewErrorCode { NoError, NoStore, Unknown };

struct ReviewTicket {
  int id = 0;
};

struct ReviewRequestResult {
  ReviewErrorCode error = ReviewErrorCode::Unknown;
  std::optional<ReviewTicket> ticket;  // on success only
};

// How the card was handled: 1 to 5 stars, or none when the player dismissed it.
struct ReviewLaunchResult {
  std::optional<int> stars;
};

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  virtual std::shared_ptr<StoreOperation<ReviewRequestResult>> RequestReviewFlow() = 0;
  virtual std::shared_ptr<StoreOperation<ReviewLaunchResult>> LaunchReviewFlow(
      const ReviewTicket& ticket) = 0;
  virtual void Step() = 0;
};

enum class UpdateErrorCode { NoError, NetworkError, ErrorUnknown };
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };
enum class AppUpdateType { Immediate, Flexible };

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  bool immediateAllowed = false;
  bool flexibleAllowed = false;
  std::string latestVersion;
  std::string downloadPage;

  bool IsUpdateTypeAllowed(AppUpdateType type) const {
    return type == AppUpdateType::Immediate ? immediateAllowed : flexibleAllowed;
  }
};

struct AppUpdateOptions {
  AppUpdateType type = AppUpdateType::Immediate;
  bool allowAssetPackDeletion = false;

  static AppUpdateOptions ImmediateAppUpdateOptions() { return {AppUpdateType::Immediate, false}; }
};

struct UpdateInfoResult {
  UpdateErrorCode error = UpdateErrorCode::ErrorUnknown;
  bool succeeded = false;
  AppUpdateInfo info;  // on success only
};

struct UpdateStartResult {
  bool accepted = false;
};

class UpdateClient {
 public:
  virtual ~UpdateClient() = default;
  virtual std::shared_ptr<StoreOperation<UpdateInfoResult>> GetAppUpdateInfo() = 0;
  virtual std::shared_ptr<StoreOperation<UpdateStartResult>> StartUpdate(
      const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
  virtual void Step() = 0;
};

// Update client creation: a client, or the failure's text.
struct UpdateClientCreation {
  std::unique_ptr<UpdateClient> client;
  std::string error;
};

// The drawn parts of the local store: the review card and the full-screen immediate-update
// panel. Each calls its callback once the player has handled it.
struct StorePresenter {
  std::function<void(std::function<void(std::optional<int> stars)> done)> showReviewCard;
  std::function<void(const AppUpdateInfo& info, std::function<void()> done)> showUpdatePanel;
};

}  // namespace store
