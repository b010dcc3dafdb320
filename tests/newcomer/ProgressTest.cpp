#include <string>

#include "NewcomerWorld.h"
#include "content/look/MatchLooks.h"
#include "content/look/TapTheDieHint.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"

namespace newcomer {
namespace {

using game::match::GotiColor;

std::string TextOf(MenuWorld& m, const std::string& path) {
  engine::GameObject* o = m.Find(path);
  return o != nullptr ? o->GetComponent<engine::ui::Text>()->shownText() : "(not shown)";
}

// A person (Red) against the computer (Yellow), from the computer panel.
void StartAgainstTheComputer(MenuWorld& m) {
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/StartButton");
  m.Step(2);
  ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
}

// Ends the match with the person first, through the results, and waits for the result panel.
void PersonWins(MenuWorld& m) {
  game::match::WinManager::Instance()->AddWinner(GotiColor::Red);
  ASSERT_TRUE(m.runner().StepUntil(
      [] { return game::match::WinManager::Instance()->completeTheGame; }, 600));
  m.Step(2);
}

// A won match earns experience; past 500 the level ("Mission") rises, and the start panel
// shows both; the statistics count the match, the win and the place.
TEST(Progress, AFinishedMatchRaisesExperienceAndMissionShownOnTheStartPanel) {
  MenuWorld m;
  look::RegisterDressedMatchScene(m.world().scenes());
  QVPrefs::SetInt(keys::Experience.text, 400);
  m.Load();
  EXPECT_EQ(TextOf(m, "MainMenu/LevelLabel"), "Level 1");
  StartAgainstTheComputer(m);
  PersonWins(m);
  EXPECT_EQ(QVPrefs::GetInt(keys::Experience.text, 0), 550);
  EXPECT_EQ(QVPrefs::GetInt(keys::Mission.text, 0), 2);
  EXPECT_EQ(QVPrefs::GetInt(keys::StatsMatches.text, 0), 1);
  EXPECT_EQ(QVPrefs::GetInt(keys::StatsWins.text, 0), 1);
  EXPECT_EQ(QVPrefs::GetInt(keys::VariantWinsKey("NormalLudo").text, 0), 1);
  EXPECT_EQ(QVPrefs::GetInt(keys::PlaceKey(1).text, 0), 1);
  EXPECT_EQ(QVPrefs::GetInt(keys::StatsBestStreak.text, 0), 1);

  m.world().FindObjectOfType<game::pause::PauseMenu>()->SceneLoader(content::menu::kMenuSceneIndex);
  m.Step(3);
  EXPECT_EQ(TextOf(m, "MainMenu/LevelLabel"), "Level 2");
  EXPECT_EQ(TextOf(m, "MainMenu/ExperienceLabel"), "50 / 500 XP");
  m.Tap("StatisticsSlot/Button");
  ASSERT_TRUE(m.Shown("StatisticsPanel"));
  EXPECT_EQ(TextOf(m, "StatisticsPanel/Totals"), "Matches 1   Wins 1\nBest streak 1   Captures 0");
  PressBack(m);
  EXPECT_FALSE(m.Shown("StatisticsPanel"));
  EXPECT_TRUE(m.Shown("MainMenu"));
}

// Each variant's "?" opens its page, not the variant; the back key closes it.
TEST(Progress, EachVariantHasAHowToPlayPage) {
  MenuWorld m;
  m.Load();
  ASSERT_TRUE(content::menu::OpenMenuPanel(m.world(), "variant"));
  m.Step();
  for (const char* name : {"Classic Ludo", "Atomic Ludo", "Anti Ludo", "One Kick Ludo"}) {
    SCOPED_TRACE(name);
    m.Tap(std::string(name) + "Help");
    ASSERT_TRUE(m.Shown("HowToPlayPanel"));
    EXPECT_EQ(TextOf(m, "HowToPlayPanel/Title"), std::string("How to play ") + name);
    EXPECT_TRUE(m.Shown("GameModeSelectionMenu")) << "the variant was not chosen";
    PressBack(m);
    EXPECT_FALSE(m.Shown("HowToPlayPanel"));
  }
}

// "Tap the die" shows in the first match until the person's first roll, and never again.
TEST(Progress, TheTapTheDieHintShowsOnce) {
  MenuWorld m;
  look::RegisterDressedMatchScene(m.world().scenes());
  m.Load();
  StartAgainstTheComputer(m);
  m.Step(30);
  auto* hint = m.world().FindObjectOfType<look::TapTheDieHint>();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(m.Shown("TapTheDieHint/HintPill"));
  const glm::vec2 die = engine::Camera::main()->WorldToScreenPoint(
      game::match::Dice::Instance()->transform().Position());
  m.runner().TapScreen(die);
  m.Step(60);  // the roll tumbles, then settles
  EXPECT_EQ(QVPrefs::GetInt(keys::TapTheDieHintShown.text, 0), 1);
  EXPECT_EQ(m.world().FindObjectOfType<look::TapTheDieHint>(), nullptr) << "gone once rolled";

  m.world().FindObjectOfType<game::pause::PauseMenu>()->SceneLoader(content::menu::kMenuSceneIndex);
  m.Step(3);
  StartAgainstTheComputer(m);
  m.Step(30);
  EXPECT_EQ(m.world().FindObjectOfType<look::TapTheDieHint>(), nullptr) << "shown once only";
}

}  // namespace
}  // namespace newcomer
