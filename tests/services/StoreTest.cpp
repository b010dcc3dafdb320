/*
 * Tests the review request, the update check and the local store behind them. The game components
 * obtain their clients from factories held by Store(), so a test installs its factory before it
 * adds the component, then steps frames and looks at the log, the button or what the presenter was
 * shown. Preferences live in memory. The last tests call the manifest reader and the web address
 * check directly, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../support/WallClockWait.h"
#include "RecordingServer.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/keys/PreferenceKeys.h"
#include "game/services/InAppReviewSystem.h"
#include "game/services/InAppUpdateSystem.h"
#include "game/services/StoreAccess.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/store/LocalStore.h"
#include "platform/store/OpenInBrowser.h"
#include "platform/store/UpdateManifest.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::services::InAppReviewSystem;
using game::services::InAppUpdateSystem;
using game::services::Store;
using qv::QVPrefs;

struct StoreWorld {
  // A fresh in-memory store for each world keeps saved counts from leaking between tests and off
  // the disk.
  StoreWorld() { QVPrefs::UseFileOps(files); }

  std::shared_ptr<files::MemoryFileOps> files = std::make_shared<files::MemoryFileOps>();
  engine::HeadlessRunner runner;
  engine::LogCapture log;
};

TEST(Review, RequestedOnTheFifthAndEighthWakeOnlyWithTheCountSavedFirst) {
  StoreWorld w;
  int requests = 0;
  int countAtRequest = 0;
  Store().createReviewClient = [&] {
    ++requests;
    // Read at the moment the client is asked for: a component that saved its count only afterwards
    // would show 4 here on the fifth wake.
    countAtRequest = QVPrefs::GetInt(keys::PlayedGames.text);
    // A card that is never handled: the routine waits for ever.
    store::StorePresenter never;
    // The handler drops its completion callback, so the card is never reported as handled.
    never.showReviewCard = [](auto) {};
    return std::shared_ptr<store::ReviewClient>(store::CreateLocalReviewClient(never, 1));
  };
  std::vector<int> requestedOn;
  for (int wake = 1; wake <= 10; ++wake) {
    const int before = requests;
    engine::GameObject& object = w.runner.world().CreateGameObject("Review");
    // The checks before the first Step show that adding the component is enough to count the wake
    // and, when due, to ask for a client.
    auto& review = object.AddComponent<InAppReviewSystem>();
    EXPECT_EQ(review.playedGames, wake);
    if (requests > before) {
      requestedOn.push_back(wake);
      EXPECT_EQ(countAtRequest, wake) << "saved before the request";
    }
    w.runner.Step(3);
    // Destroyed while its review may still be waiting, so the next wake starts with a new
    // component and only the saved count carries on.
    w.runner.world().DestroyImmediate(&object);
  }
  EXPECT_EQ(requestedOn, (std::vector<int>{5, 8}));
  const auto lines = w.log.Lines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const auto& line) { return line.text == "In-Game-Review Requested!"; }),
      2);
}

TEST(Review, TheCardsResultGoesToTheLogAndTheTicketIsCleared) {
  struct Case {
    std::optional<int> stars;
    const char* line;
  };
  for (const Case& c : {Case{4, "Review card: 4 of 5 stars"}, Case{std::nullopt, "dismissed"}}) {
    StoreWorld w;
    // Declared outside the factory because the completion callback has to outlive the factory
    // call; it stays empty until the card is shown.
    std::function<void(std::optional<int>)> handle;
    Store().createReviewClient = [&] {
      store::StorePresenter card;
      card.showReviewCard = [&handle](auto done) { handle = std::move(done); };
      return std::shared_ptr<store::ReviewClient>(store::CreateLocalReviewClient(card, 2));
    };
    auto& review = w.runner.world().CreateGameObject("Review").AddComponent<InAppReviewSystem>();
    // Called directly, as the first wake alone would not lead to a request.
    review.RequestTheReview();
    w.runner.StepUntil([&] { return static_cast<bool>(handle); }, 20);
    ASSERT_TRUE(handle);
    // The ticket must be held while the card is open; otherwise its absence at the end would prove
    // nothing.
    EXPECT_TRUE(review._playReviewInfo.has_value());
    handle(c.stars);
    // The routine needs frames to pick up the result after the callback has run.
    w.runner.Step(2);
    EXPECT_TRUE(w.log.Contains(c.line));
    EXPECT_FALSE(review._playReviewInfo.has_value());
  }
}

// An update client that answers from a fixed result, counting the updates started.
class FixedUpdateClient : public store::UpdateClient {
 public:
  explicit FixedUpdateClient(store::UpdateInfoResult answer) : answer_(answer) {}
  std::shared_ptr<store::StoreOperation<store::UpdateInfoResult>> GetAppUpdateInfo() override {
    auto operation = std::make_shared<store::StoreOperation<store::UpdateInfoResult>>();
    // Kept unfinished until Step(), so the caller first sees an operation in progress, as with a
    // real store.
    pending_ = operation;
    return operation;
  }
  std::shared_ptr<store::StoreOperation<store::UpdateStartResult>> StartUpdate(
      const store::AppUpdateInfo&, const store::AppUpdateOptions& options) override {
    ++*started_;
    lastOptions_ = options;
    auto operation = std::make_shared<store::StoreOperation<store::UpdateStartResult>>();
    // Unlike the info request, the start is finished before it is returned.
    operation->Finish({true});
    return operation;
  }
  void Step() override {
    // pending_ is emptied before Finish runs, so an operation is finished only once, and a request
    // made from within Finish would not be overwritten.
    if (pending_) std::exchange(pending_, nullptr)->Finish(answer_);
  }
  // Shared, so copies of the client add to the same count. The update test relies on it: the
  // component owns a copy, while the test reads the counter of the original.
  std::shared_ptr<int> started_ = std::make_shared<int>(0);
  store::AppUpdateOptions lastOptions_;

 private:
  store::UpdateInfoResult answer_;
  std::shared_ptr<store::StoreOperation<store::UpdateInfoResult>> pending_;
};

TEST(Update, TheCheckReactsToEachAnswer) {
  // Builds a successful answer; the error cases below spell out theirs.
  const auto info = [](store::UpdateAvailability availability, bool immediate, bool flexible) {
    store::UpdateInfoResult r{store::UpdateErrorCode::NoError, true, {}};
    r.info.availability = availability;
    r.info.immediateAllowed = immediate;
    r.info.flexibleAllowed = flexible;
    return r;
  };
  struct Case {
    const char* name;
    store::UpdateInfoResult answer;
    int started;
    bool buttonInteractable;
    std::vector<std::string> lines;
  };
  using A = store::UpdateAvailability;
  // Only an available update with the immediate kind allowed is started. "no update" has both
  // kinds allowed, which shows that availability decides first. Both error cases disable the
  // button, but only the unspecified error logs the additional line.
  const Case cases[] = {
      {"immediate allowed", info(A::UpdateAvailable, true, true), 1, false, {"Update Available"}},
      {"flexible only", info(A::UpdateAvailable, false, true), 0, true, {}},
      {"no update", info(A::UpdateNotAvailable, true, true), 0, true, {}},
      {"unspecified error",
       {store::UpdateErrorCode::ErrorUnknown, false, {}},
       0,
       false,
       {"there is some errors", "Update Unavailable"}},
      {"network error",
       {store::UpdateErrorCode::NetworkError, false, {}},
       0,
       false,
       {"Update Unavailable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWorld w;
    auto client = std::make_shared<FixedUpdateClient>(c.answer);
    const std::shared_ptr<int> started = client->started_;
    Store().createUpdateClient = [client] {
      // The creation result owns its client through a unique_ptr, so the factory hands out a copy
      // and the test keeps the original.
      return store::UpdateClientCreation{std::make_unique<FixedUpdateClient>(*client), ""};
    };
    engine::GameObject& object = w.runner.world().CreateGameObject("Update");
    object.AddComponent<engine::ui::RectTransform>();
    engine::ui::Button& button = engine::ui::CreateButton(object, "Update", "Update");
    auto& update = object.AddComponent<InAppUpdateSystem>();
    // Assigned after the component is added but before the first frame, in which the check may
    // need the button.
    update.inAppUpdateButton = engine::Ref<engine::ui::Button>(button);
    w.runner.Step(4);
    EXPECT_EQ(*started, c.started);
    EXPECT_EQ(button.interactable, c.buttonInteractable);
    std::vector<std::string> lines;
    // The lines are collected in the order of this list, not of the log, so the expected lists
    // must follow it too. "Update Unavailable" does not contain "Update Available", so the two
    // cannot be confused.
    for (const char* known : {"there is some errors", "Update Unavailable", "Update Available"}) {
      if (w.log.Contains(known)) lines.push_back(known);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(Update, ClientCreationFailingDisablesTheButtonAndChecksNothing) {
  StoreWorld w;
  store::LocalStoreSettings settings;
  settings.updateClientFails = true;
  Store().createUpdateClient = [settings] { return store::CreateLocalUpdateClient(settings, {}); };
  engine::GameObject& object = w.runner.world().CreateGameObject("Update");
  object.AddComponent<engine::ui::RectTransform>();
  engine::ui::Button& button = engine::ui::CreateButton(object, "Update", "Update");
  auto& update = object.AddComponent<InAppUpdateSystem>();
  update.inAppUpdateButton = engine::Ref<engine::ui::Button>(button);
  w.runner.Step(2);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(update.appUpdateManager, nullptr);
  EXPECT_TRUE(w.log.Contains(spdlog::level::err, "not available on this device"));
  // An explicit check with no manager must return quietly rather than use the null pointer.
  update.RequestToCheckUpdate();
  w.runner.Step(5);
  // Both result lines of a check contain "Update", so this one search rules them out together.
  EXPECT_FALSE(w.log.Contains("Update"));
}

// The local store end to end: the manifest served on loopback, read over frames, and the
// immediate update shown by the panel.
TEST(LocalStore, AManifestWithANewerVersionOffersTheImmediateUpdatePanel) {
  // Created before the world and so destroyed after it; the answer is the same whatever path is
  // requested.
  servicestest::RecordingServer server(
      R"({"latestVersion": "2.1.0", "immediateAllowed": true, "flexibleAllowed": false,
          "downloadPage": "https://example.org/ludo"})");
  StoreWorld w;
  std::optional<store::AppUpdateInfo> shown;
  Store().createUpdateClient = [&] {
    store::LocalStoreSettings settings;
    settings.manifestUrl = server.Url();
    settings.currentVersion = "2.0.9";
    store::StorePresenter presenter;
    // The panel only records the offer and ignores its second argument, so the update is never
    // answered.
    presenter.showUpdatePanel = [&shown](const store::AppUpdateInfo& info, auto) { shown = info; };
    return store::CreateLocalUpdateClient(settings, presenter);
  };
  w.runner.world().CreateGameObject("Update").AddComponent<InAppUpdateSystem>();
  // An assertion rather than an expectation, because shown is dereferenced next.
  ASSERT_TRUE(testsupport::StepUntilAnswered(w.runner, [&] { return shown.has_value(); }));
  EXPECT_EQ(shown->latestVersion, "2.1.0");
  EXPECT_EQ(shown->downloadPage, "https://example.org/ludo");
  EXPECT_TRUE(w.log.Contains("Update Available"));
}

TEST(LocalStore, WithoutAManifestAddressNoUpdateIsAvailable) {
  StoreWorld w;
  auto created = store::CreateLocalUpdateClient({}, {});
  ASSERT_TRUE(created.client);
  const auto operation = created.client->GetAppUpdateInfo();
  // Nothing else drives this client, so the test steps it by hand; the limit of 10 keeps an
  // operation that never finishes from looping for ever.
  for (int i = 0; i < 10 && !operation->IsDone(); ++i) created.client->Step();
  ASSERT_TRUE(operation->IsDone());
  // A missing address counts as a successful check that found nothing, not as an error.
  EXPECT_TRUE(operation->result().succeeded);
  EXPECT_EQ(operation->result().info.availability, store::UpdateAvailability::UpdateNotAvailable);
}

TEST(UpdateManifest, ReadsVersionsFlagsAndOnlyWebDownloadPages) {
  std::string error;
  // Version parts compare as numbers: 10 is above 9, although "1.10" sorts before "1.9" as text.
  // The absent immediateAllowed reads as false, and the refused page is emptied without rejecting
  // the manifest.
  const auto newer = store::ReadUpdateManifest(
      R"({"latestVersion":"1.10","flexibleAllowed":true,"downloadPage":"file:///etc/passwd"})",
      "1.9", error);
  ASSERT_TRUE(newer);
  EXPECT_EQ(newer->availability, store::UpdateAvailability::UpdateAvailable);
  EXPECT_FALSE(newer->immediateAllowed);
  EXPECT_TRUE(newer->flexibleAllowed);
  EXPECT_EQ(newer->downloadPage, "") << "only http and https pages are kept";
  // "1.9.0" and "1.9" are the same version: a missing part counts as zero.
  const auto same = store::ReadUpdateManifest(R"({"latestVersion":"1.9.0"})", "1.9", error);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->availability, store::UpdateAvailability::UpdateNotAvailable);
  // In order: empty text, an array instead of an object, a version that is not a string, a part
  // that is not a number, and an object that is never closed.
  for (const char* bad : {"", "[1]", R"({"latestVersion": 3})", R"({"latestVersion":"1.x"})",
                          "{\"latestVersion\":\"1.2\""}) {
    // Cleared each time, so that a message left by the previous input cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(store::ReadUpdateManifest(bad, "1.0", error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(OpenInBrowser, OnlyPlainWebAddressesAreHandedOver) {
  for (const char* good : {"https://example.org/ludo", "http://127.0.0.1:8080/x?a=1"}) {
    EXPECT_TRUE(store::IsWebAddress(good)) << good;
  }
  // Besides other schemes, these lack a host, contain a space or a line feed, or begin with a
  // dash, which a command line could take for an option.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x",
                          "https://a b", "-https://x", "https://x\n--help", "ftp://x"}) {
    EXPECT_FALSE(store::IsWebAddress(bad)) << bad;
    std::string error;
    // The refusal must come with a message, and for these addresses no browser may be started.
    EXPECT_FALSE(store::OpenInBrowser(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
