/*
 * Plays the part of an app store inside the process, with a review client and an update client.
 * Each request returns a shared StoreOperation at once, and the caller steps the client until it
 * is done. Timed work waits in a FrameQueue, while the presenter's card and panel finish their
 * operation directly through a callback. Update information comes from a manifest fetched with a
 * WebClient and read by ReadUpdateManifest, or is a plain "no update" when no manifest address is
 * set.
 */
#include "platform/store/LocalStore.h"

#include <cstdlib>
#include <vector>

#include "platform/store/UpdateManifest.h"
#include "platform/web/WebClient.h"

namespace store {
namespace {

// Runs each finishing step once its operation has waited the store's frames.
class FrameQueue {
 public:
  explicit FrameQueue(int frames) : frames_(frames) {}
  void Later(std::function<bool()> finish) { pending_.push_back({frames_, std::move(finish)}); }
  void Step() {
    std::vector<Pending> waiting;
    // The list is taken out first, so a finishing step that calls Later adds to an empty pending_
    // and not to the vector being walked. Unfinished steps keep their order and go ahead of the
    // new ones.
    for (Pending& p : std::exchange(pending_, {})) {
      // With 3 frames the counter goes 2, 1, 0, so finish first runs on the third Step. If it
      // returns false it stays queued and is tried again on each following Step.
      if (--p.framesLeft > 0 || !p.finish()) waiting.push_back(std::move(p));
    }
    for (Pending& p : pending_) waiting.push_back(std::move(p));
    pending_ = std::move(waiting);
  }

 private:
  struct Pending {
    int framesLeft;
    std::function<bool()> finish;  // true once it has finished
  };
  int frames_;
  std::vector<Pending> pending_;
};

class LocalReviewClient : public ReviewClient {
 public:
  LocalReviewClient(StorePresenter presenter, int frames)
      : presenter_(std::move(presenter)), queue_(frames) {}

  std::shared_ptr<StoreOperation<ReviewRequestResult>> RequestReviewFlow() override {
    auto operation = std::make_shared<StoreOperation<ReviewRequestResult>>();
    // The lambda shares ownership of the operation but holds a bare this, which works because the
    // queue is a member and goes away with the client. The first ticket gets id 1.
    queue_.Later([operation, this] {
      operation->Finish({ReviewErrorCode::NoError, ReviewTicket{++lastTicket_}});
      return true;
    });
    return operation;
  }

  std::shared_ptr<StoreOperation<ReviewLaunchResult>> LaunchReviewFlow(
      const ReviewTicket&) override {
    auto operation = std::make_shared<StoreOperation<ReviewLaunchResult>>();
    // With no card to draw, the operation finishes at once without stars, the same result as a
    // dismissed card, so the caller is not left waiting.
    if (!presenter_.showReviewCard) {
      operation->Finish({});
      return operation;
    }
    // The callback captures the operation and not the client, so it does not depend on the client
    // still existing.
    presenter_.showReviewCard(
        [operation](std::optional<int> stars) { operation->Finish({stars}); });
    return operation;
  }

  void Step() override { queue_.Step(); }

 private:
  StorePresenter presenter_;
  FrameQueue queue_;
  int lastTicket_ = 0;
};

class LocalUpdateClient : public UpdateClient {
 public:
  LocalUpdateClient(LocalStoreSettings settings, StorePresenter presenter)
      : settings_(std::move(settings)),
        presenter_(std::move(presenter)),
        queue_(settings_.frames) {}

  std::shared_ptr<StoreOperation<UpdateInfoResult>> GetAppUpdateInfo() override {
    auto operation = std::make_shared<StoreOperation<UpdateInfoResult>>();
    if (settings_.manifestUrl.empty()) {
      queue_.Later([operation] {
        // Having no manifest address counts as a successful answer, not an error.
        UpdateInfoResult none{UpdateErrorCode::NoError, true, {}};
        none.info.availability = UpdateAvailability::UpdateNotAvailable;
        operation->Finish(none);
        return true;
      });
      return operation;
    }
    const auto request = web_.Get(settings_.manifestUrl);
    // The transfer moves only when web_.Step() runs, so it gets going after the frame wait.
    // Returning false keeps this step queued until the request ends, and a failed request counts
    // as done too.
    queue_.Later([this, operation, request] {
      web_.Step();
      if (!request->IsDone()) return false;
      operation->Finish(Read(request->result()));
      return true;
    });
    return operation;
  }

  std::shared_ptr<StoreOperation<UpdateStartResult>> StartUpdate(
      const AppUpdateInfo& info, const AppUpdateOptions& options) override {
    auto operation = std::make_shared<StoreOperation<UpdateStartResult>>();
    // The decision rests on the options and the presenter, not on the flags in info: a flexible
    // update is refused at once even if info allows it.
    if (options.type != AppUpdateType::Immediate || !presenter_.showUpdatePanel) {
      operation->Finish({false});
      return operation;
    }
    // The operation stays open until the panel calls back; no frame count ends it.
    presenter_.showUpdatePanel(info, [operation] { operation->Finish({true}); });
    return operation;
  }

  void Step() override { queue_.Step(); }

 private:
  // An unsuccessful request of whatever kind, a 404 or an oversized body included, becomes
  // NetworkError. A body that arrived but is no usable manifest becomes ErrorUnknown.
  UpdateInfoResult Read(const web::WebResult& answer) const {
    if (!answer.Succeeded()) return {UpdateErrorCode::NetworkError, false, {}};
    std::string error;
    const auto info = ReadUpdateManifest(answer.body, settings_.currentVersion, error);
    if (!info) return {UpdateErrorCode::ErrorUnknown, false, {}};
    return {UpdateErrorCode::NoError, true, *info};
  }

  // Must stay declared before queue_, which is built from settings_.frames; members are
  // initialised in declaration order.
  LocalStoreSettings settings_;
  StorePresenter presenter_;
  FrameQueue queue_;
  web::WebClient web_;
};

}  // namespace

LocalStoreSettings LocalStoreSettingsFromEnvironment(std::string currentVersion) {
  LocalStoreSettings settings;
  settings.currentVersion = std::move(currentVersion);
  if (const char* url = std::getenv("LUDO_UPDATE_MANIFEST_URL")) settings.manifestUrl = url;
  if (const char* off = std::getenv("LUDO_STORE_UNAVAILABLE")) {
    settings.updateClientFails = *off != '\0' && std::string(off) != "0";
  }
  return settings;
}

std::unique_ptr<ReviewClient> CreateLocalReviewClient(StorePresenter presenter, int frames) {
  return std::make_unique<LocalReviewClient>(std::move(presenter), frames);
}

UpdateClientCreation CreateLocalUpdateClient(const LocalStoreSettings& settings,
                                             StorePresenter presenter) {
  if (settings.updateClientFails) {
    return {nullptr, "The store is not available on this device (LUDO_STORE_UNAVAILABLE)"};
  }
  return {std::make_unique<LocalUpdateClient>(settings, std::move(presenter)), ""};
}

}  // namespace store
