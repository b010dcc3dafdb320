#include <string>
#include <vector>

#include "NewcomerWorld.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/InputField.h"
#include "game/pause/PauseMenu.h"

namespace newcomer {
namespace {

// From every panel the back key returns to the start panel; there it asks whether to quit,
// and a second press takes the question away again.
TEST(BackKey, EveryPanelGoesBackToTheStartAndTheStartAsksBeforeQuitting) {
  MenuWorld m;
  m.Load();
  const std::vector<std::pair<std::string, std::string>> panels = {
      {"variant", "GameModeSelectionMenu"},
      {"quick", "QuickGameMenu"},
      {"computer", "PlayWithComputerMenu"},
      {"blitz", "LudoBlitZMenu"},
      {"avatar", "AvatarSelectionMenu"},
      {"settings", "SettingsMenu"},
      {"shop", "IAPShopMenu"}};
  for (const auto& [name, panel] : panels) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(content::menu::OpenMenuPanel(m.world(), name));
    m.Step();
    ASSERT_TRUE(m.Shown(panel));
    PressBack(m);
    EXPECT_FALSE(m.Shown(panel));
    EXPECT_TRUE(m.Shown("MainMenu"));
    EXPECT_FALSE(m.Shown("QuitQuestion"));
  }
  PressBack(m);
  EXPECT_TRUE(m.Shown("QuitQuestion"));
  PressBack(m);
  EXPECT_FALSE(m.Shown("QuitQuestion"));
  EXPECT_TRUE(m.Shown("MainMenu"));
}

// What lies over a panel takes the key first: a focused field ends its edit, then the name
// panel closes and the set-up under it stays; the feedback menu closes over the settings.
TEST(BackKey, AFieldThenItsOverlayThenThePanelUnderIt) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/NamesButton");
  m.Tap("NameSelectionMenu/Field");
  auto* field = m.Find("NameSelectionMenu/Field")->GetComponent<engine::ui::InputField>();
  ASSERT_TRUE(field->isFocused());
  PressBack(m);
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(m.Shown("NameSelectionMenu")) << "the press ended the edit only";
  PressBack(m);
  EXPECT_FALSE(m.Shown("NameSelectionMenu"));
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu"));
  ASSERT_TRUE(content::menu::OpenMenuPanel(m.world(), "feedback"));
  m.Step();
  PressBack(m);
  EXPECT_FALSE(m.Shown("FeedbackMenu"));
  EXPECT_TRUE(m.Shown("SettingsMenu"));
}

// Modals over the start panel: the loading panel, the rating card and an ad each close on
// the key, and the start panel under them does not ask to quit.
TEST(BackKey, ALoadingPanelTheRatingCardAndAnAdCloseWithoutTheQuitQuestion) {
  {
    MenuWorld m;
    m.Load();
    m.runner().PressKey(engine::Key::T);
    m.Step(2);
    ASSERT_TRUE(m.Shown("LoadingPanel"));
    PressBack(m);
    EXPECT_FALSE(m.Shown("LoadingPanel"));
    EXPECT_FALSE(m.Shown("QuitQuestion"));
  }
  {
    MenuWorld m;
    QVPrefs::SetInt(keys::PlayedGames.text, 4);
    m.Load();
    ASSERT_TRUE(m.runner().StepUntil([&] { return m.Shown("ReviewCard"); }, 60));
    PressBack(m);
    EXPECT_FALSE(m.Shown("ReviewCard"));
    EXPECT_FALSE(m.Shown("QuitQuestion"));
  }
  MenuWorld m;
  InstallAds(m);
  m.Load();
  m.Tap("MainMenu/CoinBalance");
  ASSERT_TRUE(m.runner().StepUntil([&] { return m.Shown("HouseAd"); }, 120));
  PressBack(m);
  EXPECT_FALSE(m.Shown("HouseAd"));
  EXPECT_FALSE(m.Shown("QuitQuestion")) << "the press closed the ad only";
  EXPECT_TRUE(m.Shown("MainMenu"));
}

// Each economy screen goes back to the menu on the key, as its back arrow does.
TEST(BackKey, EveryEconomyScreenGoesBackToTheMenu) {
  using namespace content::economy;
  const std::vector<int> screens = {ShopSceneIndex(Shelf::Boards), ShopSceneIndex(Shelf::Dice),
                                    ShopSceneIndex(Shelf::Tokens), kDailyRewardsSceneIndex,
                                    kChallengesSceneIndex,         kPrizeMachineSceneIndex};
  MenuWorld m;
  AddEconomyScenes(m);
  m.Load();
  for (int screen : screens) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(m.world().RequestSceneLoad(screen));
    m.Step(2);
    ASSERT_EQ(ActiveScene(m), screen);
    PressBack(m);
    m.Step();
    EXPECT_EQ(ActiveScene(m), content::menu::kMenuSceneIndex);
    EXPECT_FALSE(m.Shown("QuitQuestion"));
  }
}

// In a match the key pauses and resumes.
TEST(BackKey, TheMatchPausesAndResumes) {
  MenuWorld m;
  m.Load();
  m.Tap("QuickGameButton");
  m.Tap("QuickGameMenu/StartButton");
  m.Step(2);
  ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
  PressBack(m);
  EXPECT_TRUE(game::pause::PauseMenu::IsPaused);
  EXPECT_TRUE(m.Shown("PausePanel"));
  PressBack(m);
  EXPECT_FALSE(game::pause::PauseMenu::IsPaused);
  EXPECT_FALSE(m.Shown("PausePanel"));
}

}  // namespace
}  // namespace newcomer
