/*
 * Runs the interstitial, rewarded and banner components against the house ad network, with a fake
 * presenter in place of the screen. A request goes from the component to the network, whose answer
 * comes back on a later frame; a loaded ad is then handed to the presenter, and closing it there
 * triggers the pay-out, callback or scene change. Tests therefore follow one rhythm: add a
 * component, step a frame, make a request, settle, close the ad and settle again. The last tests
 * drop the world and pump the network directly to pin down when callbacks arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PopUpFixture.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/ads/AdNetworkService.h"
#include "game/ads/BannerAds.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/RewardedAds.h"
#include "game/economy/CurrencyManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/popups/PopUpSystem.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using namespace popuptest;
using game::ads::BannerAds;
using game::ads::InterstitialAds;
using game::ads::RewardedAds;
using game::ads::RewardsType;
using game::economy::CurrencyManager;
using game::popups::PopUpSystem;
using qv::QVPrefs;

// Stands in for the game's drawing of house ads: it records what is on screen and lets the
// test close the ad as the player would.
class FakePresenter : public ads::AdPresenter {
 public:
  // Clearing this makes CanPresent refuse, which the component reports as a show failure and not
  // as a load failure.
  bool allowed = true;
  bool bannerShown = false;
  ads::BannerPosition bannerPosition = ads::BannerPosition::Center;
  std::vector<ads::FullScreenAd> shown;
  std::function<void()> click;
  // Doubles as the on-screen marker: it is set from PresentFullScreen until Close, and
  // IsPresenting reads nothing else.
  std::function<void(bool)> close;

  bool CanPresent() const override { return allowed; }
  void PresentFullScreen(const ads::FullScreenAd& ad, std::function<void()> onClick,
                         std::function<void(bool)> onClosed) override {
    // Nothing closes by itself. The ad stays up until the test calls Close, so a test can inspect
    // the state while an ad is showing.
    shown.push_back(ad);
    click = std::move(onClick);
    close = std::move(onClosed);
  }
  bool IsPresenting() const override { return static_cast<bool>(close); }
  void ShowBanner(ads::BannerPosition position, bool) override {
    bannerShown = true;
    bannerPosition = position;
  }
  void HideBanner() override { bannerShown = false; }
  void Close(bool watchedToTheEnd) {
    // The callback is moved out and the member cleared before the call, so IsPresenting is already
    // false when the callback runs, and an ad presented from inside it would not have its own
    // callback wiped. An ad must be on screen, since calling an empty std::function throws.
    auto onClosed = std::move(close);
    close = nullptr;
    onClosed(watchedToTheEnd);
  }
};

// A world with the house network (its settings as given), a pop-up system with small templates
// and a coin account; the store lives in memory.
class AdsWorld {
 public:
  explicit AdsWorld(ads::AdSettings settings = {}, float frameTime = 1.0f / 60.0f)
      : runner(frameTime) {
    // The memory store is installed before anything else is built, so preferences read or written
    // by later components never reach a real file and each world begins with a fresh store.
    QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    presenter = std::make_shared<FakePresenter>();
    network = std::make_shared<ads::HouseAdNetwork>(settings, presenter, 7u);
    game::ads::InstallAdNetwork(runner.world(), network, "test-game");
    popUps = &MakeSystem<PopUpSystem>(runner.world());
    engine::GameObject& bank = runner.world().CreateGameObject("Bank");
    money = &bank.AddComponent<CurrencyManager>(
        std::make_shared<game::economy::CurrencyScriptableObject>());
  }

  template <typename T>
  T& Add() {
    return runner.world().CreateGameObject("Ads").AddComponent<T>();
  }
  // Links the component both ways: it pays into this world's coin account, and the pop-up system
  // gets a reference to it for its "want more" button. A second call would replace the reference
  // the pop-up system holds.
  RewardedAds& AddRewarded(RewardsType type) {
    RewardedAds& rewarded = Add<RewardedAds>();
    rewarded.rewardsType = type;
    rewarded.moneyManager = engine::Ref<CurrencyManager>(*money);
    popUps->dollar_RewardedAds = engine::Ref<RewardedAds>(rewarded);
    return rewarded;
  }
  // Frames until the pending callbacks (with the fill delay) have been delivered.
  void Settle(float seconds = 1.2f) { runner.Step(static_cast<int>(seconds * 60.0f) + 2); }

  // Declared first and therefore destroyed last, after the log capture and the shared pointers
  // below.
  engine::HeadlessRunner runner;
  engine::LogCapture log;
  std::shared_ptr<FakePresenter> presenter;
  std::shared_ptr<ads::HouseAdNetwork> network;
  // Both raw pointers refer to components owned by the runner's world, so they are valid only as
  // long as the runner is.
  PopUpSystem* popUps = nullptr;
  CurrencyManager* money = nullptr;
};

TEST(Ads, EveryComponentInitialisesAndLogsItsLines) {
  AdsWorld w;
  w.Add<InterstitialAds>();
  std::vector<std::string> seen;
  // The handler captures a local vector by reference and the event is static, so the subscription
  // has to be removed before the test returns.
  const auto id = InterstitialAds::OnDebugLog.Get().Subscribe(
      [&seen](const std::string& line) { seen.push_back(line); });
  w.Settle(0.1f);
  EXPECT_TRUE(w.log.Contains("LinuxPlayer supported by Advertisement"));
  EXPECT_TRUE(w.log.Contains("Init Success"));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"LinuxPlayer supported by Advertisement", "Init Success"}));
  InterstitialAds::OnDebugLog.Get().Unsubscribe(id);
  EXPECT_FALSE(RewardedAds::OnDebugLog.Get().HasSubscribers()) << "each class has its own";
}

TEST(Ads, FailuresOfEachKindAreLoggedByName) {
  struct Case {
    const char* name;
    ads::AdSettings settings;
    const char* line;
  };
  ads::AdSettings off;
  off.adsOff = true;
  ads::AdSettings initFails;
  initFails.initFailureRate = 1.0;
  ads::AdSettings noFill;
  noFill.noFillRate = 1.0;
  ads::AdSettings showFails;
  showFails.showFailureRate = 1.0;
  // A failure rate of 1.0 makes the failure certain, so no row depends on a random draw. Lines
  // that end in a colon or bracket leave out the message text that follows.
  const Case cases[] = {
      {"ads off", off, "Init Failed: [ADS_DISABLED]: Ads are turned off"},
      {"initialisation", initFails, "Init Failed: [INTERNAL_ERROR]: "},
      {"no fill", noFill, "Load Failed: [NO_FILL:Interstitial_Android] "},
      {"show failure", showFails, "OnAdsShowFailure: [VIDEO_PLAYER_ERROR]: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w(c.settings);
    InterstitialAds& ads = w.Add<InterstitialAds>();
    w.runner.Step(1);
    ads.LoadInterstitialAd();
    w.Settle();
    EXPECT_TRUE(w.log.Contains(c.line));
    // Even the show failure is reported before the presenter is asked to draw anything.
    EXPECT_TRUE(w.presenter->shown.empty());
  }
  // A separate world is needed for this check, because the line must be absent when ads are off
  // but is logged in the other cases.
  AdsWorld offWorld(off);
  offWorld.Add<InterstitialAds>();
  offWorld.Settle(0.1f);
  EXPECT_FALSE(offWorld.log.Contains("supported by Advertisement"));
}

TEST(Ads, AnInterstitialIsShownOnceLoadedAndLogsItsShow) {
  AdsWorld w;
  InterstitialAds& ads = w.Add<InterstitialAds>();
  w.runner.Step(1);
  ads.LoadInterstitialAd();
  // With the default argument Settle runs 1.2 * 60 + 2 = 74 frames. No separate show call follows:
  // a successful load leads straight to the show.
  w.Settle();
  ASSERT_EQ(w.presenter->shown.size(), 1u);
  EXPECT_TRUE(w.log.Contains("Load Success: Interstitial_Android"));
  EXPECT_TRUE(w.log.Contains("OnAdsShowStart: Interstitial_Android"));
  w.presenter->click();
  w.presenter->Close(true);
  // The click and the closing are reported through the network, so a few more frames must pass
  // before their lines are in the log.
  w.Settle(0.1f);
  EXPECT_TRUE(w.log.Contains("OnAdsShowClick: Interstitial_Android"));
  EXPECT_TRUE(w.log.Contains("OnAdsShowComplete: [COMPLETED]: Interstitial_Android"));
}

TEST(Ads, NoAdIsShownWhileThePresenterForbidsIt) {
  AdsWorld w;
  w.presenter->allowed = false;
  InterstitialAds& ads = w.Add<InterstitialAds>();
  w.runner.Step(1);
  ads.LoadInterstitialAd();
  w.Settle();
  EXPECT_TRUE(w.presenter->shown.empty());
  // The load itself goes through; the refusal only comes at the moment of showing.
  EXPECT_TRUE(w.log.Contains("OnAdsShowFailure: [NOT_ALLOWED]"));
}

TEST(Ads, PeriodicTimerRequestsPastTheTimeCarriesTheExcessAndFreezes) {
  // A short and a long frame are both tried, since a long one overshoots the limit by more and
  // leaves a larger excess to carry.
  for (const float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
    SCOPED_TRACE(dt);
    AdsWorld w({}, dt);
    InterstitialAds& ads = w.Add<InterstitialAds>();
    ads.AdShowTime = 2.0f;
    w.runner.Step(1);
    int loads = 0;
    const auto id = InterstitialAds::OnDebugLog.Get().Subscribe([&loads](const std::string& l) {
      // Searching backwards from position 0 can only match at the start, so this is a prefix test.
      if (l.rfind("Load Success", 0) == 0) ++loads;
    });
    const float before = ads.MinAdShowTime;
    // Counts the frames needed to reach 2 seconds. With dt = 1/15 and a start of 0.5, 1.5 * 15 =
    // 22.5 rounds up to 23: after 22 frames the timer is at about 1.967, and the 23rd takes it to
    // about 2.033, past the limit.
    const int frames = static_cast<int>(std::ceil((2.0f - before) / dt));
    w.runner.Step(frames - 1);
    EXPECT_LE(ads.MinAdShowTime, 2.0f + 1e-4f);
    w.runner.Step(2);
    EXPECT_LT(ads.MinAdShowTime, 2.0f) << "the excess carries over";
    ads.stopAds = true;
    const float frozen = ads.MinAdShowTime;
    // At 1/60 s these 200 frames last over 3 seconds, longer than the 2-second interval, so a
    // timer still running would have fired again. They also give the single earlier request time
    // to load before loads is checked.
    w.runner.Step(200);
    EXPECT_EQ(ads.MinAdShowTime, frozen) << "neither grows nor resets";
    EXPECT_EQ(loads, 1);
    // The stop flag is lifted so that only the zero interval can be holding the timer still.
    ads.stopAds = false;
    ads.AdShowTime = 0.0f;
    w.runner.Step(400);
    EXPECT_EQ(ads.MinAdShowTime, frozen) << "0 switches the timer off";
    InterstitialAds::OnDebugLog.Get().Unsubscribe(id);
  }
}

TEST(Ads, CountRequestsFireOnlyAtExactlyThree) {
  // The counts on both sides of 3 show that the match is exact: a count that has reached 4
  // triggers nothing and is not reset.
  for (const int played : {2, 3, 4}) {
    SCOPED_TRACE(played);
    AdsWorld w;
    InterstitialAds& interstitial = w.Add<InterstitialAds>();
    RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
    w.runner.Step(1);
    QVPrefs::SetInt(::keys::Played_Games.text, played);
    interstitial.LoadInterstitialAdOnMostPlays();
    // PlayedGame keeps the count as it was read, so it is still 3 when the stored value has gone
    // back to 0.
    EXPECT_EQ(interstitial.PlayedGame, played);
    EXPECT_EQ(QVPrefs::GetInt(::keys::Played_Games.text), played == 3 ? 0 : played);
    // Stored again because the interstitial request has just reset a count of 3, and the rewarded
    // request needs to see it too.
    QVPrefs::SetInt(::keys::Played_Games.text, played);
    rewarded.LoadRewardedAdOnMostPlays();
    EXPECT_EQ(QVPrefs::GetInt(::keys::Played_Games.text), played == 3 ? 0 : played);
    EXPECT_EQ(w.popUps->currentPopUps(), nullptr) << "the count request opens no loading panel";
    w.Settle();
    EXPECT_EQ(w.presenter->shown.size(), played == 3 ? 1u : 0u)
        << "one shows; the other finds an ad on screen";
  }
}

TEST(Ads, AChanceDrawOfExactlyOneHalfLoadsNothingAndChangesTheSceneAtOnce) {
  AdsWorld w;
  int loadedScene = -1;
  w.runner.RegisterScene(0, "Menu", [](engine::World&) {});
  w.runner.RegisterScene(1, "Match", [&loadedScene](engine::World&) { loadedScene = 1; });
  InterstitialAds& ads = w.Add<InterstitialAds>();
  // Keeps the component alive through the scene changes; without this the first one would take
  // away the object the later steps still use.
  w.runner.world().DontDestroyOnLoad(ads.gameObject());
  w.runner.Step(1);
  // Fixes the draw at the boundary: 0.5 gives no ad and 0.51 below gives one, so the draw must be
  // strictly above one half.
  ads.drawChance = [] { return 0.5f; };
  ads.LoadInterstitialAdOnRandom();
  ads.LoadInterstitialRandomAndChangeTheSceneAd(1, false);
  EXPECT_FALSE(ads.AdWatched);
  w.Settle();
  EXPECT_TRUE(w.presenter->shown.empty());
  EXPECT_EQ(loadedScene, 1);

  loadedScene = -1;
  ads.drawChance = [] { return 0.51f; };
  ads.LoadInterstitialRandomAndChangeTheSceneAd(1, false);
  // The flag is set when the request is made, before the ad has loaded or been seen.
  EXPECT_TRUE(ads.AdWatched);
  w.Settle();
  ASSERT_EQ(w.presenter->shown.size(), 1u);
  EXPECT_EQ(loadedScene, -1) << "the scene waits for the ad";
  // Closing early is enough: the scene change waits for the ad to end, not for it to be watched
  // through.
  w.presenter->Close(false);
  w.Settle(0.1f);
  EXPECT_EQ(loadedScene, 1) << "loaded once the ad has finished";

  loadedScene = -1;
  // The draw is still 0.51, but AdWatched is already set, so this request skips the ad and goes
  // straight to the scene.
  ads.LoadInterstitialRandomAndChangeTheSceneAd(1, false);
  w.Settle(0.1f);
  EXPECT_EQ(loadedScene, 1) << "only the first request can show an ad";
  EXPECT_EQ(w.presenter->shown.size(), 1u);
}

TEST(Ads, ARewardedAdPaysEvenWhenSkippedAndRemovesTheLoadingPanel) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  const double before = w.money->Amount();
  rewarded.LoadRewardedAd(250.0f);
  EXPECT_NE(w.popUps->currentPopUps(), nullptr) << "a loading panel while it loads";
  w.Settle();
  EXPECT_EQ(CountNamed(w.runner.world(), "Loading"), 0) << "removed before the ad is shown";
  ASSERT_EQ(w.presenter->shown.size(), 1u);
  // False means the player did not watch to the end, and the 250 coins are paid all the same.
  w.presenter->Close(false);
  w.Settle(0.1f);
  EXPECT_DOUBLE_EQ(w.money->Amount(), before + 250.0);
  EXPECT_TRUE(w.log.Contains("Ads Complete"));
  EXPECT_FALSE(w.log.Contains("OnAdsShowComplete")) << "a coin pay-out writes no completion line";
}

TEST(Ads, CancellingTheLoadingPanelLeavesTheLoadGoingAndTheAdIsStillPaid) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  rewarded.LoadRewardedAd(100.0f);
  PopUps* panel = w.popUps->currentPopUps();
  // Cancel only dismisses the panel and does not recall the load, so the ad still appears and pays
  // its 100 coins.
  panel->GetComponent<Property_LoadingPopups>()->CancelButton->Press();
  w.runner.Step(1);
  EXPECT_EQ(w.popUps->currentPopUps(), nullptr);
  w.Settle();
  ASSERT_EQ(w.presenter->shown.size(), 1u);
  w.presenter->Close(true);
  w.Settle(0.1f);
  EXPECT_DOUBLE_EQ(w.money->Amount(), 100.0);
}

TEST(Ads, ARewardCallbackRunsOnceAndASecondCompletionRunsNothing) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::None);
  w.runner.Step(1);
  int attempts = 0;
  // Adding 3 instead of setting it means a second run would show up as 6.
  rewarded.LoadRewardedAd([&attempts] { attempts += 3; });
  w.Settle();
  w.presenter->Close(true);
  w.Settle(0.1f);
  EXPECT_EQ(attempts, 3);
  EXPECT_TRUE(w.log.Contains("OnAdsShowComplete: [COMPLETED]: Rewarded_Android"));
  // Calls the listener method directly to imitate a repeated completion; the callback was used up
  // by the first one.
  rewarded.OnAdsShowComplete("Rewarded_Android", ads::ShowCompletionState::Completed);
  EXPECT_EQ(attempts, 3);
  EXPECT_DOUBLE_EQ(w.money->Amount(), 0.0) << "no coins for a callback reward";
}

TEST(Ads, AFailedRewardedLoadRemovesThePanelAndPaysNothing) {
  ads::AdSettings noFill;
  noFill.noFillRate = 1.0;
  AdsWorld w(noFill);
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  rewarded.LoadRewardedAd(250.0f);
  w.Settle();
  // The panel has to go on failure as well, or the player would be left facing a loading box for
  // an ad that never comes.
  EXPECT_EQ(CountNamed(w.runner.world(), "Loading"), 0);
  EXPECT_TRUE(w.log.Contains("Load Failed: [NO_FILL:Rewarded_Android] "));
  EXPECT_DOUBLE_EQ(w.money->Amount(), 0.0);
}

TEST(Ads, ALoadedRewardedAdRemovesACurrentDialogueBoxFirst) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  QVPrefs::SetInt(::keys::Played_Games.text, 3);
  // The count request is used because it opens no loading panel, which leaves the dialogue box as
  // the current pop-up when the ad arrives.
  rewarded.LoadRewardedAdOnMostPlays();
  w.popUps->CreateDialogueBox("Quit?", nullptr, nullptr, nullptr);
  w.Settle();
  EXPECT_EQ(CountNamed(w.runner.world(), "Question"), 0);
  EXPECT_EQ(w.presenter->shown.size(), 1u);
}

TEST(Ads, TheWantMoreButtonStartsARewardedAdForTheWinningAmount) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  w.popUps->CreateRewardedDialogueBox("Double it?", nullptr, nullptr, 40.0f);
  // The button reaches the component through the reference set in AddRewarded and passes on the 40
  // given to the dialogue. The amount and the loading panel are in place at once, before any frame
  // runs.
  w.popUps->currentPopUps()->rewardedDialogueBoxPopUps.WantMoreBtn->Press();
  EXPECT_FLOAT_EQ(rewarded.Amount, 40.0f);
  EXPECT_EQ(CountNamed(w.runner.world(), "Loading"), 1);
  w.Settle();
  w.presenter->Close(true);
  w.Settle(0.1f);
  EXPECT_DOUBLE_EQ(w.money->Amount(), 40.0);
}

TEST(Ads, BannerTogglesShowAtThePositionAndHide) {
  AdsWorld w;
  BannerAds& banner = w.Add<BannerAds>();
  banner.bannerPosition = ads::BannerPosition::TopCenter;
  w.runner.Step(1);
  // Each call flips showBanner and acts on the new value, so the first shows the banner and the
  // second hides it.
  banner.ToggleBanner();
  EXPECT_TRUE(w.presenter->bannerShown);
  EXPECT_EQ(w.presenter->bannerPosition, ads::BannerPosition::TopCenter);
  banner.ToggleBanner();
  EXPECT_FALSE(w.presenter->bannerShown);
  EXPECT_FALSE(banner.showBanner);
}

TEST(Ads, ABannerShownOnAwakeDoesNotWaitForTheInitialisation) {
  AdsWorld onAwake;
  BannerAds& shown = onAwake.Add<BannerAds>();
  // Set after the component is added but before the first frame, and that one frame is enough for
  // the banner to appear.
  shown.showBannerOnAwake = true;
  onAwake.runner.Step(1);
  EXPECT_TRUE(onAwake.presenter->bannerShown) << "without waiting for the initialisation";
}

TEST(Ads, ACallbackForAComponentThatIsGoneReachesNobody) {
  AdsWorld w;
  RewardedAds& rewarded = w.AddRewarded(RewardsType::Currency);
  w.runner.Step(1);
  rewarded.LoadRewardedAd(250.0f);
  // The load is still pending when its owner is destroyed. Default settings let such a load
  // succeed elsewhere, so the missing "Load Success" line means that the result was dropped, not
  // that it failed.
  engine::Destroy(&rewarded.gameObject());
  w.Settle();
  EXPECT_TRUE(w.presenter->shown.empty());
  EXPECT_FALSE(w.log.Contains("Load Success"));
}

}  // namespace

namespace {

// Records the network's callbacks in order.
class Recorder : public ads::InitializationListener, public ads::LoadListener {
 public:
  // Kept as plain text so that the order and content of callbacks can be compared in a single
  // check. A failed load also records the name of its error.
  std::vector<std::string> events;
  void OnInitializationComplete() override { events.push_back("init"); }
  void OnInitializationFailed(ads::InitializationError, const std::string&) override {
    events.push_back("init failed");
  }
  void OnAdsAdLoaded(const std::string& id) override { events.push_back("loaded " + id); }
  void OnAdsFailedToLoad(const std::string& id, ads::LoadError error, const std::string&) override {
    events.push_back("failed " + id + " " + std::string(ads::NameOf(error)));
  }
};

TEST(HouseAdNetwork, CallbacksComeOnlyFromPumpAndAfterTheFillDelay) {
  ads::AdSettings settings;
  settings.fillDelaySeconds = 0.5;
  auto network = std::make_shared<ads::HouseAdNetwork>(settings, nullptr, 1u);
  auto recorder = std::make_shared<Recorder>();
  network->Initialize("game", true, recorder);
  // Loads are accepted before the initialisation has been reported. The null presenter is enough
  // here because nothing is shown.
  network->Load("Rewarded_Android", recorder);
  network->Load("Nowhere", recorder);
  EXPECT_TRUE(recorder->events.empty()) << "never from inside a request";
  // With no time passed, only the results that need no fill delay are delivered: the
  // initialisation and the refusal of the unknown placement.
  network->Pump(0.0);
  EXPECT_EQ(recorder->events,
            (std::vector<std::string>{"init", "failed Nowhere INVALID_ARGUMENT"}));
  // Just short of the 0.5-second delay, so the count stays at two and the placement is not ready.
  network->Pump(0.49);
  EXPECT_EQ(recorder->events.size(), 2u);
  EXPECT_FALSE(network->IsReady("Rewarded_Android"));
  network->Pump(0.5);
  EXPECT_EQ(recorder->events.back(), "loaded Rewarded_Android");
  EXPECT_TRUE(network->IsReady("Rewarded_Android"));
  // A listener that is gone when its callback is due is skipped (the sanitiser build would
  // catch a call into it).
  network->Load("Rewarded_Android", recorder);
  recorder.reset();
  network->Pump(2.0);
}

TEST(HouseAdNetwork, AnEmptyGameIdFailsTheInitialisation) {
  auto network = std::make_shared<ads::HouseAdNetwork>(ads::AdSettings{}, nullptr, 1u);
  auto recorder = std::make_shared<Recorder>();
  network->Initialize("", true, recorder);
  // A failed initialisation is delivered by Pump just as a successful one is, and IsInitialized
  // stays false afterwards.
  network->Pump(0.0);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"init failed"}));
  EXPECT_FALSE(network->IsInitialized());
}

}  // namespace
