/*
 * Drives the feedback form as a player would, by taps and typed text, and checks what is sent and
 * when advertisements are held back. FeedbackMenuWorld loads the menu, sets the server address and
 * opens the form through the settings panel. Opening the form sets stopAds, and both ways of
 * closing it clear the flag again.
 */
#include <string>

#include "../services/RecordingServer.h"
#include "../support/WallClockWait.h"
#include "MenuFixture.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/ads/InterstitialAds.h"
#include "game/services/FeedbackSystem.h"

namespace menutest {
namespace {

using game::services::FeedbackSystem;

// The menu scene with the feedback menu opened from the settings panel by taps.
struct FeedbackMenuWorld {
  explicit FeedbackMenuWorld(std::string url) {
    m.Load();
    system = m.world().FindObjectOfType<FeedbackSystem>();
    ads = m.world().FindObjectOfType<game::ads::InterstitialAds>();
    // EXPECT is used because GoogleTest's fatal ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_NE(system, nullptr);
    EXPECT_NE(ads, nullptr);
    system->URL = std::move(url);
    m.Tap("SettingsButton");
    m.Tap("SettingsMenu/OpenFeedback");
  }
  // The tap comes first because typed text goes to the field that has the focus.
  void Type(const std::string& field, const std::string& text) {
    m.Tap("FeedbackMenu/" + field);
    m.runner().TypeText(text);
    m.Step(2);
  }

  MenuWorld m;
  engine::LogCapture log;
  FeedbackSystem* system = nullptr;
  game::ads::InterstitialAds* ads = nullptr;
};

TEST(FeedbackMenu, TypedFeedbackReachesTheServerOnceAndEscapeLetsTheAdsRunAgain) {
  servicestest::RecordingServer server;
  FeedbackMenuWorld w(server.Url());
  ASSERT_TRUE(w.m.Shown("FeedbackMenu"));
  EXPECT_TRUE(w.ads->stopAds) << "the open menu holds the interstitial back";
  w.Type("NameField", "Ali");
  w.Type("EmailField", "ali@example.org");
  w.Type("MessageField", "Fun & fair");
  w.m.Tap("FeedbackMenu/SendButton");
  ASSERT_TRUE(
      testsupport::StepUntilAnswered(w.m.runner(), [&] { return !server.Bodies().empty(); }));
  // Runs on after the first answer, so that a second request would be caught by the size check
  // below.
  w.m.Step(5);
  ASSERT_EQ(server.Bodies().size(), 1u);
  // The ampersand in the message separates fields in a form body, so the text survives only if it
  // was encoded before sending.
  EXPECT_EQ(servicestest::DecodeForm(server.Bodies()[0], FeedbackSystem::kFormField),
            FeedbackSystem::FeedbackText("Ali", "ali@example.org", "Fun & fair"));

  w.m.runner().PressKey(engine::Key::Escape);
  w.m.Step(2);
  EXPECT_FALSE(w.m.Shown("FeedbackMenu"));
  EXPECT_TRUE(w.m.Shown("SettingsMenu")) << "closing the feedback menu keeps the settings";
  EXPECT_FALSE(w.ads->stopAds);
}

TEST(FeedbackMenu, WithNoAddressTheLogSaysWhyAndCloseLetsTheAdsRunAgain) {
  FeedbackMenuWorld w("");
  w.Type("NameField", "Ali");
  w.Type("MessageField", "Hello");
  w.m.Tap("FeedbackMenu/SendButton");
  w.m.Step(2);
  EXPECT_TRUE(w.log.Contains("no feedback address is set"));
  // A send without an address leaves the form open, so the advertisements stay held back until it
  // is closed.
  EXPECT_TRUE(w.ads->stopAds);
  w.m.Tap("FeedbackMenu/CloseButton");
  EXPECT_FALSE(w.m.Shown("FeedbackMenu"));
  EXPECT_FALSE(w.ads->stopAds);
}

}  // namespace
}  // namespace menutest
