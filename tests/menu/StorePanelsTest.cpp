/*
 * Checks the review card and the update panel in a loaded menu, from the condition that opens them
 * to the button that closes them. The stored count of played games decides whether the card comes,
 * and a local server's manifest decides about the update panel, so both are prepared before Load.
 * Log captures are started before the menu, so they cover its start-up too.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../services/RecordingServer.h"
#include "../support/WallClockWait.h"
#include "MenuFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace {

using menutest::MenuWorld;
using qv::QVPrefs;

// The review card comes with the menu's 5th wake, and a star tapped there is the rating logged.
TEST(StorePanels, TheFifthWakeShowsTheReviewCardAndTheTappedStarIsLogged) {
  engine::LogCapture log;
  MenuWorld w;
  // Loading counts as one more wake, so a stored 4 becomes the 5th.
  QVPrefs::SetInt(keys::PlayedGames.text, 4);
  w.Load();
  ASSERT_TRUE(w.runner().StepUntil([&] { return w.Find("ReviewCard") != nullptr; }, 60));
  w.Tap("ReviewCard/Star4");
  EXPECT_TRUE(log.Contains("Review card: 4 of 5 stars"));
  EXPECT_EQ(w.Find("ReviewCard"), nullptr) << "the card closes once rated";
}

TEST(StorePanels, TheCardStaysAwayOnOtherWakesAndNotNowDismissesIt) {
  {
    engine::LogCapture log;
    MenuWorld w;
    // A stored 5 makes this the 6th wake, which brings no card; the 7 further down makes the 8th,
    // which does.
    QVPrefs::SetInt(keys::PlayedGames.text, 5);
    w.Load();
    w.Step(30);
    EXPECT_EQ(w.Find("ReviewCard"), nullptr);
    EXPECT_FALSE(log.Contains("In-Game-Review Requested!"));
  }
  engine::LogCapture log;
  MenuWorld w;
  QVPrefs::SetInt(keys::PlayedGames.text, 7);
  w.Load();
  ASSERT_TRUE(w.runner().StepUntil([&] { return w.Find("ReviewCard") != nullptr; }, 60));
  w.Tap("ReviewCard/NotNowButton");
  EXPECT_TRUE(log.Contains("Review card dismissed"));
  EXPECT_EQ(w.Find("ReviewCard"), nullptr);
}

// A manifest on loopback listing a newer version with immediate updates allowed opens the
// full-screen panel naming that version; "Later" closes it.
TEST(StorePanels, ANewerVersionInTheManifestOpensTheUpdatePanelNamingIt) {
  servicestest::RecordingServer server(
      R"({"latestVersion": "99.1.0", "immediateAllowed": true, "flexibleAllowed": false,
          "downloadPage": "https://example.org/ludo"})");
  setenv("LUDO_UPDATE_MANIFEST_URL", server.Url().c_str(), 1);
  MenuWorld w;
  w.Load();
  // The address is needed only during Load. Clearing it before the first assertion keeps it from
  // later tests even if this one stops early.
  unsetenv("LUDO_UPDATE_MANIFEST_URL");
  // The answer comes from a real server on its own time, so the wait is not a fixed number of
  // steps.
  ASSERT_TRUE(
      testsupport::StepUntilAnswered(w.runner(), [&] { return w.Find("UpdatePanel") != nullptr; }));
  engine::GameObject* version = w.Find("UpdatePanel/Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetComponent<engine::ui::Text>()->text, "Version 99.1.0 is out.");
  w.Tap("UpdatePanel/CloseButton");
  EXPECT_EQ(w.Find("UpdatePanel"), nullptr);
}

}  // namespace
