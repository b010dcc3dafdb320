/*
 * Drives a HouseAdPresenter in a headless world and judges it by its callbacks and by the objects
 * it leaves there. Each test creates the runner before the presenter, then steps frames or loads
 * scenes to move time and state on. The two helpers look objects up by name, so the tests depend
 * on the names the ad's objects carry. Covered are closing a full-screen ad, replacing and laying
 * out the banner, and the refusal during a match.
 */
#include <gtest/gtest.h>

#include "content/match/MatchScene.h"
#include "content/popups/HouseAdPresenter.h"
#include "content/popups/HouseAdScreen.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using content::popups::HouseAdPresenter;
using content::popups::HouseAdScreen;

int CountNamed(engine::World& world, const std::string& name) {
  int count = 0;
  for (const auto& object : world.Objects()) {
    // An object already marked for destruction counts as gone, so the result does not depend on
    // when the world drops it from its list.
    if (object->Name() == name && !object->IsDestroyPending()) ++count;
  }
  return count;
}

engine::ui::Button& CloseButtonOf(engine::World& world) {
  for (const auto& object : world.Objects()) {
    if (object->Name() == "CloseButton" && object->GetComponent<engine::ui::Button>()) {
      return *object->GetComponent<engine::ui::Button>();
    }
  }
  throw std::runtime_error("no close button");
}

// Closing the house ad before and after its countdown, at two frame rates.
TEST(HouseAd, ClosedBeforeTheCountdownIsSkippedAfterItCompleted) {
  struct Case {
    float frameTime;
    float waitSeconds;
    bool watched;
  };
  // The waits sit close to the 3 second countdown on both sides. At 15 frames a second it lasts 45
  // frames: 2.8 seconds is about 42 and must count as skipped, 3.2 seconds is about 48 and must
  // count as watched.
  const Case cases[] = {{1.0f / 60.0f, 1.0f, false},
                        {1.0f / 60.0f, 3.2f, true},
                        {1.0f / 15.0f, 2.8f, false},
                        {1.0f / 15.0f, 3.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waitSeconds);
    engine::HeadlessRunner runner(c.frameTime);
    HouseAdPresenter presenter(nullptr);
    ads::FullScreenAd ad;
    ad.countdownSeconds = 3.0;
    int clicks = 0;
    // Stays empty until the close callback runs, which tells "not closed yet" apart from "closed
    // without being watched".
    std::optional<bool> closed;
    presenter.PresentFullScreen(
        ad, [&] { ++clicks; }, [&](bool watched) { closed = watched; });
    EXPECT_TRUE(presenter.IsPresenting());
    runner.Step(static_cast<int>(c.waitSeconds / c.frameTime));
    EXPECT_FALSE(closed.has_value()) << "only the player closes it";
    CloseButtonOf(runner.world()).Press();
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(*closed, c.watched);
    runner.Step(1);
    EXPECT_FALSE(presenter.IsPresenting());
    EXPECT_EQ(CountNamed(runner.world(), "HouseAd"), 0);
  }
}

TEST(HouseAd, BannerShowsOnceAndHides) {
  engine::HeadlessRunner runner;
  HouseAdPresenter presenter(nullptr);
  presenter.ShowBanner(ads::BannerPosition::BottomCenter, true);
  // Asks for another position before any frame has run, so the replacement must also work on a
  // banner created in the same frame.
  presenter.ShowBanner(ads::BannerPosition::TopCenter, true);
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "HouseBanner"), 1) << "a second show replaces the first";
  presenter.HideBanner();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "HouseBanner"), 0);
}

// The banner's pitch stays between its coin and its ad tag on a phone, a portrait window and
// a wide one, with either tag.
TEST(HouseAd, TheBannersPitchNeverRunsUnderItsTag) {
  for (const glm::ivec2 screen :
       {glm::ivec2(390, 844), glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    for (const bool testMode : {true, false}) {
      engine::HeadlessRunner runner;
      runner.world().input().screenSize = screen;
      HouseAdPresenter presenter(nullptr);
      presenter.ShowBanner(ads::BannerPosition::BottomCenter, testMode);
      runner.Step(2);
      // Lays out each canvas explicitly, so the rectangles read below are current for this screen
      // size.
      for (const auto& object : runner.world().Objects()) {
        if (auto* canvas = object->GetComponent<engine::ui::Canvas>()) canvas->LayoutNow();
      }
      const auto rectOf = [&](const std::string& name) {
        for (const auto& object : runner.world().Objects()) {
          if (object->Name() == name)
            return object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        }
        throw std::runtime_error("no " + name);
      };
      const engine::Rect coin = rectOf("Icon");
      const engine::Rect pitch = rectOf("Pitch");
      const engine::Rect tag = rectOf("AdTag");
      EXPECT_LE(coin.x + coin.w, pitch.x) << screen.x << " x " << screen.y;
      EXPECT_LE(pitch.x + pitch.w, tag.x)
          << screen.x << " x " << screen.y << (testMode ? ", test ad" : "");
      // The two checks above would also pass for a pitch squeezed to nothing: with a width of 0,
      // any x between the coin's right edge and the tag satisfies both.
      EXPECT_GT(pitch.w, tag.w) << "room for the pitch";
    }
  }
}

TEST(HouseAd, TheInstalledPresenterRefusesDuringTheMatchScene) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Menu", [](engine::World&) {});
  runner.RegisterScene(content::match::kMatchSceneIndex, "Match", [](engine::World&) {});
  // The condition is handed in here, while the other tests pass null and can still present. The
  // same presenter is asked in both scenes, so its answer has to follow the scene loaded at that
  // moment.
  HouseAdPresenter presenter(content::popups::OutsideTheMatch);
  ASSERT_TRUE(runner.LoadScene(0));
  EXPECT_TRUE(presenter.CanPresent());
  ASSERT_TRUE(runner.LoadScene(content::match::kMatchSceneIndex));
  EXPECT_FALSE(presenter.CanPresent());
}

}  // namespace
