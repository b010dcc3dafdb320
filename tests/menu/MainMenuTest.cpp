/*
 * Checks the start menu as the place where a match is configured: panels and buttons write the
 * mode, seat count and computer flags to the preference store. Loading the menu resets most of
 * that configuration, so tests that need old values store them before Load and tests that need
 * chosen values store them after it. The panel keys are written at once, while the computer flags
 * are read only after a further frame. The remaining tests cover the reward badge, the stake taken
 * on a scene change and the greeting.
 */
#include <string>

#include "MenuFixture.h"
#include "content/menu/NewRewardBadge.h"
#include "game/economy/CurrencyManager.h"

namespace menutest {
namespace {

using keys::ComputerPlays;
using keys::GameMode;
using keys::PlayerPlaying;

// Every colour's computer flag, Red, Blue, Yellow, Green.
std::vector<int> ComputerFlags() {
  // A flag that was never stored shows as -1, so a row of zeros proves that all four were written.
  return {Int("RedToken"), Int("BlueToken"), Int("YellowToken"), Int("GreenToken")};
}

// The Daily button's badge follows the stored daily-reward timer, frame by frame.
TEST(MainMenu, TheDailyButtonShowsTheNewRewardBadgeWhileARewardCanBeClaimed) {
  MenuWorld m;
  m.Load();
  auto* badge = m.world().FindObjectOfType<content::menu::NewRewardBadge>();
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(badge->badge);
  m.Step();
  EXPECT_TRUE(badge->badge->ActiveSelf()) << "no timer yet: a first run's first day is ready";
  // A start in 2000 is long past, so the reward is due; one in 2999 lies ahead, so it is not. The
  // first date comes again at the end to show that a hidden badge returns without reloading the
  // menu.
  const struct {
    const char* startingDate;
    bool shown;
  } cases[] = {{"2000-01-01", true}, {"2999-01-01", false}, {"2000-01-01", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startingDate);
    QVPrefs::SetInt("timerSeted", 1);
    QVPrefs::SetString("startingTime", "08:00:00");
    QVPrefs::SetString("startingDate", c.startingDate);
    QVPrefs::SetString("endingTime", "1.00:00:00");
    m.Step();
    EXPECT_EQ(badge->badge->ActiveSelf(), c.shown);
  }
}

TEST(MainMenu, WakingResetsTheConfigurationAndShowsOnlyTheStartPanel) {
  MenuWorld m;
  // Left-over values from an earlier visit, stored before Load so that waking has something to
  // reset.
  QVPrefs::SetInt(GameMode.text, 3);
  QVPrefs::SetInt(PlayerPlaying.text, 4);
  QVPrefs::SetInt("BettedGameplay", 1);
  QVPrefs::SetInt("GreenToken", 1);
  QVPrefs::SetString("RedTokenName", "Old name");
  QVPrefs::SetInt(keys::BettingAmount.text, 700);
  m.Load();
  EXPECT_EQ(Int(GameMode.text), 0);
  EXPECT_EQ(Int(PlayerPlaying.text), 2);
  EXPECT_EQ(Int("BettedGameplay"), 0);
  EXPECT_EQ(Int(ComputerPlays.text), 0);
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{0, 0, 0, 0}));
  // The fallback "x" tells a name stored as empty from a key that is missing.
  EXPECT_EQ(QVPrefs::GetString("RedTokenName", "x"), "") << "names are cleared on every visit";
  EXPECT_EQ(Int(keys::BettingAmount.text), 700) << "the menu never resets the stake";
  int shown = 0;
  for (const auto& panel : m.menu().Panels()) shown += panel->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(m.menu().MainMenu->ActiveSelf());
  EXPECT_EQ(m.menu().versionText->text, engine::Application::version());
}

TEST(MainMenu, PanelsWriteTheirKeysAndTheSeatCountButtonsShowTheirLayout) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu"));
  EXPECT_FALSE(m.Shown("MainMenu"));
  EXPECT_EQ(Int(ComputerPlays.text), 1);
  m.Tap("PlayWithComputerMenu/Players4");
  EXPECT_EQ(Int(PlayerPlaying.text), 4);
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu/4Seats"));
  EXPECT_FALSE(m.Shown("PlayWithComputerMenu/2Seats"));
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{0, 1, 1, 1})) << "seat 1 Red is a person";

  // A variant chosen afterwards keeps the count and its layout.
  m.Tap("PlayWithComputerMenu/VariantButton");
  EXPECT_TRUE(m.Shown("GameModeSelectionMenu"));
  m.Tap("Anti Ludo");
  EXPECT_EQ(Int(GameMode.text), 2);
  EXPECT_EQ(Int(PlayerPlaying.text), 4);
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu/4Seats"));
  EXPECT_FALSE(m.Shown("PlayWithComputerMenu/2Seats"));
  // The flags are worked out again in a frame, so this shows that the chosen variant has not
  // disturbed them.
  m.Step();
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{0, 1, 1, 1}));

  // The quick game panel after the computer panel clears every computer flag.
  m.menu().OpenQuickGameMenu(false);
  EXPECT_EQ(Int(ComputerPlays.text), 0);
  EXPECT_EQ(Int(PlayerPlaying.text), 2);
  // The count and the computer key change inside the call above, but the four flags follow in the
  // next frame.
  m.Step();
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(MainMenu, StartPanelOverlayKeepsThePanelButStillResets) {
  MenuWorld m;
  m.Load();
  m.Tap("QuickGameButton");
  m.Tap("QuickGameMenu/Players3");
  QVPrefs::SetInt("BettedGameplay", 1);
  // True keeps the open panel underneath. The configuration is reset all the same, so the layout
  // falls back from the three seats just chosen to two.
  m.menu().OpenMainMenu(true);
  EXPECT_TRUE(m.menu().QuickGameMenu->ActiveSelf()) << "shown over the panel";
  EXPECT_TRUE(m.menu().MainMenu->ActiveSelf());
  EXPECT_EQ(Int("BettedGameplay"), 0);
  EXPECT_TRUE(m.menu().Player2Selection->ActiveSelf());
  EXPECT_FALSE(m.menu().Player3Selection->ActiveSelf());
  // False closes everything else, including both panels that were open together.
  m.menu().OpenSettingsMenu(false);
  int shown = 0;
  for (const auto& panel : m.menu().Panels()) shown += panel->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

struct StakeCase {
  int stake;
  int mode;
  double left;
};

TEST(MainMenu, SceneLoaderTakesTheStoredStakeWhateverItLoads) {
  // A stake of 300 leaves 700 of 1000 in either mode. The last case shows that the balance has no
  // floor: 1000 less 1200 is stored as -200.
  const StakeCase cases[] = {{0, 0, 1000.0}, {300, 0, 700.0}, {300, 3, 700.0}, {1200, 1, -200.0}};
  for (const StakeCase& c : cases) {
    MenuWorld m;
    QVPrefs::SetDouble("CurrencyPrefs", 1000.0);
    m.Load();
    // Has to follow Load, which would set the mode back to 0.
    QVPrefs::SetInt(GameMode.text, c.mode);
    QVPrefs::SetInt(keys::BettingAmount.text, c.stake);
    // The menu scene itself is the target, which shows that the stake is taken even when no match
    // is started. The coins go during the call, before the Step that follows.
    m.menu().SceneLoader(content::menu::kMenuSceneIndex);
    EXPECT_DOUBLE_EQ(QVPrefs::GetDouble("CurrencyPrefs"), c.left) << "stake " << c.stake;
    m.Step();
    EXPECT_EQ(m.world().ActiveScene().buildIndex, content::menu::kMenuSceneIndex);
  }
}

}  // namespace
}  // namespace menutest

namespace {

// The first menu of an installation (the one that brings the start gift) greets a new player.
TEST(MainMenu, TheFirstMenuSaysWelcomeAndLaterOnesWelcomeBack) {
  menutest::MenuWorld m;
  m.Load();
  // Looks the text up on each call, because loading the scene again replaces the object found
  // before.
  auto greeting = [&m] { return m.Find("Greeting")->GetComponent<engine::ui::Text>()->text; };
  EXPECT_EQ(greeting(), "Welcome!");
  m.Step(30);  // the gift is given a moment after the menu opens
  ASSERT_TRUE(m.runner().LoadScene(content::menu::kMenuSceneIndex));
  m.Step();
  EXPECT_EQ(greeting(), "Welcome back!");
}

}  // namespace
