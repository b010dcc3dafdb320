/*
 * Drives the feedback form in a headless world and looks at what a loopback server receives. A
 * test fills the three input fields, calls Send and steps frames until the posts arrive, then
 * decodes each body back to text. The remaining tests cover input that must not be sent, an empty
 * address, and the flag that holds back the interstitial ads while the menu is visible. Each test
 * builds its own world, so posts and log lines do not carry over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../support/WallClockWait.h"
#include "RecordingServer.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/ads/InterstitialAds.h"
#include "game/services/FeedbackSystem.h"

namespace {

using game::services::FeedbackSystem;
namespace ui = engine::ui;
using servicestest::DecodeForm;

struct FeedbackWorld {
  FeedbackWorld() {
    engine::World& world = runner.world();
    menu = &world.CreateGameObject("FeedbackMenu");
    menu->AddComponent<ui::RectTransform>();
    const auto field = [&](const char* label) {
      return engine::Ref<ui::InputField>(ui::CreateInputField(*menu, label, label));
    };
    // The component is added first and its references are filled in afterwards, so no frame may
    // run before the constructor ends.
    system = &world.CreateGameObject("Feedback").AddComponent<FeedbackSystem>();
    system->name = field("Name");
    system->email = field("Email");
    system->feedback = field("Message");
    system->FeedbackMenu = engine::Ref<engine::GameObject>(*menu);
    system->URL = server.Url();
  }
  void Fill(const std::string& name, const std::string& email, const std::string& message) {
    system->name.Get()->SetText(name);
    system->email.Get()->SetText(email);
    system->feedback.Get()->SetText(message);
  }
  // Frames until the server has seen `count` posts (each waits on a loopback answer).
  std::vector<std::string> AwaitBodies(std::size_t count) {
    // The result of the wait is not checked here; callers assert the number of bodies, which also
    // catches a wait that gave up.
    testsupport::StepUntilAnswered(runner, [&] { return server.Bodies().size() >= count; });
    // Extra frames before the snapshot give a surplus post the chance to arrive and break the
    // caller's count.
    runner.Step(5);
    return server.Bodies();
  }

  // Declared before the runner and so destroyed after it: the server still listens while the world
  // is torn down.
  servicestest::RecordingServer server;
  engine::HeadlessRunner runner;
  engine::LogCapture log;
  engine::GameObject* menu = nullptr;
  FeedbackSystem* system = nullptr;
};

TEST(Feedback, TheServerReceivesTheExactTextAndTwoPressesPostTwice) {
  FeedbackWorld w;
  // The fields are one line each; the line feeds come from the text's own layout.
  const std::string message = "a & b = c + 100% done, \xc3\xa9t\xc3\xa9 \xe2\x9c\x93";
  // The message holds the characters that form encoding gives a meaning. An unescaped & would make
  // DecodeForm return "<bad body>", and an unescaped + would come back as a space.
  w.Fill("Ali", "ali@example.org", message);
  // No frame runs between the two calls, so the second Send starts while the first post cannot
  // have been answered in a frame yet; both must still go out.
  w.system->Send();
  w.system->Send();
  const std::vector<std::string> bodies = w.AwaitBodies(2);
  ASSERT_EQ(bodies.size(), 2u);
  const std::string expected =
      "Feedbacker's Name:- Ali,\nFeedbacker's Email:- ali@example.org,\n\nFeedback:- " + message;
  for (const std::string& body : bodies) {
    EXPECT_EQ(DecodeForm(body, FeedbackSystem::kFormField), expected) << body;
  }
}

TEST(Feedback, ValidationDecidesWhatIsSent) {
  struct Case {
    const char* name;
    const char* sender;
    const char* message;
    bool sent;
  };
  // The accented letter takes two bytes, so that name is three bytes long but only two letters,
  // and it must be refused: the minimum of three counts letters. Its literal is split because a
  // hex escape would otherwise swallow the following "a" as another digit.
  const Case cases[] = {
      {"two-letter name", "Al", "Hi", false},
      {"empty message", "Ali", "", false},
      {"two letters in three bytes",
       "\xc3\xa9"
       "a",
       "Hi", false},
      {"three letters", "Ali", "Hi", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeedbackWorld w;
    // The email is empty in all four cases, and the last one is still sent: the address is
    // optional.
    w.Fill(c.sender, "", c.message);
    w.system->Send();
    w.runner.Step(30);
    // A refused form gives nothing to wait for, so its check relies on the 30 frames already run.
    const std::vector<std::string> bodies = c.sent ? w.AwaitBodies(1) : w.server.Bodies();
    ASSERT_EQ(bodies.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(DecodeForm(bodies[0], FeedbackSystem::kFormField),
                "Feedbacker's Name:- Ali,\nFeedbacker's Email:- ,\n\nFeedback:- Hi");
    }
  }
}

TEST(Feedback, WithoutAnAddressNothingIsAttemptedAndTheLogSaysWhy) {
  FeedbackWorld w;
  // The server keeps running, so an empty list shows that no post reached it, and the log line
  // tells this apart from a lost one.
  w.system->URL.clear();
  w.Fill("Ali", "", "Hi");
  w.system->Send();
  w.runner.Step(30);
  EXPECT_TRUE(w.server.Bodies().empty());
  EXPECT_TRUE(w.log.Contains("no feedback address is set"));
}

TEST(Feedback, TheInterstitialTimerStandsStillWhileTheMenuIsOnScreen) {
  FeedbackWorld w;
  engine::GameObject& parent = w.runner.world().CreateGameObject("Settings");
  // Under a parent the menu can be active itself and still be off screen, which the third case
  // needs.
  w.menu->transform().SetParent(&parent.transform());
  auto& ads = w.runner.world().CreateGameObject("Ads").AddComponent<game::ads::InterstitialAds>();
  w.system->interstitialAds = engine::Ref<game::ads::InterstitialAds>(ads);
  struct Case {
    const char* name;
    bool menuActive;
    bool parentActive;
    bool stopped;
  };
  // The cases share one world and run in order. The last repeats the first, to show that the flag
  // is set again after it was released.
  const Case cases[] = {
      {"menu open", true, true, true},
      {"menu closed", false, true, false},
      {"menu active under an inactive parent", true, false, false},
      {"open again", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.menu->SetActive(c.menuActive);
    parent.SetActive(c.parentActive);
    w.runner.Step(1);
    EXPECT_EQ(ads.stopAds, c.stopped);
  }
}

}  // namespace
